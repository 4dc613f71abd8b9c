#pragma once
// A font: a family name (the system font when empty), a size and a weight.
#include <string>

namespace platform {

struct Font {
    std::string name;
    double pointSize = 17;
    bool bold = false;

    static Font systemFont(double size) { return Font{"", size, false}; }
    static Font boldSystemFont(double size) { return Font{"", size, true}; }
    static Font named(std::string name, double size) { return Font{std::move(name), size, false}; }
    bool operator==(const Font&) const = default;
};

} // namespace platform
