#pragma once
// A point in time: seconds since 1970-01-01 00:00 UTC, fractions kept.
#include <compare>

namespace platform {

struct Date {
    double timeIntervalSince1970 = 0;

    /// The wall-clock time now.
    static Date now();
    static Date fromTimeIntervalSince1970(double seconds) { return Date{seconds}; }
    auto operator<=>(const Date&) const = default;
};

} // namespace platform
