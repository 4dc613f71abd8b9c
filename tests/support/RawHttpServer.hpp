#pragma once
// A bare HTTP/1.1 server on 127.0.0.1 for transport tests: it reads each request (headers and a
// Content-Length body) and writes whatever bytes the test's responder returns, so a test can
// answer with cut-off headers, a short body, broken chunking, or close the connection unanswered.
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct RawRequest {
    std::string method;
    std::string target;
    std::string body;
    /// Which accepted connection carried it (0, 1, ...), and its place on that connection.
    int connection = 0;
    int indexOnConnection = 0;
};

struct RawReply {
    /// Bytes written as they stand (status line, headers and body).
    std::string bytes;
    /// Close the connection after writing (with empty bytes: close without answering).
    bool close = false;
};

class RawHttpServer {
public:
    using Responder = std::function<RawReply(const RawRequest&)>;

    explicit RawHttpServer(Responder responder);
    ~RawHttpServer();
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    int port() const { return port_; }
    /// "http://127.0.0.1:<port>" followed by `path`.
    std::string url(const std::string& path) const;
    /// Every request read so far.
    std::vector<RawRequest> requests() const;
    /// Connections accepted so far.
    int connections() const;
    /// Connections accepted and not yet closed by the client (or by a reply that closes).
    int openConnections() const;

    /// A complete reply with a Content-Length body.
    static std::string reply(int status, const std::string& contentType, const std::string& body,
                             const std::string& extraHeaders = "");

private:
    void acceptLoop();
    void serve(int fd, int connection);

    Responder responder_;
    int listenFd_ = -1;
    int wakePipe_[2] = {-1, -1};
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<RawRequest> requests_;
    std::vector<int> openFds_;
    std::vector<std::thread> workers_;
    int connections_ = 0;
    bool stopping_ = false;
    std::thread acceptThread_;
};

} // namespace testsupport
