/*
 * Answers HTTP/1.1 over raw loopback sockets and spoils the replies that the draw hook picks out.
 * An acceptor thread gives each connection its own thread, which reads one whole request at a
 * time, asks for a fault, and writes either the plain reply or the spoilt one. Hooks therefore run
 * on connection threads and may be called at the same time. A mutex guards the stopping flag and
 * the list of open sockets; stopping sets the flag, shuts those sockets down, wakes the acceptor
 * through a pipe and then joins the threads.
 */
#include "tools/gateway-sim/src/FaultFront.hpp"

#include <arpa/inet.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include "tools/gateway-sim/src/HttpLib.hpp"
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <atomic>
#include <list>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace gatewaysim {
namespace {

// send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a closed
// peer into an error return; otherwise SIGPIPE could end the process.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

std::string statusLine(int status) { return "HTTP/1.1 " + std::to_string(status) + (status < 400 ? " OK" : " Error") + "\r\n"; }

// Leaves out the length header and the closing blank line: the caller adds the framing, which is
// what lets some faults announce a wrong one.
std::string headerBlock(const Reply& reply, const std::string& contentType) {
    std::string out;
    if (!contentType.empty()) out += "Content-Type: " + contentType + "\r\n";
    for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
    return out;
}

std::string fullReply(const Reply& reply, const std::string& contentType) {
    return statusLine(reply.status) + headerBlock(reply, contentType) + "Content-Length: " + std::to_string(reply.body.size()) +
           "\r\n\r\n" + reply.body;
}

// Parses the head of a request into the record (method, path, query, headers).
bool parseHead(const std::string& head, RecordedRequest& request, std::size_t& contentLength) {
    std::size_t lineEnd = head.find("\r\n");
    std::string first = head.substr(0, lineEnd);
    auto a = first.find(' '), b = first.rfind(' ');
    if (a == std::string::npos || b == a) return false;
    request.method = first.substr(0, a);
    std::string target = first.substr(a + 1, b - a - 1);
    auto q = target.find('?');
    request.path = target.substr(0, q);
    if (q != std::string::npos) {
        request.query = target.substr(q + 1);
        httplib::Params params;
        httplib::detail::parse_query_text(request.query, params);
        for (const auto& [name, value] : params) request.queryItems.emplace_back(name, value);
    }
    contentLength = 0;
    // `pos` sits on the line break before the next header. The last header has no break after it,
    // so `next` is npos there and the line runs to the end of the head.
    std::size_t pos = lineEnd;
    while (pos != std::string::npos && pos + 2 < head.size()) {
        std::size_t next = head.find("\r\n", pos + 2);
        std::string line = head.substr(pos + 2, next == std::string::npos ? std::string::npos : next - pos - 2);
        if (auto colon = line.find(':'); colon != std::string::npos) {
            std::string name = line.substr(0, colon), value = line.substr(colon + 1);
            // A value of blanks only gives npos here, which erases the whole value.
            value.erase(0, value.find_first_not_of(" \t"));
            // The name is compared without regard to case; text that is no number counts as length
            // 0, and a repeated header overrides the earlier one.
            if (strcasecmp(name.c_str(), "Content-Length") == 0) contentLength = std::strtoul(value.c_str(), nullptr, 10);
            request.headers.emplace_back(name, value);
        }
        pos = next;
    }
    return true;
}

} // namespace

// State shared by the acceptor, the connection threads and the owner. Before the acceptor is
// joined, `workers` is touched by that thread alone; afterwards by stop().
struct FaultFront::Impl {
    Hooks hooks;
    // -1 means not running; start() and stop() both test it.
    int listenFd = -1;
    // stop() writes to the second end, and the acceptor polls the first alongside the listening
    // socket.
    int wake[2] = {-1, -1};
    int port = 0;
    std::mutex mutex;
    bool stopping = false;
    // Sockets of live connections, kept so that stop() can interrupt threads blocked in recv.
    std::vector<int> open;
    // Connection threads and whether each has ended (ended ones are joined as new ones come).
    std::list<std::pair<std::thread, std::shared_ptr<std::atomic<bool>>>> workers;
    std::thread acceptor;

    bool stopped() {
        // The stopping hook runs with this mutex held, so it must not call stop(), which takes the
        // same mutex.
        std::lock_guard lock(mutex);
        return stopping || (hooks.stopping && hooks.stopping());
    }

