/*
 * Lists, saves and deletes the user's addresses and finds a courier for one. Each operation builds
 * a URL and, where needed, a JSON body, sends them through shipping_call and decodes the answer in
 * a callback. Both addAddress overloads meet in save, which chooses between creating and changing.
 * Problems found before sending are reported through shipping_call::later, and the method then
 * returns without a request.
 */
#include "sdk/shipping/AddressInfo.hpp"

#include "platform/foundation/Console.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/shipping/Courier.hpp"
#include "sdk/shipping/FindCourierParams.hpp"
#include "sdk/core/Governorate.hpp"
#include "sdk/shipping/ShippingCall.hpp"
#include "sdk/core/ShippingConstants.hpp"

namespace vorek {
namespace {

// The key of the first look-up value the form has not chosen, in the order the form asks them.
std::optional<AddressErrorMessages> missingLookup(const AddAddressParams::WithRecords& args) {
    // Only the first gap is reported: with both governorate and street missing, the user is told
    // about the governorate. A value of the wrong kind counts as missing too, since lookUpRecord
    // yields nothing for it.
    if (!lookUpRecord<Governorate>(args.governorate)) return AddressErrorMessages::emptyGovernorate;
    if (!lookUpRecord<City>(args.city)) return AddressErrorMessages::emptyCity;
    if (!lookUpRecord<Area>(args.area)) return AddressErrorMessages::emptyArea;
    if (!lookUpRecord<Street>(args.street)) return AddressErrorMessages::emptyStreet;
    return std::nullopt;
}

} // namespace

std::shared_ptr<AddressInfo> AddressInfo::shared() {
    // Created on the first call and kept for the rest of the program. The language makes this
    // initialisation happen once, even with several threads.
    static auto instance = std::make_shared<AddressInfo>();
    return instance;
}

// On failure the completion gets std::nullopt and the error; on success it gets the decoded
// addresses and a null error.
void AddressInfo::getUserAddresses(AddressesCompletion completion) {
    shipping_call::send(shipping_call::url(ManageAddressAPIs::addEditAddress), platform::HttpMethod::Get,
                        platform::Json::object(),
                        [completion](const std::optional<std::string>& data, ErrorPtr error) {
                            if (error) return completion(std::nullopt, error);
                            auto decoded = shipping_call::decodeBody<Addresses>(data, true);
                            if (!decoded) return completion(std::nullopt, decoded.error());
                            completion(decoded.value(), nullptr);
                        });
}

// The endpoint answers a list of couriers; a single courier object is taken as it stands.
void AddressInfo::findCouriersPerAddress(const std::shared_ptr<AddressList>& address, CourierCompletion completion) {
    // The body is encoded before anything is sent, so an address that cannot be encoded costs no
    // request.
    auto body = shipping_call::body(FindCourierParams(address));
    if (!body) {
        shipping_call::later([completion] { completion(nullptr, shipping_call::responseNotParsed()); });
        return;
    }
    shipping_call::send(shipping_call::url(ManageAddressAPIs::findCourier), platform::HttpMethod::Post, *body,
                        [completion](const std::optional<std::string>& data, ErrorPtr error) {
                            if (error) return completion(nullptr, error);
                            // The list is tried first and only its front courier is used: of three
                            // couriers the first is delivered. An empty list gives a null courier
                            // with a null error, so callers must allow for both being null.
                            if (auto list = shipping_call::decodeBody<std::vector<std::shared_ptr<Courier>>>(data, false))
                                return completion(list->empty() ? nullptr : list->front(), nullptr);
                            // Reached only when the body is no list. If this fails as well, its
                            // error is the one reported and that of the first attempt is dropped.
                            auto one = shipping_call::decodeBody<std::shared_ptr<Courier>>(data, true);
                            if (!one) return completion(nullptr, one.error());
                            completion(one.value(), nullptr);
                        });
}

// Goes straight to save, since the look-up check applies only to records.
void AddressInfo::addAddress(const AddAddressParams::WithIds& args, AddressCompletion completion) {
    save(AddAddressParams(args), args.addressId, std::move(completion));
}

// The check has to come before the params are built, because their constructor leaves every field
// absent on a bad look-up and gives no sign of it.
void AddressInfo::addAddress(const AddAddressParams::WithRecords& args, AddressCompletion completion) {
    if (auto missing = missingLookup(args)) {
        // The error is built now and captured by value, so the message is already fixed when the
        // completion runs and the callback needs nothing from args.
        auto error = shipping_call::parametersMissing(Localized::getString(rawValue(*missing)));
        shipping_call::later([completion, error] { completion(nullptr, error); });
        return;
    }
    save(AddAddressParams(args), args.addressId, std::move(completion));
}

// The id comes separately from the params because it decides the method, while the params carry it
// in the body.
void AddressInfo::save(const AddAddressParams& params, std::optional<std::int64_t> addressId,
                       AddressCompletion completion) {
    auto body = shipping_call::body(params);
    if (!body) {
        shipping_call::later([completion] { completion(nullptr, shipping_call::responseNotParsed()); });
        return;
    }
    // An absent id counts as -1 and gives POST, as does any negative id; 0 or 7 gives PUT. Params
    // that omit an id must therefore go with POST.
    auto method = addressId.value_or(-1) >= 0 ? platform::HttpMethod::Put : platform::HttpMethod::Post;
    shipping_call::send(shipping_call::url(ManageAddressAPIs::addEditAddress), method, *body,
                        [completion](const std::optional<std::string>& data, ErrorPtr error) {
                            if (error) return completion(nullptr, error);
                            auto decoded = shipping_call::decodeBody<std::shared_ptr<AddressList>>(data, false);
                            if (!decoded) return completion(nullptr, decoded.error());
                            completion(decoded.value(), nullptr);
                        });
}

// The id goes into the path, unlike in save, where it travels in the body. Its sign is not checked
// here.
void AddressInfo::deleteAddress(std::int64_t id, DeleteCompletion completion) {
    std::string url = shipping_call::url(ManageAddressAPIs::addEditAddress) + "/" + std::to_string(id);
    platform::Console::print("Delete address URL: " + url);
    shipping_call::send(url, platform::HttpMethod::Delete, platform::Json::object(),
                        [completion](const std::optional<std::string>&, ErrorPtr error) {
                            // The answer's body is ignored and the any is always empty, so success
                            // shows only as a null error.
                            completion(std::any(), std::move(error));
                        });
}

} // namespace vorek
