#pragma once
// The debug console: the one sink every part of the library writes its diagnostic lines to.
// Lines go to stderr unless a capture is installed (tests read what was written).
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Console {
public:
    /// Writes one line.
    static void print(const std::string& line);
    /// Replaces the sink; an empty function restores stderr.
    static void setSink(std::function<void(const std::string&)> sink);
    /// Starts keeping every line in memory (and stops writing them to the sink).
    static void beginCapture();
    /// Stops capturing and returns the captured lines.
    static std::vector<std::string> endCapture();
    /// The lines captured so far.
    static std::vector<std::string> captured();
    /// Silences the console entirely (benchmarks).
    static void setMuted(bool muted);
    /// Whether a printed line goes anywhere (a capture, a sink or stderr). Callers with costly
    /// lines build them only when it does.
    static bool isListening();
};

} // namespace platform