    // Pauses `seconds`, or less when the front stops (or delays are cut); false when cut short.
    bool pause(double seconds) {
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
        while (!stopped()) {
            const auto left = until - std::chrono::steady_clock::now();
            if (left <= std::chrono::steady_clock::duration::zero()) return true;
            // Sleeps at most 20 ms at a time so that a stop is noticed soon, however long the
            // pause.
            std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, std::chrono::milliseconds(20)));
        }
        return false;
    }

    // Resets the connection as it closes: the peer reads no more of what was written.
    static void resetOnClose(int fd) {
        // Lingering switched on with a zero time-out makes close() drop unsent data and send a
        // reset instead of an orderly end. It takes effect when serve() closes the socket.
        linger hard{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    }

    // Waits up to `seconds` for the peer to close (or the front to stop); true when it closed.
    bool waitForPeer(int fd, double seconds) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until && !stopped()) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0) {
                char c;
                // Peeking leaves a byte of a following request in place. 0 is an orderly close and
                // a negative result an error such as a reset; both count as gone.
                if (::recv(fd, &c, 1, MSG_PEEK) <= 0) return true;
            }
        }
        return false;
    }

    // Writes the reply with `fault` (or none); false when the connection must close after it.
    bool respond(int fd, const RecordedRequest& request, int fault) {
        Fault f = static_cast<Fault>(fault);
        FaultPlan plan = hooks.plan(request.path);
        // Counted before the reply is written, so a fault is reported even when the client has
        // already left.
        hooks.injected(f);
        switch (f) {
        case Fault::ResetBeforeReply: {
            hooks.answer(request, true);
            resetOnClose(fd);
            return false;
        }
        case Fault::CloseAfterReadingBody: hooks.answer(request, false); return false;
        case Fault::NoAnswer:
            hooks.answer(request, false);
            // Whether the client left or the hold ran out makes no difference: the connection
            // closes either way.
            waitForPeer(fd, plan.noAnswerHold);
            return false;
        case Fault::SlowBody: {
            Reply reply = hooks.answer(request, true);
            std::string bytes = fullReply(reply, reply.contentType);
            // Rounds up: 100 bytes make 7 pieces with 6 gaps, so a `slowSeconds` of 3 gives a gap
            // of 0.5 s. A reply of one piece has no gap to divide by.
            const std::size_t pieces = (bytes.size() + 15) / 16;
            const double gap = plan.slowSeconds > 0 && pieces > 1 ? plan.slowSeconds / double(pieces - 1) : plan.slowPause;
            // Once the front stops or delays are cut, the rest goes at once.
            bool pausing = true;
            for (std::size_t at = 0; at < bytes.size(); at += 16) {
                // No pause comes before the first piece, which keeps the number of pauses at
                // pieces - 1.
                if (at > 0 && pausing) pausing = pause(gap);
                if (!writeAll(fd, bytes.substr(at, 16))) return false;
            }
            return true;
        }
        case Fault::ResetMidReply: {
            Reply reply = hooks.answer(request, true);
            std::string bytes = fullReply(reply, reply.contentType);
            // The head and half the body (half the head when there is no body).
            const std::size_t cut = reply.body.empty() ? bytes.size() / 2 : bytes.size() - (reply.body.size() + 1) / 2;
            // The part left out is rounded up, so a 5-byte body loses 3 bytes and a 1-byte body
            // its only one; a reply with a body is never sent whole.
            writeAll(fd, bytes.substr(0, cut));
            resetOnClose(fd);
            return false;
        }
        case Fault::LateReply: {
            Reply reply = hooks.answer(request, true);
            // A stop during the wait also returns false, so the reply is then attempted without
            // the rest of the delay.
            if (waitForPeer(fd, plan.replyDelay)) return false;
            return writeAll(fd, fullReply(reply, reply.contentType));
        }
        case Fault::ShortBody: {
            Reply reply = hooks.answer(request, true);
            std::string bytes = statusLine(reply.status) + headerBlock(reply, reply.contentType) +
                                "Content-Length: " + std::to_string(reply.body.size() + 10) + "\r\n\r\n" + reply.body;
            writeAll(fd, bytes);
            // The close is what ends the client's wait for the 10 extra bytes; on an open
            // connection it would take the next reply's bytes for them.
            return false;
        }
        case Fault::BrokenChunking: {
            Reply reply = hooks.answer(request, true);
            // "zz" stands where the first chunk's size belongs, and no closing zero-size chunk
            // follows.
            writeAll(fd, statusLine(reply.status) + headerBlock(reply, reply.contentType) +
                             "Transfer-Encoding: chunked\r\n\r\nzz\r\n" + reply.body + "\r\n");
            return false;
        }
        case Fault::WrongContentType: {
            Reply reply = hooks.answer(request, true);
            reply.contentType = "text/html";
            // The framing is correct, so the connection can carry further requests.
            return writeAll(fd, fullReply(reply, reply.contentType));
        }
        case Fault::ServerError: {
            hooks.answer(request, false);
            static const int statuses[] = {500, 502, 503};
            // The length of the request body picks the status, so the same request sent again gets
            // the same one: 7 bytes give 7 % 3 = 1, a 502.
            const int status = plan.errorStatus > 0 ? plan.errorStatus : statuses[request.body.size() % 3];
            Reply reply{status, "text/html", "<html><body>" + std::string(status < 500 ? "Refused" : "Server Error") +
                                                 "</body></html>"};
            return writeAll(fd, fullReply(reply, reply.contentType));
        }
        }
        // Reached only when `fault` matches no enumerator; the connection then closes without a
        // reply.
        return false;
    }

    // Owns the socket from here on and closes it on every way out. The buffer lives across
    // requests because one read may bring the start of the next request along with the current
    // one.
    void serve(int fd) {
        std::string buffer;
        char chunk[65536];
        for (;;) {
            auto headEnd = buffer.find("\r\n\r\n");
            while (headEnd == std::string::npos) {
                ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
                // A plain break would leave only the inner read loop.
                if (n <= 0) goto done;
                buffer.append(chunk, static_cast<std::size_t>(n));
                headEnd = buffer.find("\r\n\r\n");
            }
            RecordedRequest request;
            std::size_t length = 0;
            if (!parseHead(buffer.substr(0, headEnd), request, length)) break;
            while (buffer.size() < headEnd + 4 + length) {
                ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
                if (n <= 0) goto done;
                buffer.append(chunk, static_cast<std::size_t>(n));
            }
            request.body = buffer.substr(headEnd + 4, length);
            // Removes exactly this request (the 4 is the blank line ending the head) and keeps
            // what follows for the next turn.
            buffer.erase(0, headEnd + 4 + length);
            // Drawn only once the body is complete, so a fault never meets a half-read request.
            int fault = hooks.draw(request.path);
            if (fault < 0) {
                Reply reply = hooks.answer(request, true);
                if (!writeAll(fd, fullReply(reply, reply.contentType))) break;
                continue;
            }
            if (!respond(fd, request, fault)) break;
        }
    done:
        // Closing and delisting share one lock: once closed, the number may be given to another
        // socket, and stop() would shut that one down if the entry were still listed.
        std::lock_guard lock(mutex);
        ::close(fd);
        std::erase(open, fd);
    }

    void acceptLoop() {
        for (;;) {
            pollfd fds[2] = {{listenFd, POLLIN, 0}, {wake[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) continue;
            // The wake byte is left unread, since the acceptor ends here and stop() closes the
            // pipe.
            if (fds[1].revents) return;
            int fd = ::accept(listenFd, nullptr, nullptr);
            if (fd < 0) continue;
            // Without TCP_NODELAY the system could hold back and merge the small pieces of a slow
            // body.
            int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            std::lock_guard lock(mutex);
            // Tested under the lock that stop() uses for its sweep. A connection accepted after
            // that sweep would not be shut down, and stop() could wait on its thread indefinitely.
            if (stopping) {
                ::close(fd);
                return;
            }
            open.push_back(fd);
            for (auto it = workers.begin(); it != workers.end();) {
                // The flag is the thread's last act, set after serve() has released the mutex, so
                // joining here with the mutex held cannot deadlock.
                if (*it->second) {
                    it->first.join();
                    it = workers.erase(it);
                } else {
                    ++it;
                }
            }
            // Shared by the thread and its list entry, so the flag lasts as long as either needs
            // it.
            auto ended = std::make_shared<std::atomic<bool>>(false);
            workers.emplace_back(std::thread([this, fd, ended] {
                serve(fd);
                *ended = true;
            }), ended);
        }
    }
};

FaultFront::FaultFront(Hooks hooks) : impl_(std::make_unique<Impl>()) { impl_->hooks = std::move(hooks); }

// The threads hold a pointer to the Impl, so they must have ended before it is destroyed.
FaultFront::~FaultFront() { stop(); }

bool FaultFront::start() {
    if (impl_->listenFd >= 0) return true;
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // Port 0 from the zeroed address lets the system choose; getsockname below reads back which
    // one.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The pipe is made last, so after any failure only the socket needs closing.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 256) != 0 || ::pipe(impl_->wake) != 0) {
        ::close(fd);
        return false;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    // Set before the acceptor starts, because its loop reads the descriptor without a lock.
    impl_->listenFd = fd;
    impl_->port = ntohs(addr.sin_port);
    impl_->stopping = false;
    impl_->acceptor = std::thread([this] { impl_->acceptLoop(); });
    return true;
}

void FaultFront::stop() {
    if (impl_->listenFd < 0) return;
    {
        // The lock ends with this block, before the joins: finishing threads need it to close
        // their sockets. shutdown only wakes them, and each still closes its own descriptor.
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
        for (int fd : impl_->open) ::shutdown(fd, SHUT_RDWR);
    }
    (void)!::write(impl_->wake[1], "x", 1);
    // The acceptor goes first; once it has ended, no worker can be added while the list is joined.
    impl_->acceptor.join();
    for (auto& worker : impl_->workers) worker.first.join();
    impl_->workers.clear();
    ::close(impl_->listenFd);
    ::close(impl_->wake[0]);
    ::close(impl_->wake[1]);
    impl_->listenFd = -1;
}

// 0 before the first successful start; after stop() it still gives the last port.
int FaultFront::port() const { return impl_->port; }

} // namespace gatewaysim
