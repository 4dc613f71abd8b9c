/*
 * Turns saved addresses and the key details of their parts into JSON and back. An address hands
 * its address type, area, city, governorate and street to the key-details functions, so those
 * parts become nested objects. Each record has one function per direction and both name the same
 * keys, so a field added to only one of them is lost on a round trip.
 */
#include "sdk/shipping/AddressList.hpp"

#include "platform/foundation/JsonCoding.hpp"

namespace vorek {

void to_json(platform::Json& j, const KeyDetails& details) {
    using namespace platform::coding;
    // Starting from an empty object replaces whatever j held, so a record with no values still
    // codes as an object.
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
    j = platform::Json::object();
    putOptional(j, "isDefault", a.isDefault);
    putOptional(j, "id", a.id);
    putOptional(j, "address", a.address);
    putOptional(j, "addressType", a.addressType);
    putOptional(j, "area", a.area);
    putOptional(j, "city", a.city);
    putOptional(j, "governorate", a.governorate);
    putOptional(j, "street", a.street);
    // "default" is a C++ keyword and cannot name a member, hence isDefaultAddress. It is coded
    // apart from "isDefault", and neither value is derived from the other.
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
