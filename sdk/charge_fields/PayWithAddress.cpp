/*
 * Converts a saved address into the flat form that a charge carries and maps that form to and from
 * JSON. The constructor reads the saved object once and copies texts out of it, so later changes
 * to that object do not reach the result.
 */
#include "sdk/charge_fields/PayWithAddress.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/AddressList.hpp"

namespace vorek {
using namespace platform::coding;

namespace {
// The stored address text with its parts' separator "$#!$" shown as ",".
std::string displayText(const AddressList& saved) {
    const std::string stored = saved.address.value_or("");
    const std::string separator = "$#!$";
    std::string text;
    std::size_t from = 0;
    // Copies the piece before each separator, adds a comma and continues after the four separator
    // characters: "A$#!$B" becomes "A,B". Two separators in a row give two commas.
    for (std::size_t at = stored.find(separator); at != std::string::npos; at = stored.find(separator, from)) {
        text.append(stored, from, at - from).push_back(',');
        from = at + separator.size();
    }
    // Adds what follows the last separator, or the whole text if there was none.
    return text.append(stored, from, std::string::npos);
}

std::string codeOf(const std::optional<KeyDetails>& details) {
    return details ? details->code.value_or("") : "";
}
} // namespace

// A null pointer gives five empty texts, whereas the default constructor leaves all five parts
// absent.
PayWithAddress::PayWithAddress(const std::shared_ptr<AddressList>& saved) {
    address = saved ? displayText(*saved) : "";
    governorate = saved ? codeOf(saved->governorate) : "";
    city = saved ? codeOf(saved->city) : "";
    area = saved ? codeOf(saved->area) : "";
    receiverName = saved ? saved->receiverName.value_or("") : "";
}

void to_json(platform::Json& j, const PayWithAddress& p) {
    j = platform::Json::object();
    putOptional(j, "address", p.address);
    putOptional(j, "governorate", p.governorate);
    putOptional(j, "city", p.city);
    putOptional(j, "area", p.area);
    putOptional(j, "receiverName", p.receiverName);
}

// The key names must stay equal to those in to_json, or a written address would not read back.
void from_json(const platform::Json& j, PayWithAddress& p) {
    optional(j, "address", p.address);
    optional(j, "governorate", p.governorate);
    optional(j, "city", p.city);
    optional(j, "area", p.area);
    optional(j, "receiverName", p.receiverName);
}

} // namespace vorek
