#pragma once
// Text with attributes per run: font, colour and underline. Labels and buttons show the runs'
// joined text; the attributes stay readable for tests.
#include "platform/uikit/Color.hpp"
#include "platform/uikit/Font.hpp"

#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class UnderlineStyle { none, single };

struct AttributedRun {
    std::string text;
    std::optional<Font> font;
    std::optional<Color> foregroundColor;
    UnderlineStyle underline = UnderlineStyle::none;
    bool operator==(const AttributedRun&) const = default;
};

struct AttributedString {
    std::vector<AttributedRun> runs;

    AttributedString() = default;
    explicit AttributedString(AttributedRun run) { runs.push_back(std::move(run)); }
    /// Appends a run.
    AttributedString& append(AttributedRun run) {
        runs.push_back(std::move(run));
        return *this;
    }
    /// The runs' texts joined.
    std::string string() const {
        std::string out;
        for (auto& run : runs) out += run.text;
        return out;
    }
    bool operator==(const AttributedString&) const = default;
};

} // namespace platform
