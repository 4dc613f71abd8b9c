/*
 * Builds the address body from either ids or look-up records and converts it to and from JSON.
 * Both constructors write the readable address text and the id-and-code pairs themselves, then
 * leave the position, receiver, default flag and saved id to fillCommon. The two JSON directions
 * use the same keys, so a key changed in one must be changed in the other.
 */
#include "sdk/shipping/AddAddressParams.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/AddressText.hpp"
#include "sdk/core/Governorate.hpp"

namespace vorek {

using platform::Json;
using namespace platform::coding;

namespace {
// Works for records whose code is a plain field, here City, Area and Street.
template <class Record>
AddressTypee pairOf(const Record& record) {
    // An id of 12 becomes "12", and a record without an id becomes "0", so the id text is always
    // present.
    return AddressTypee{std::to_string(record.id.value_or(0)), record.code};
}
} // namespace

// Takes the texts and ids as given, without looking anything up or reporting a missing one.
AddAddressParams::AddAddressParams(const WithIds& args) {
    // Building, floor, apartment and landmark go into this one text. The separate fields of the
    // same names are not set by either constructor.
    address = address_text::join({args.building, args.floor, args.apartment, args.landmark});
    addressTypee = AddressTypee{args.addressTypeId, args.addressType};
    area = AddressTypee{args.areaId, args.area};
    city = AddressTypee{args.cityId, args.city};
    governorate = AddressTypee{args.governorateId, args.governorate};
    // Without a street name the whole pair stays absent, even if a street id was given. The other
    // places get a pair in any case.
    if (args.street && !args.street->empty()) street = AddressTypee{args.streetId, args.street};
    fillCommon(args.latitude, args.longitude, args.userName, args.mobilePhoneNumber, args.isDefaultAddress,
               args.addressId);
}

// The places arrive as std::any, so each must first be resolved to its record type.
AddAddressParams::AddAddressParams(const WithRecords& args) {
    auto gov = lookUpRecord<Governorate>(args.governorate);
    auto cityRecord = lookUpRecord<City>(args.city);
    auto areaRecord = lookUpRecord<Area>(args.area);
    auto streetRecord = lookUpRecord<Street>(args.street);
    // All or nothing: one failed look-up leaves the object empty instead of half filled. Nothing
    // is reported, so AddressInfo::addAddress checks the same four values before it builds this.
    if (!gov || !cityRecord || !areaRecord || !streetRecord) return;

    // The names run from the largest place to the smallest, then the details within the building.
    // The ids constructor leaves the place names out of this text.
    address = address_text::join({gov->nameToDisplay(), cityRecord->nameToDisplay(), areaRecord->nameToDisplay(),
                                  streetRecord->nameToDisplay(), args.building, args.floor, args.apartment,
                                  args.landmark});
    addressTypee = AddressTypee{args.addressTypeId, args.addressType};
    area = pairOf(*areaRecord);
    city = pairOf(*cityRecord);
    // Governorate offers its code through a method, so pairOf, which reads a field, does not fit.
    governorate = AddressTypee{std::to_string(gov->id.value_or(0)), gov->code()};
    street = pairOf(*streetRecord);
    fillCommon(args.latitude, args.longitude, args.userName, args.mobilePhoneNumber, args.isDefaultAddress,
               args.addressId);
}

// The picked map position travels with the address so that the saved record keeps it.
void AddAddressParams::fillCommon(std::optional<double> lat, std::optional<double> lng,
                                  std::optional<std::string> userName, std::optional<std::string> mobile,
                                  std::optional<bool> isDefault, std::optional<std::int64_t> id) {
    latitude = lat;
    longitude = lng;
    isDefaultAddress = isDefault;
    receiverName = std::move(userName);
    mobilePhoneNumber = std::move(mobile);
    // A negative id counts as no saved address and is left out, while 0 is kept. AddressInfo::save
    // draws the same line when it picks PUT or POST, and the two must agree.
    if (id && *id >= 0) addressId = id;
}

void to_json(Json& j, const AddressTypee& value) {
    // Starting from an object makes the result an object even when neither part is set.
    j = Json::object();
    putOptional(j, "id", value.id);
    putOptional(j, "code", value.code);
}

void from_json(const Json& j, AddressTypee& value) {
    optional(j, "id", value.id);
    optional(j, "code", value.code);
}

void to_json(Json& j, const AddAddressParams& value) {
    j = Json::object();
    putOptional(j, "latitude", value.latitude);
    putOptional(j, "longitude", value.longitude);
    putOptional(j, "city", value.city);
    putOptional(j, "area", value.area);
    putOptional(j, "street", value.street);
    putOptional(j, "building", value.building);
    putOptional(j, "floor", value.floor);
    putOptional(j, "apartment", value.apartment);
    putOptional(j, "receiverName", value.receiverName);
    putOptional(j, "receiverMobile", value.mobilePhoneNumber);
    putOptional(j, "isDefault", value.isDefaultAddress);
    // Mind the two similar keys: "address_type" carries the plain text, while "addressType"
    // further down carries the id-and-code pair. The constructors fill only the pair.
    putOptional(j, "address_type", value.addressType);
    putOptional(j, "id", value.addressId);
    putOptional(j, "governorate", value.governorate);
    putOptional(j, "address", value.address);
    putOptional(j, "addressType", value.addressTypee);
}

void from_json(const Json& j, AddAddressParams& value) {
    optional(j, "latitude", value.latitude);
    optional(j, "longitude", value.longitude);
    optional(j, "city", value.city);
    optional(j, "area", value.area);
    optional(j, "street", value.street);
    optional(j, "building", value.building);
    optional(j, "floor", value.floor);
    optional(j, "apartment", value.apartment);
    optional(j, "receiverName", value.receiverName);
    optional(j, "receiverMobile", value.mobilePhoneNumber);
    optional(j, "isDefault", value.isDefaultAddress);
    optional(j, "address_type", value.addressType);
    optional(j, "id", value.addressId);
    optional(j, "governorate", value.governorate);
    optional(j, "address", value.address);
    optional(j, "addressType", value.addressTypee);
    // The landmark has no key of its own, so a value left from earlier use of the object would
    // otherwise survive the decoding and not belong to the address just read.
    value.landmark.reset();
}

} // namespace vorek
