/*
 * Keeps text as runs that are never empty and never share attributes with their neighbour, so the
 * same content built in different steps compares equal. A whole string is appended run by run
 * through the other overload, which lets the two sides merge where they meet.
 */
#include "platform/uikit/AttributedString.hpp"

namespace platform {

AttributedString& AttributedString::append(std::string text, TextAttributes attributes) {
    if (text.empty()) return *this;
    // Neighbouring runs with the same attributes are one run.
    if (!runs_.empty() && runs_.back().attributes == attributes) runs_.back().text += text;
    else runs_.push_back(AttributedRun{std::move(text), attributes});
    return *this;
}

AttributedString& AttributedString::append(const AttributedString& other) {
    for (const auto& run : other.runs_) append(run.text, run.attributes);
    return *this;
}

std::string AttributedString::string() const {
    std::string out;
    for (const auto& run : runs_) out += run.text;
    return out;
}

bool AttributedString::hasUnderline() const {
    for (const auto& run : runs_) {
        if (run.attributes.underline != UnderlineStyle::none) return true;
    }
    return false;
}

} // namespace platform
