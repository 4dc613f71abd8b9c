// gateway-sim: the payment gateway simulator as a stand-alone server on 127.0.0.1.
//   gateway-sim [--port N] [--seed path/to/seed.json]
#include "tools/gateway-sim/src/GatewaySimulator.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <pthread.h>
#include <string>

namespace {
// A port number from 0 (any free port) to 65535, or -1.
int portNumber(const std::string& text) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
    int port = std::atoi(text.c_str());
    return port <= 65535 ? port : -1;
}
} // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string seed = gatewaysim::SeedData::defaultPath();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc && (port = portNumber(argv[i + 1])) >= 0) ++i;
        else if (arg == "--seed" && i + 1 < argc) seed = argv[++i];
        else {
            std::fprintf(stderr, "usage: %s [--port N] [--seed seed.json]\n", argv[0]);
            return 2;
        }
    }
    // SIGINT and SIGTERM are blocked in every thread (the server's inherit the mask) and taken
    // here with sigwait: a stop that comes at any moment after start is never missed.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    gatewaysim::GatewaySimulator simulator(seed);
    if (!simulator.start(port)) {
        std::fprintf(stderr, "gateway-sim: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("gateway-sim listening on %s\n", simulator.baseURL().c_str());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    simulator.stop();
    return 0;
}
