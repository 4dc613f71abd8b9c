#include "tools/gateway-sim/src/GatewaySimulator.hpp"

#include "tools/gateway-sim/src/CardVault.hpp"
#include "tools/gateway-sim/src/FaultFront.hpp"
#include "tools/gateway-sim/src/Ledgers.hpp"
#include "tools/gateway-sim/src/RouteRegistry.hpp"

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include "tools/gateway-sim/src/HttpLib.hpp"
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <openssl/pem.h>
#include <thread>

namespace gatewaysim {
namespace {

std::string normalizedPath(const std::string& path) {
    std::string p = path.substr(0, path.find('?'));
    std::size_t start = p.find_first_not_of('/');
    return start == std::string::npos ? std::string() : p.substr(start);
}

bool isTransportHeader(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

RecordedRequest toRecorded(const httplib::Request& req) {
    RecordedRequest r;
    r.method = req.method;
    // The path as it came on the wire: the server's own copy has its escapes decoded, which would
    // hide whether a value in the path stayed percent-encoded.
    auto q = req.target.find('?');
    r.path = req.target.substr(0, q);
    if (q != std::string::npos) r.query = req.target.substr(q + 1);
    for (const auto& [name, value] : req.params) r.queryItems.emplace_back(name, value);
    for (const auto& [name, value] : req.headers)
        if (!isTransportHeader(name)) r.headers.emplace_back(name, value);
    r.body = req.body;
    return r;
}

// An HTTPS server presenting the identity's certificate (an empty server when it cannot be read:
// starting it then fails).
std::unique_ptr<httplib::Server> httpsServer(const TlsIdentity& tls) {
    auto readPem = [](const std::string& text, auto reader) {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())), &BIO_free);
        return reader(bio.get(), nullptr, nullptr, nullptr);
    };
    X509* certificate = readPem(tls.certificatePem, PEM_read_bio_X509);
    EVP_PKEY* key = readPem(tls.privateKeyPem, PEM_read_bio_PrivateKey);
    auto server = std::make_unique<httplib::SSLServer>(certificate, key);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return server;
}

} // namespace

struct GatewaySimulator::Impl {
    std::string seedPath;
    SeedData seed;
    RouteRegistry routes;
    std::shared_ptr<Ledgers> ledgers;
    std::optional<TlsIdentity> tls;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    bool running = false;

    mutable std::mutex mutex;
    std::condition_variable stopSignal;
    bool stopping = false;
    bool cutsDelays = false;
    // Requests inside `serve`, and the signal that the count fell to zero.
    int inFlight = 0;
    mutable std::condition_variable idle;
    std::atomic<bool> compresses{false};
    std::vector<RecordedRequest> recorded;
    std::map<std::string, Reply> scripts;

    // Fault injection: plans by route ("" for every route without its own), their draws, the
    // faults injected so far, and the listener that injects them.
    std::map<std::string, FaultPlan> faultPlans;
    std::map<std::string, FaultDraw> faultDraws;
    std::map<Fault, int> injected;
    std::unique_ptr<FaultFront> front;
    // A port bound and never listened on (connections to it are refused), made on first use.
    int refusingFd = -1;
    int refusingPort = 0;

    const FaultPlan* planFor(const std::string& route) const {
        auto it = faultPlans.find(route);
        if (it == faultPlans.end()) it = faultPlans.find("");
        return it == faultPlans.end() ? nullptr : &it->second;
    }
};

Reply GatewaySimulator::serve(const RecordedRequest& request, bool answer) {
    std::optional<Reply> reply;
    {
        std::lock_guard lock(impl_->mutex);
        // A stopping simulator answers nothing more: what the handlers read may be on its way out.
        if (impl_->stopping) {
            Reply refused = gatewayError(503, "The gateway is stopping");
            refused.headers.emplace_back("Connection", "close");
            return refused;
        }
        ++impl_->inFlight;
    }
    // Counted out however the answer ends, so that stop() can wait for exactly these.
    struct Leave {
        Impl& impl;
        ~Leave() {
            std::lock_guard lock(impl.mutex);
            if (--impl.inFlight == 0) impl.idle.notify_all();
        }
    } leave{*impl_};
    {
        std::lock_guard lock(impl_->mutex);
        impl_->recorded.push_back(request);
        if (!answer) return Reply{};
        auto it = impl_->scripts.find(normalizedPath(request.path));
        if (it != impl_->scripts.end()) reply = it->second;
    }
    if (!reply) {
        if (const Handler* handler = impl_->routes.find(request.method, request.path)) reply = (*handler)(request, impl_->seed);
        else reply = gatewayError(404, "No route for " + request.method + " " + normalizedPath(request.path));
    }
    if (reply->delaySeconds > 0) waitFor(reply->delaySeconds);
    return *reply;
}

