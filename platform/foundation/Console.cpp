/*
 * Sends diagnostic lines through masking to an observer and then to one destination: the capture
 * buffer, nothing when muted, the sink, or stderr, in that order of precedence. All settings live
 * in one process-wide state behind a mutex. Masking works on a snapshot outside that lock, while
 * the observer and sink run inside it, so neither may call back into Console.
 */
#include "platform/foundation/Console.hpp"

#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>

namespace platform {
namespace {
struct State {
    std::mutex mutex;
    std::function<void(const std::string&)> sink;
    bool capturing = false;
    bool muted = false;
    std::vector<std::string> lines;
    std::function<std::string(const std::string&)> masking;
    // Copied on write, so a line is masked outside the lock against a stable list.
    std::shared_ptr<const std::deque<std::string>> secrets = std::make_shared<const std::deque<std::string>>();
    std::function<void(const std::string&)> observer;
};

constexpr std::size_t maximumSecrets = 256;

// Expects non-empty secrets, which addSecret's minimum length ensures; an empty one would match at
// every position and never finish.
std::string replaceSecrets(std::string line, const std::deque<std::string>& secrets) {
    for (const auto& secret : secrets) {
        std::size_t pos = 0;
        while ((pos = line.find(secret, pos)) != std::string::npos) {
            line.replace(pos, secret.size(), "***");
            // Goes on after the inserted asterisks: with the secret "abcd", "key=abcd" matches at
            // 4, becomes "key=***", and the search resumes at 7.
            pos += 3;
        }
    }
    return line;
}
State& state() {
    static State s;
    return s;
}
} // namespace

std::string Console::masked(const std::string& line) {
    auto& s = state();
    std::function<std::string(const std::string&)> masking;
    std::shared_ptr<const std::deque<std::string>> secrets;
    {
        std::lock_guard lock(s.mutex);
        masking = s.masking;
        secrets = s.secrets;
    }
    return replaceSecrets(masking ? masking(line) : line, *secrets);
}

void Console::print(const std::string& raw) {
    // Must come before the lock below, since masked() takes the same non-recursive mutex.
    const std::string line = masked(raw);
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.observer) s.observer(line);
    // Checked before muting, so a capture also collects lines while the console is muted.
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
    // Moving hands the lines over without copying and leaves the buffer empty.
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

namespace platform {

void Console::setMasking(std::function<std::string(const std::string&)> masking) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.masking = std::move(masking);
}

void Console::addSecret(const std::string& value) {
    if (value.size() < 4) return;
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // A known value returns early and keeps its place in the queue; it does not become the newest.
    for (const auto& known : *s.secrets)
        if (known == value) return;
    // Changes a copy and then swaps it in, so a masked() call in progress keeps its own list. At
    // 257 values the oldest is dropped.
    auto secrets = std::make_shared<std::deque<std::string>>(*s.secrets);
    secrets->push_back(value);
    if (secrets->size() > maximumSecrets) secrets->pop_front();
    s.secrets = std::move(secrets);
}

void Console::setObserver(std::function<void(const std::string&)> observer) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.observer = std::move(observer);
}

} // namespace platform
