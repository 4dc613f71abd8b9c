#pragma once
// The pasteboard: in memory, one per process (the general pasteboard), holding one string.
// A new run starts with an empty pasteboard.
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Pasteboard {
public:
    /// The general pasteboard.
    static std::shared_ptr<Pasteboard> general();

    /// The string on the pasteboard, none when it holds none.
    std::optional<std::string> string() const { return string_; }
    /// Replaces what the pasteboard holds (none empties it).
    void setString(std::optional<std::string> string);
    bool hasStrings() const { return string_.has_value(); }
    /// Grows by one with every change of the contents.
    long changeCount() const { return changeCount_; }

private:
    std::optional<std::string> string_;
    long changeCount_ = 0;
};

} // namespace platform