void GatewaySimulator::setFaultPlan(FaultPlan plan, const std::string& path) {
    {
        std::lock_guard lock(impl_->mutex);
        std::string route = normalizedPath(path);
        impl_->faultPlans[route] = std::move(plan);
        for (auto it = impl_->faultDraws.begin(); it != impl_->faultDraws.end();)
            it = route.empty() || it->first == route ? impl_->faultDraws.erase(it) : std::next(it);
    }
    if (impl_->front) return;
    FaultFront::Hooks hooks;
    hooks.answer = [this](const RecordedRequest& request, bool answer) { return serve(request, answer); };
    hooks.draw = [this](const std::string& path) {
        std::lock_guard lock(impl_->mutex);
        std::string route = normalizedPath(path);
        const FaultPlan* plan = impl_->planFor(route);
        if (!plan) return -1;
        auto it = impl_->faultDraws.find(route);
        if (it == impl_->faultDraws.end()) it = impl_->faultDraws.emplace(route, FaultDraw(*plan, route)).first;
        return it->second.next();
    };
    hooks.plan = [this](const std::string& path) {
        std::lock_guard lock(impl_->mutex);
        const FaultPlan* plan = impl_->planFor(normalizedPath(path));
        return plan ? *plan : FaultPlan{};
    };
    hooks.injected = [this](Fault fault) {
        std::lock_guard lock(impl_->mutex);
        ++impl_->injected[fault];
    };
    hooks.stopping = [this] {
        std::lock_guard lock(impl_->mutex);
        return impl_->stopping || impl_->cutsDelays;
    };
    impl_->front = std::make_unique<FaultFront>(std::move(hooks));
    impl_->front->start();
}

void GatewaySimulator::clearFaultPlans() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->faultPlans.clear();
        impl_->faultDraws.clear();
        impl_->injected.clear();
    }
    CardVault::of(impl_->seed).redirectAccessPages(0, {});
}

void GatewaySimulator::setRefusedAccessPages(int charges) {
    const std::string base = refusedBaseURL();
    CardVault::of(impl_->seed).redirectAccessPages(charges, base.substr(7, base.size() - 8));
}

std::string GatewaySimulator::refusedBaseURL() const {
    std::lock_guard lock(impl_->mutex);
    if (impl_->refusingFd < 0) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
            impl_->refusingFd = fd;
            impl_->refusingPort = ntohs(addr.sin_port);
        } else if (fd >= 0) {
            ::close(fd);
        }
    }
    // Port 9 (discard) when no port could be held: nothing listens there on a test machine.
    return "http://127.0.0.1:" + std::to_string(impl_->refusingFd >= 0 ? impl_->refusingPort : 9) + "/";
}

std::string GatewaySimulator::faultBaseURL() const {
    return impl_->front ? "http://127.0.0.1:" + std::to_string(impl_->front->port()) + "/" : baseURL();
}

std::map<Fault, int> GatewaySimulator::injectedFaults() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->injected;
}

