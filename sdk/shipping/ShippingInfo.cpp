/*
 * Keeps the shipping state of one checkout run and fetches couriers for it. Getters and setters
 * first call followRun, which turns away work for a launch that is no longer live and empties the
 * state once the run generation has moved on. Both courier requests take the same path: build the
 * body, post it, decode the answer, store it in the shared instance, then complete. The variants
 * that show a toast wrap these requests and turn an error into an absent list.
 */
#include "sdk/shipping/ShippingInfo.hpp"

#include "platform/foundation/RunReset.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/LaunchRun.hpp"
#include "sdk/core/RunGeneration.hpp"
#include "sdk/api/MerchantAPIs.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/shipping/FindCourierParams.hpp"
#include "sdk/shipping/ShippingCall.hpp"
#include "sdk/core/ShippingConstants.hpp"
#include "sdk/shipping/ShippingFeeRequestParamsModel.hpp"
#include "sdk/core/Feedback.hpp"

namespace vorek {

std::shared_ptr<ShippingInfo> ShippingInfo::shared() {
    static std::shared_ptr<ShippingInfo> instance = [] {
        auto made = std::make_shared<ShippingInfo>();
        // The hook holds only a weak pointer, so registering it does not keep the service alive.
        // It assigns a fresh object in place instead of replacing the instance, so pointers
        // already obtained from shared() see the emptied state too.
        platform::RunReset::registerHook("ShippingInfo", [weak = std::weak_ptr<ShippingInfo>(made)] {
            if (auto service = weak.lock()) *service = ShippingInfo();
        });
        return made;
    }();
    return instance;
}

// Const because the getters call it; the fields are mutable so that a read can drop an earlier
// run's values before it answers.
bool ShippingInfo::followRun() const {
    // Only a live launch has this service's state (see LaunchRun): code working for one closed or
    // replaced reads it empty and writes nothing.
    if (!LaunchRun::workIsLive()) return false;
    auto current = RunGeneration::latest();
    // With run_ at 3 and the latest generation 3 the state stays. Once the latest is 4, run_
    // becomes 4 and the fields are cleared a single time. A new field that belongs to the run must
    // be reset below as well, or it leaks into the next order.
    if (run_ == current) return true;
    run_ = current;
    governorate_.reset();
    courier_.reset();
    addressCourier_.reset();
    regions_.reset();
    districts_.reset();
    areas_.reset();
    street_.reset();
    selectedCourier_.reset();
    return true;
}

std::optional<ShippingInfo::Governorates> ShippingInfo::governorate() const {
    // A refused read looks the same as a value not loaded yet, so callers cannot tell the two
    // apart.
    if (!followRun()) return {};
    return governorate_;
}
void ShippingInfo::setGovernorate(std::optional<Governorates> value) {
    // The run check must come before the store. Otherwise a value written while run_ is still 3
    // and the latest run is 4 would be wiped by the next read.
    if (!followRun()) return;
    governorate_ = std::move(value);
}
std::optional<ShippingInfo::Couriers> ShippingInfo::courier() const {
    if (!followRun()) return {};
    return courier_;
}
void ShippingInfo::setCourier(std::optional<Couriers> value) {
    if (!followRun()) return;
    courier_ = std::move(value);
}
// Holds the answer of the last successful search, whether it was made for an address or for a
// pick-up.
std::optional<ShippingInfo::Couriers> ShippingInfo::addressCourier() const {
    if (!followRun()) return {};
    return addressCourier_;
}
void ShippingInfo::setAddressCourier(std::optional<Couriers> value) {
    if (!followRun()) return;
    addressCourier_ = std::move(value);
}
// The chosen courier belongs to the order of its run: a later run (another merchant, customer or
// cart) must not send or bill an earlier run's delivery option.
std::shared_ptr<Courier> ShippingInfo::selectedCourier() const {
    if (!followRun()) return {};
    // The caller shares the Courier object with this service; it is not a copy. Null means that
    // nothing is chosen.
    return selectedCourier_;
}
void ShippingInfo::setSelectedCourier(std::shared_ptr<Courier> value) {
    if (!followRun()) return;
    selectedCourier_ = std::move(value);
}
std::optional<std::vector<RegionModel>> ShippingInfo::regions() const {
    if (!followRun()) return {};
    return regions_;
}
void ShippingInfo::setRegions(std::optional<std::vector<RegionModel>> value) {
    if (!followRun()) return;
    regions_ = std::move(value);
}
std::optional<std::vector<DistrictModel>> ShippingInfo::districts() const {
    if (!followRun()) return {};
    return districts_;
}
void ShippingInfo::setDistricts(std::optional<std::vector<DistrictModel>> value) {
    if (!followRun()) return;
    districts_ = std::move(value);
}
std::optional<std::vector<AreaModel>> ShippingInfo::areas() const {
    if (!followRun()) return {};
    return areas_;
}
void ShippingInfo::setAreas(std::optional<std::vector<AreaModel>> value) {
    if (!followRun()) return;
    areas_ = std::move(value);
}
std::optional<std::vector<std::shared_ptr<Street>>> ShippingInfo::street() const {
    if (!followRun()) return {};
    return street_;
}
void ShippingInfo::setStreet(std::optional<std::vector<std::shared_ptr<Street>>> value) {
    if (!followRun()) return;
    street_ = std::move(value);
}

// ---- Couriers -------------------------------------------------------------------------------

void ShippingInfo::retriveShippingCouriers(CouriersCompletion completion) {
    // An empty cached list counts as not loaded and is requested again. A hit completes before
    // this method returns, so callers must be ready for that.
    auto cached = shared()->courier();
    if (cached && !cached->empty()) {
        completion(cached, nullptr);
        return;
    }
    auto body = shipping_call::body(
        ShippingFeeRequestParamsModel(MessageCode::GetShippingFeesRq, RequestModelType::BillRequestDataModel));
    if (!body) {
        shipping_call::later([completion] { completion(std::nullopt, shipping_call::responseNotParsed()); });
        return;
    }
    shipping_call::send(shipping_call::url(MerchantAPIs::merchantInfo), platform::HttpMethod::Post, *body,
                        [completion](const std::optional<std::string>& data, shipping_call::ErrorPtr error) {
                            if (error) return completion(std::nullopt, error);
                            auto decoded = shipping_call::decodeBody<Couriers>(data, true);
                            if (!decoded) return completion(std::nullopt, decoded.error());
                            // Stored before completing, so a completion that reads courier() finds
                            // the new list. The setter drops the list when its launch is no longer
                            // live, but the completion still receives it.
                            shared()->setCourier(decoded.value());
                            completion(decoded.value(), nullptr);
                        });
}

void ShippingInfo::getCouriers(CourierNamesCompletion completion) {
    retriveShippingCouriers([completion](std::optional<Couriers> couriers, ErrorPtr error) {
        if (error) {
            feedback().showToast(error->message().value_or(""));
            return completion(std::nullopt);
        }
        Names names;
        // Null couriers keep their place as absent names, so name i belongs to courier i: a list
        // of A, null, B gives "A", absent, "B".
        for (const auto& c : couriers.value_or(Couriers{})) names.push_back(c ? c->name : std::nullopt);
        completion(names);
    });
}

void ShippingInfo::getCouriersPerAddress(const std::shared_ptr<AddressList>& address,
                                         CouriersListCompletion completion) {
    findCouriersPerAddress(address, [completion](std::optional<Couriers> couriers, ErrorPtr error) {
        if (error) {
            feedback().showToast(error->message().value_or(""));
            return completion(std::nullopt);
        }
        // A missing list without an error becomes an empty one, so here an absent result means
        // failure only.
        completion(couriers.value_or(Couriers{}));
    });
}

void ShippingInfo::findCouriersPerAddress(const std::shared_ptr<AddressList>& address,
                                          CouriersCompletion completion) {
    searchCouriers(address, std::move(completion));
}

// A null address is what marks a pick-up search; the rest of the path is the same as for an
// address.
void ShippingInfo::findCouriersForPickUp(CouriersCompletion completion) { searchCouriers(nullptr, std::move(completion)); }

// Does not answer from the cache, because addressCourier_ does not record which address its
// couriers were found for.
void ShippingInfo::searchCouriers(const std::shared_ptr<AddressList>& address, CouriersCompletion completion) {
    auto body = shipping_call::body(FindCourierParams(address));
    if (!body) {
        shipping_call::later([completion] { completion(std::nullopt, shipping_call::responseNotParsed()); });
        return;
    }
    shipping_call::send(shipping_call::url(ManageAddressAPIs::findCourier), platform::HttpMethod::Post, *body,
                        [completion](const std::optional<std::string>& data, shipping_call::ErrorPtr error) {
                            if (error) return completion(std::nullopt, error);
                            auto decoded = shipping_call::decodeBody<Couriers>(data, true);
                            if (!decoded) return completion(std::nullopt, decoded.error());
                            // Kept apart from courier_, so a search does not replace the
                            // merchant's list that retriveShippingCouriers answers from.
                            shared()->setAddressCourier(decoded.value());
                            completion(decoded.value(), nullptr);
                        });
}

} // namespace vorek
