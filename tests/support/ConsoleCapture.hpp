#pragma once
// Captures the debug console for the lifetime of the object.
#include "platform/foundation/Console.hpp"

#include <string>
#include <vector>

namespace testsupport {

class ConsoleCapture {
public:
    ConsoleCapture() { platform::Console::beginCapture(); }
    ~ConsoleCapture() { platform::Console::endCapture(); }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<std::string> lines() const { return platform::Console::captured(); }
    /// Whether any captured line contains `text`.
    bool contains(const std::string& text) const {
        for (const auto& line : lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

} // namespace testsupport