GatewaySimulator::GatewaySimulator(std::string seedPath, std::optional<TlsIdentity> tls) : impl_(std::make_unique<Impl>()) {
    impl_->seedPath = std::move(seedPath);
    impl_->tls = std::move(tls);
    impl_->server = impl_->tls ? httpsServer(*impl_->tls) : std::make_unique<httplib::Server>();
    std::string error;
    if (auto seed = SeedData::load(impl_->seedPath, &error)) impl_->seed = std::move(*seed);
    else std::fprintf(stderr, "gateway-sim: %s\n", error.c_str());
    impl_->ledgers = registerAllRoutes(impl_->routes);

    auto dispatch = [this](const httplib::Request& req, httplib::Response& res) {
        // The server compresses whenever the client accepts it; without the header it does not.
        // The request object is the server's own, made for this exchange.
        if (!impl_->compresses) const_cast<httplib::Request&>(req).headers.erase("Accept-Encoding");
        std::optional<Reply> reply = serve(toRecorded(req), true);
        res.status = reply->status;
        for (const auto& [name, value] : reply->headers) res.set_header(name, value);
        if (reply->dropConnection) {
            // Headers promise a body that never comes: the client sees the connection go.
            res.set_content_provider(reply->body.size() + 16, reply->contentType,
                                     [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        if (!reply->body.empty() || !reply->contentType.empty()) res.set_content(reply->body, reply->contentType);
    };
    auto& server = *impl_->server;
    server.set_keep_alive_max_count(100000);
    server.set_tcp_nodelay(true);
    // Kept-alive connections each hold a worker; leave room for many clients at once.
    server.new_task_queue = [] { return new httplib::ThreadPool(64); };
    server.Get(".*", dispatch);
    server.Post(".*", dispatch);
    server.Put(".*", dispatch);
    server.Patch(".*", dispatch);
    server.Delete(".*", dispatch);
    server.Options(".*", dispatch);
}

GatewaySimulator::~GatewaySimulator() {
    stop();
    CardVault::forget(impl_->seed);
    if (impl_->refusingFd >= 0) ::close(impl_->refusingFd);
}

bool GatewaySimulator::start(int port) {
    if (impl_->running) return true;
    if (port < 0 || port > 65535) return false;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = false;
    }
    int bound = port == 0 ? impl_->server->bind_to_any_port("127.0.0.1")
                          : (impl_->server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) return false;
    impl_->port = bound;
    impl_->thread = std::thread([this] { impl_->server->listen_after_bind(); });
    while (!impl_->server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    impl_->running = true;
    return true;
}

void GatewaySimulator::stop() {
    if (!impl_->running) return;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->stopSignal.notify_all();
    if (impl_->front) impl_->front->stop();
    impl_->front.reset();
    // No new connections; those already accepted are answered with a refusal from here on.
    impl_->server->stop();
    if (!waitUntilIdle(stopGraceSeconds)) {
        // A handler that runs this long is stuck: joining would hang the process, and going on
        // would free what it reads. End the process with the reason instead.
        std::fprintf(stderr, "gateway-sim: %d request(s) still being answered %.0f s after stop; aborting\n",
                     requestsInFlight(), stopGraceSeconds);
        std::fflush(stderr);
        std::abort();
    }
    // The server's threads now only finish their connections (each bounded by its time-outs).
    if (impl_->thread.joinable()) impl_->thread.join();
    impl_->running = false;
}

void GatewaySimulator::setCutsDelays(bool cuts) {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->cutsDelays = cuts;
    }
    if (cuts) impl_->stopSignal.notify_all();
}

int GatewaySimulator::requestsInFlight() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->inFlight;
}

bool GatewaySimulator::waitUntilIdle(double seconds) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->idle.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return impl_->inFlight == 0; });
}

void GatewaySimulator::setCompressesReplies(bool compresses) { impl_->compresses = compresses; }

bool GatewaySimulator::isRunning() const { return impl_->running; }
int GatewaySimulator::port() const { return impl_->port; }
std::string GatewaySimulator::baseURL() const {
    return std::string(impl_->tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(impl_->port) + "/";
}
const SeedData& GatewaySimulator::seed() const { return impl_->seed; }

std::string simulatedMapsKey();
std::string GatewaySimulator::mapsKey() { return simulatedMapsKey(); }

std::vector<RecordedRequest> GatewaySimulator::recordedRequests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->recorded;
}

void GatewaySimulator::clearRecordedRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->recorded.clear();
}

void GatewaySimulator::restoreSeededState() {
    impl_->ledgers->restore(impl_->seed);
    // The cards and the 3-D Secure steps start again from the seed; refused pages are a fault
    // setting, kept as fault plans are.
    auto [refused, host] = CardVault::of(impl_->seed).accessPageRedirection();
    CardVault::forget(impl_->seed);
    if (refused != 0) CardVault::of(impl_->seed).redirectAccessPages(refused, host);
}

void GatewaySimulator::script(const std::string& path, Reply reply) {
    std::lock_guard lock(impl_->mutex);
    impl_->scripts[normalizedPath(path)] = std::move(reply);
}

void GatewaySimulator::clearScripts() {
    std::lock_guard lock(impl_->mutex);
    impl_->scripts.clear();
}

void GatewaySimulator::waitFor(double seconds) {
    std::unique_lock lock(impl_->mutex);
    impl_->stopSignal.wait_for(lock, std::chrono::duration<double>(seconds),
                               [this] { return impl_->stopping || impl_->cutsDelays; });
}

} // namespace gatewaysim
