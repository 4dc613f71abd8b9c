#pragma once
// Keyed coding of dates, for .cpp files only: a date is written as a JSON number of seconds
// since 1970-01-01 00:00 UTC and read back from any finite number.
#include "platform/foundation/Date.hpp"
#include "platform/foundation/JsonCoding.hpp"

namespace platform {
inline void to_json(Json& j, const Date& date) {
    if (!std::isfinite(date.timeIntervalSince1970)) throw coding::EncodeFailure("date is not finite");
    j = date.timeIntervalSince1970;
}
} // namespace platform

namespace platform::coding {
template <>
struct Strict<Date> {
    static Date get(const Json& j) {
        if (!j.is_number()) throw DecodeFailure("expected a date (seconds since 1970)");
        return Date{j.get<double>()};
    }
};
} // namespace platform::coding
