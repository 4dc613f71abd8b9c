#pragma once
// Time zones by identifier ("Africa/Cairo", "UTC"), and the device's current one, which follows
// the host until set; RunReset returns it to the host's.
#include <string>

namespace platform {

class TimeZone {
public:
    explicit TimeZone(std::string identifier) : identifier_(std::move(identifier)) {}
    const std::string& identifier() const { return identifier_; }

    static TimeZone current();
    static void setCurrent(const std::string& identifier);
    static TimeZone utc() { return TimeZone("UTC"); }

    bool operator==(const TimeZone&) const = default;

private:
    std::string identifier_;
};

} // namespace platform
