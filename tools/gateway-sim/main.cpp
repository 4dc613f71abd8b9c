// gateway-sim: the payment gateway simulator as a stand-alone server on 127.0.0.1.
//   gateway-sim [--port N] [--seed path/to/seed.json]
#include "tools/gateway-sim/src/GatewaySimulator.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void onSignal(int) { stopRequested = 1; }
} // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string seed = gatewaysim::SeedData::defaultPath();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) port = std::atoi(argv[++i]);
        else if (arg == "--seed" && i + 1 < argc) seed = argv[++i];
        else {
            std::fprintf(stderr, "usage: %s [--port N] [--seed seed.json]\n", argv[0]);
            return 2;
        }
    }
    gatewaysim::GatewaySimulator simulator(seed);
    if (!simulator.start(port)) {
        std::fprintf(stderr, "gateway-sim: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("gateway-sim listening on %s\n", simulator.baseURL().c_str());
    std::fflush(stdout);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!stopRequested) pause();
    simulator.stop();
    return 0;
}
