// The business entity's regions, areas and districts of the shipping service.
#include "sdk/shipping/ShippingInfo.hpp"

#include "platform/foundation/URLComponents.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/api/MerchantAPIs.hpp"
#include "sdk/core/LookupNames.hpp"
#include "sdk/shipping/ShippingCall.hpp"

namespace vorek {
namespace {

template <class Record>
ShippingInfo::Names namesOf(const std::optional<std::vector<Record>>& records) {
    // The language is read once, so one list never mixes languages. Names keep the order of the
    // records, which lets a picker's index find its record; an absent list gives no names.
    bool arabic = appLanguageIsArabicCode();
    ShippingInfo::Names names;
    for (const auto& r : records.value_or(std::vector<Record>{})) names.push_back(arabic ? r.nameAr : r.nameEn);
    return names;
}

// GET `url`; the decoded list is stored by `store` (for the run that asked) and handed over.
template <class Record>
void fetchList(const std::string& url, std::function<void(std::vector<Record>)> store,
               std::function<void(std::optional<std::vector<Record>>, ShippingInfo::ErrorPtr)> completion) {
    shipping_call::send(url, platform::HttpMethod::Get, platform::Json::object(),
                        [store, completion](const std::optional<std::string>& data, shipping_call::ErrorPtr error) {
                            // On a request or decoding error the store step is skipped, so the
                            // list cached earlier stays as it was.
                            if (error) return completion(std::nullopt, error);
                            auto decoded = shipping_call::decodeBody<std::vector<Record>>(data, false);
                            if (!decoded) return completion(std::nullopt, decoded.error());
                            // Storing comes first so that a completion calling getRegionNames,
                            // getAreaNames or getDistrictsNames already sees the new list.
                            store(decoded.value());
                            completion(decoded.value(), nullptr);
                        });
}

} // namespace

// The business-entity id travels percent-encoded, so it can never add or change a query item.
void ShippingInfo::fetchShippingRegions(RegionsCompletion completion) {
    // Only a list with at least one region is answered from the cache, and then before this method
    // returns; an empty one is asked for again.
    auto cached = regions();
    if (cached && !cached->empty()) {
        completion(cached, nullptr);
        return;
    }
    // The id is appended directly, so the look-up address has to end exactly where the value
    // belongs.
    std::string url = shipping_call::url(MerchantAPIs::regionsLookUp) +
                      platform::percentEncodeQueryComponent(SDKInitializeModel::shared()->beId.value_or(""));
    fetchList<RegionModel>(url, [](std::vector<RegionModel> list) { shared()->setRegions(std::move(list)); },
                           std::move(completion));
}

// Asks the gateway on each call, because areas_ does not record its region: after region 7 and
// then region 9, a cached list could belong to either. The newest stored answer replaces the one
// before.
void ShippingInfo::fetchAreas(std::int64_t regionId, AreasCompletion completion) {
    fetchList<AreaModel>(shipping_call::url(MerchantAPIs::areasLookUp) + std::to_string(regionId),
                         [](std::vector<AreaModel> list) { shared()->setAreas(std::move(list)); },
                         std::move(completion));
}

// Works as fetchAreas does, with the area as the parent. The number needs no percent-encoding,
// since its text holds only digits and perhaps a minus sign.
void ShippingInfo::fetchDistricts(std::int64_t areaId, DistrictsCompletion completion) {
    fetchList<DistrictModel>(shipping_call::url(MerchantAPIs::districtsLookUp) + std::to_string(areaId),
                             [](std::vector<DistrictModel> list) { shared()->setDistricts(std::move(list)); },
                             std::move(completion));
}

std::vector<std::shared_ptr<Street>> ShippingInfo::getStreetNames(std::optional<std::int64_t>) { return {}; }

// The name getters read only the cache and start no request, so they give an empty list until the
// matching fetch has completed in this run.
ShippingInfo::Names ShippingInfo::getRegionNames() { return namesOf(shared()->regions()); }
ShippingInfo::Names ShippingInfo::getAreaNames() { return namesOf(shared()->areas()); }
ShippingInfo::Names ShippingInfo::getDistrictsNames() { return namesOf(shared()->districts()); }

} // namespace vorek
