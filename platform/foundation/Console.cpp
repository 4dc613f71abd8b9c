#include "platform/foundation/Console.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace platform {
namespace {
struct State {
    std::mutex mutex;
    std::function<void(const std::string&)> sink;
    bool capturing = false;
    bool muted = false;
    std::vector<std::string> lines;
    std::vector<std::string> secrets;
};
State& state() {
    static State s;
    return s;
}
} // namespace

namespace {
std::string masked(std::string line, const std::vector<std::string>& secrets) {
    for (const auto& secret : secrets) {
        for (auto at = line.find(secret); at != std::string::npos; at = line.find(secret, at + 3)) line.replace(at, secret.size(), "***");
    }
    return line;
}
} // namespace

void Console::addSecret(const std::string& value) {
    if (value.empty()) return;
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (std::find(s.secrets.begin(), s.secrets.end(), value) == s.secrets.end()) s.secrets.push_back(value);
}

void Console::clearSecrets() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.secrets.clear();
}

void Console::print(const std::string& rawLine) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    const std::string line = masked(rawLine, s.secrets);
    if (s.capturing) {
        s.lines.push_back(line);
        return;
    }
    if (s.muted) return;
    if (s.sink) {
        s.sink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void Console::setSink(std::function<void(const std::string&)> sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void Console::beginCapture() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.capturing = true;
    s.lines.clear();
}

std::vector<std::string> Console::endCapture() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.capturing = false;
    return std::move(s.lines);
}

std::vector<std::string> Console::captured() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.lines;
}

void Console::setMuted(bool muted) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.muted = muted;
}

} // namespace platform
