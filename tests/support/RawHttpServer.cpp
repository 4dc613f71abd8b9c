/*
 * Runs a small HTTP server on blocking sockets: one thread accepts connections and each connection
 * gets its own worker thread. A worker gathers bytes until a whole request is buffered, records
 * it, asks the responder for a reply and writes that reply unchanged. The mutex guards the request
 * log, the counters, the list of open sockets and the stop flag, which the test's thread shares
 * with the others. Shutdown wakes every blocked thread first, joins them, and closes the listening
 * socket and the pipe last.
 */
#include "tests/support/RawHttpServer.hpp"

#include <arpa/inet.h>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {
namespace {

// send may take only part of the data, so the loop continues from the first unsent byte.
// MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE could
// end the test process.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// The search starts after the first line break, which skips the request line, and ignores the case
// of the header name. "POST / HTTP/1.1\r\ncontent-length: 12" gives 12, since strtoul skips the
// space; without the header the length is 0.
std::size_t contentLength(const std::string& head) {
    std::size_t pos = 0;
    while ((pos = head.find("\r\n", pos)) != std::string::npos) {
        pos += 2;
        if (strncasecmp(head.c_str() + pos, "Content-Length:", 15) == 0) return std::strtoul(head.c_str() + pos + 15, nullptr, 10);
    }
    return 0;
}

} // namespace

RawHttpServer::RawHttpServer(Responder responder) : responder_(std::move(responder)) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in addr is still zero, so the system picks a free one; getsockname reads it back
    // below.
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 64) != 0)
        throw std::runtime_error("raw server could not listen");
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    if (::pipe(wakePipe_) != 0) throw std::runtime_error("raw server could not make its pipe");
    // Started last, because the thread uses the listening socket and the pipe at once.
    acceptThread_ = std::thread([this] { acceptLoop(); });
}

RawHttpServer::~RawHttpServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Ends a recv that a worker is blocked in, which lets that worker finish.
        for (int fd : openFds_) ::shutdown(fd, SHUT_RDWR);
    }
    (void)!::write(wakePipe_[1], "x", 1);
    // The accept thread is joined first, so workers_ can no longer grow while it is walked. The
    // lock is already released, as each worker needs it to finish.
    acceptThread_.join();
    for (auto& worker : workers_) worker.join();
    ::close(listenFd_);
    ::close(wakePipe_[0]);
    ::close(wakePipe_[1]);
}

std::string RawHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<RawRequest> RawHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int RawHttpServer::connections() const {
    std::lock_guard lock(mutex_);
    return connections_;
}

int RawHttpServer::openConnections() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(openFds_.size());
}

// Each line in extraHeaders must end with its own "\r\n"; the one added after them is the blank
// line that ends the headers.
std::string RawHttpServer::reply(int status, const std::string& contentType, const std::string& body,
                                 const std::string& extraHeaders) {
    return "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
}

void RawHttpServer::acceptLoop() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        // The pipe is checked before the listening socket, so shutdown wins over a waiting
        // connection.
        if (fds[1].revents) return;
        int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        // The destructor may already have gone through openFds_; a socket added after that would
        // not be shut down, and its worker could block the join.
        if (stopping_) {
            ::close(fd);
            return;
        }
        openFds_.push_back(fd);
        int connection = connections_++;
        workers_.emplace_back([this, fd, connection] { serve(fd, connection); });
    }
}

void RawHttpServer::serve(int fd, int connection) {
    std::string buffer;
    int index = 0;
    char chunk[65536];
    for (;;) {
        // The buffer may already hold the next request, received together with the previous one,
        // so it is searched before reading more.
        auto headEnd = buffer.find("\r\n\r\n");
        while (headEnd == std::string::npos) {
            ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) goto done;
            buffer.append(chunk, static_cast<std::size_t>(n));
            headEnd = buffer.find("\r\n\r\n");
        }
        std::string head = buffer.substr(0, headEnd);
        std::size_t length = contentLength(head);
        // The 4 is the blank line's "\r\n\r\n". With the head ending at 40 and a length of 10,
        // reading goes on until 54 bytes are buffered.
        while (buffer.size() < headEnd + 4 + length) {
            ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) goto done;
            buffer.append(chunk, static_cast<std::size_t>(n));
        }
        RawRequest request;
        auto firstSpace = head.find(' ');
        auto secondSpace = head.find(' ', firstSpace + 1);
        request.method = head.substr(0, firstSpace);
        request.target = head.substr(firstSpace + 1, secondSpace - firstSpace - 1);
        request.body = buffer.substr(headEnd + 4, length);
        request.connection = connection;
        request.indexOnConnection = index++;
        // Removes just this request and keeps any bytes that follow it.
        buffer.erase(0, headEnd + 4 + length);
        {
            std::lock_guard lock(mutex_);
            // Recorded before the reply is made, so a client that has its answer will find the
            // request in requests().
            requests_.push_back(request);
        }
        // Called without the lock, so the responder may itself call requests() or connections().
        // With several connections open it can run on several threads at once.
        RawReply reply = responder_(request);
        if (!reply.bytes.empty() && !writeAll(fd, reply.bytes)) break;
        if (reply.close) break;
    }
done:
    // Closing and removing happen under one lock, so the destructor cannot shut down a descriptor
    // number that has since been reused.
    std::lock_guard lock(mutex_);
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
    std::erase(openFds_, fd);
}

} // namespace testsupport
