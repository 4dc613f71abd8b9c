#pragma once
// The debug console: the one sink every part of the library writes its diagnostic lines to.
// Lines go to stderr unless a capture is installed (tests read what was written). Every line is
// masked before it goes anywhere: by the masking the library installs, and for every secret value
// registered with `addSecret`.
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

    /// The masking every line passes through first (empty: none). Installed once by the library.
    static void setMasking(std::function<std::string(const std::string&)> masking);
    /// A secret value (a key, a signature's source text) that no line may show: each occurrence of
    /// it is written as "***". Values shorter than four characters are ignored; the newest few
    /// hundred are kept.
    static void addSecret(const std::string& value);
    /// The line as it would be written: masked, secret values replaced.
    static std::string masked(const std::string& line);
    /// Sees every masked line as it is written, whether captured, muted or not (a test's scan).
    static void setObserver(std::function<void(const std::string&)> observer);
    /// Whether a printed line goes anywhere (a capture, a sink or stderr). Callers with costly
    /// lines build them only when it does.
    static bool isListening();
};

} // namespace platform
