// A short fuzzing run for builds without libFuzzer (the ordinary gcc build and CI): each harness
// replays its seed corpus, then tries a fixed number of inputs mutated from it with a fixed seed
// (bit flips, byte changes, insertions, deletions, splices of two seeds). A crash or abort fails the
// test like any other; `scripts/fuzz.sh` is the long, coverage-guided run.
//   <harness> CORPUS_DIR [RUNS]
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The input being tried, printed when it aborts so a finding can be replayed.
const std::string* current = nullptr;

extern "C" void reportFinding(int signal) {
    if (current) {
        std::fprintf(stderr, "finding (signal %d) on the input:\n", signal);
        for (unsigned char c : *current) {
            if (c >= 32 && c < 127 && c != '\\') std::fputc(c, stderr);
            else std::fprintf(stderr, "\\x%02x", c);
        }
        std::fputc('\n', stderr);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void run(const std::string& input) {
    current = &input;
    // A copy in a buffer of its own size, so an overread shows under the sanitizers.
    std::vector<std::uint8_t> bytes(input.begin(), input.end());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

std::string mutate(std::string input, const std::vector<std::string>& seeds, std::mt19937_64& random) {
    auto pick = [&](std::size_t n) { return n == 0 ? std::size_t{0} : static_cast<std::size_t>(random() % n); };
    const int steps = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < steps; ++i) {
        switch (random() % 6) {
        case 0:
            if (!input.empty()) input[pick(input.size())] ^= static_cast<char>(1u << (random() % 8));
            break;
        case 1:
            if (!input.empty()) input[pick(input.size())] = static_cast<char>(random() % 256);
            break;
        case 2: {
            static const char* const pieces[] = {"\"", "{", "}", "[", "]", ",", ":", "null", "-1", "1e309", "%", "%2",
                                                 "\\u0000", "\xff", "4111111111111111", " ", "\n", "0", "true"};
            input.insert(pick(input.size() + 1), pieces[pick(std::size(pieces))]);
            break;
        }
        case 3:
            if (!input.empty()) {
                auto at = pick(input.size());
                input.erase(at, 1 + pick(std::min<std::size_t>(16, input.size() - at)));
            }
            break;
        case 4: {
            const auto& other = seeds[pick(seeds.size())];
            if (!other.empty()) {
                auto from = pick(other.size());
                input.insert(pick(input.size() + 1), other.substr(from, 1 + pick(other.size() - from)));
            }
            break;
        }
        default:
            if (!input.empty()) input.resize(pick(input.size()));
            break;
        }
    }
    return input.size() > 4096 ? input.substr(0, 4096) : input;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR [RUNS]\n", argv[0]);
        return 2;
    }
    for (int s : {SIGABRT, SIGSEGV, SIGFPE, SIGBUS}) std::signal(s, reportFinding);
    const long runs = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 20000;
    std::vector<std::string> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    seeds.emplace_back();
    for (const auto& seed : seeds) run(seed);
    std::mt19937_64 random(20261217);
    for (long i = 0; i < runs; ++i) run(mutate(seeds[random() % seeds.size()], seeds, random));
    std::printf("%zu seeds and %ld mutated inputs, no finding\n", seeds.size(), runs);
    return 0;
}
