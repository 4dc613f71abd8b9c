/*
 * Builds a saved address from the form's look-up records, reads single parts back out of its
 * joined text, and converts addresses and key details to and from JSON. The constructor turns each
 * record into KeyDetails and joins their names with the typed parts through address_text. The part
 * getters split that same text by position, so the order of the parts in the constructor and the
 * indexes in the getters must change together.
 */
#include "sdk/core/AddressList.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/AddressText.hpp"
#include "sdk/core/Governorate.hpp"
#include "sdk/core/LookupNames.hpp"

#include <charconv>

namespace vorek {

namespace {
// A code read as a whole number: optional sign, digits only, fitting 64 bits.
std::optional<long long> wholeNumber(const std::string& text) {
    std::size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    // Rejects empty text and a lone sign.
    if (text.size() <= start) return std::nullopt;
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    long long value = 0;
    // std::from_chars accepts a minus sign but no plus, so a leading plus is stepped over: "+12"
    // gives 12.
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    // A number too large for 64 bits ends here with no value, not a clipped one.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The look-up value of a chosen record: both names hold its display name of this moment.
template <class Record>
KeyDetails keyDetailsOf(const Record& record, const std::optional<std::string>& code) {
    std::string name = record.nameToDisplay();
    // An absent code gives id 0 and an empty code, while a code that is present but not a number,
    // such as "A7", gives no id and keeps its text. With both names equal, nameToDisplay returns
    // the same text after a change of language.
    return KeyDetails{wholeNumber(code.value_or("0")), code.value_or(""), name, name};
}
} // namespace

std::string KeyDetails::nameToDisplay() const { return lookupNameToDisplay(namePrimaryLang, nameSecondaryLang); }

AddressList::AddressList(const FromLookups& args) {
    auto gov = lookUpRecord<Governorate>(args.governorate);
    auto cityRecord = lookUpRecord<City>(args.city);
    auto areaRecord = lookUpRecord<Area>(args.area);
    // Tested before any field is written, so a failed look-up never leaves a half-filled address.
    if (!gov || !cityRecord || !areaRecord) return;
    governorate = keyDetailsOf(*gov, gov->code());
    city = keyDetailsOf(*cityRecord, cityRecord->code);
    area = keyDetailsOf(*areaRecord, areaRecord->code);
    std::string streetName;
    // The street is optional: without its record the field stays absent and the name stays empty,
    // yet it still takes its place in the joined text, which keeps the building at index 4.
    if (auto streetRecord = lookUpRecord<Street>(args.street)) {
        street = keyDetailsOf(*streetRecord, streetRecord->code);
        streetName = street->namePrimaryLang.value_or("");
    }
    id = args.id;
    // With no street and building "12", the fourth part is empty and the fifth is 12 with a blank
    // on each side, which is how building() returns it.
    address = address_text::join({governorate->namePrimaryLang, city->namePrimaryLang, area->namePrimaryLang,
                                  streetName, args.building, args.floor, args.apartment, args.landmark});
    isDefault = args.isDefault;
    isDefaultAddress = args.isDefaultAddress;
    receiverName = args.receiverName;
    latitude = args.latitude;
    longitude = args.longitude;
    receiverMobile = args.receiverMobile;
    // The form's address type is plain text and goes to type; addressType, which holds KeyDetails,
    // stays absent here, as does status.
    type = args.addressType;
}

std::string AddressList::addressToDisplay() const { return address_text::toDisplay(address.value_or("")); }

std::string AddressList::part(std::size_t index) const {
    // The text is split anew at each call, so a changed address shows at once; an absent address
    // splits into one empty part.
    auto parts = address_text::split(address.value_or(""));
    return parts.size() > index ? parts[index] : std::string();
}

std::string AddressList::building() const { return part(4); }
std::string AddressList::floor() const { return part(5); }
std::string AddressList::apartment() const { return part(6); }
std::string AddressList::landmark() const { return part(7); }

void to_json(platform::Json& j, const KeyDetails& details) {
    using namespace platform::coding;
    j = platform::Json::object();
    putOptional(j, "id", details.id);
    putOptional(j, "code", details.code);
    putOptional(j, "namePrimaryLang", details.namePrimaryLang);
    putOptional(j, "nameSecondaryLang", details.nameSecondaryLang);
}

void from_json(const platform::Json& j, KeyDetails& details) {
    using namespace platform::coding;
    optional(j, "id", details.id);
    optional(j, "code", details.code);
    optional(j, "namePrimaryLang", details.namePrimaryLang);
    optional(j, "nameSecondaryLang", details.nameSecondaryLang);
}

void to_json(platform::Json& j, const AddressList& a) {
    using namespace platform::coding;
    // Replaces whatever j held. The keys below must match those in from_json, or a written address
    // would not read back whole.
    j = platform::Json::object();
    putOptional(j, "isDefault", a.isDefault);
    putOptional(j, "id", a.id);
    putOptional(j, "address", a.address);
    putOptional(j, "addressType", a.addressType);
    putOptional(j, "area", a.area);
    putOptional(j, "city", a.city);
    putOptional(j, "governorate", a.governorate);
    putOptional(j, "street", a.street);
    putOptional(j, "default", a.isDefaultAddress);
    putOptional(j, "receiverName", a.receiverName);
    putOptional(j, "status", a.status);
    putOptional(j, "latitude", a.latitude);
    putOptional(j, "longitude", a.longitude);
    putOptional(j, "receiverMobile", a.receiverMobile);
    putOptional(j, "type", a.type);
}

void from_json(const platform::Json& j, AddressList& a) {
    using namespace platform::coding;
    optional(j, "isDefault", a.isDefault);
    optional(j, "id", a.id);
    optional(j, "address", a.address);
    optional(j, "addressType", a.addressType);
    optional(j, "area", a.area);
    optional(j, "city", a.city);
    optional(j, "governorate", a.governorate);
    optional(j, "street", a.street);
    optional(j, "default", a.isDefaultAddress);
    optional(j, "receiverName", a.receiverName);
    optional(j, "status", a.status);
    optional(j, "latitude", a.latitude);
    optional(j, "longitude", a.longitude);
    optional(j, "receiverMobile", a.receiverMobile);
    optional(j, "type", a.type);
}

} // namespace vorek
