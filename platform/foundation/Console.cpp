#include "platform/foundation/Console.hpp"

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
};
State& state() {
    static State s;
    return s;
}
} // namespace

void Console::print(const std::string& line) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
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

bool Console::isListening() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.capturing || !s.muted;
}

void Console::setMuted(bool muted) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.muted = muted;
}

} // namespace platform
