// The governorate tree of the shipping service: its load and the name queries and look-ups the
// add-address pickers make on the cached tree.
#include "sdk/shipping/ShippingInfo.hpp"

#include "platform/foundation/CanonicalText.hpp"
#include "platform/foundation/URL.hpp"
#include "sdk/api/RequestAddress.hpp"
#include "sdk/api/URLExtensions.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/api/MerchantAPIs.hpp"
#include "sdk/shipping/ShippingCall.hpp"

namespace vorek {
namespace {

using Names = ShippingInfo::Names;

// Whole-text equality where canonically equivalent texts are equal; two absent texts are equal.
bool sameName(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    if (!a || !b) return !a && !b;
    return platform::canonicallyEqual(*a, *b);
}

// A present name equal to `name`; an absent name never matches here.
bool hasName(const std::optional<std::string>& candidate, const std::string& name) {
    return candidate && platform::canonicallyEqual(*candidate, name);
}

std::optional<std::string> primaryName(const Governorate& g) { return g.namePrimaryLang(); }
std::optional<std::string> secondaryName(const Governorate& g) { return g.nameSecondaryLang(); }
template <class Record>
std::optional<std::string> primaryName(const Record& r) {
    return r.namePrimaryLang;
}
template <class Record>
std::optional<std::string> secondaryName(const Record& r) {
    return r.nameSecondaryLang;
}

template <class Record>
Names primaryNames(const std::optional<std::vector<std::shared_ptr<Record>>>& records) {
    Names names;
    for (const auto& r : records.value_or(std::vector<std::shared_ptr<Record>>{}))
        names.push_back(r ? primaryName(*r) : std::nullopt);
    return names;
}

// The first record whose primary name equals `name` (absent equals absent).
template <class Record>
std::shared_ptr<Record> firstByPrimary(const std::optional<std::vector<std::shared_ptr<Record>>>& records,
                                       const std::optional<std::string>& name) {
    for (const auto& r : records.value_or(std::vector<std::shared_ptr<Record>>{}))
        if (r && sameName(primaryName(*r), name)) return r;
    return nullptr;
}

// The first record with a primary or secondary name equal to `name`.
template <class Record>
std::shared_ptr<Record> firstByEitherName(const std::optional<std::vector<std::shared_ptr<Record>>>& records,
                                          const std::string& name) {
    for (const auto& r : records.value_or(std::vector<std::shared_ptr<Record>>{}))
        if (r && (hasName(primaryName(*r), name) || hasName(secondaryName(*r), name))) return r;
    return nullptr;
}

// The cached record standing at the place of `chosen`: the record itself when the cache holds it
// (the form holds the cached records), else the first with the same primary name or the same
// secondary name. Names alone would take a record lacking its secondary name for the first
// other record that lacks one too.
template <class Record>
std::shared_ptr<Record> samePlace(const std::optional<std::vector<std::shared_ptr<Record>>>& records,
                                  const Record& chosen) {
    const auto& list = records.value_or(std::vector<std::shared_ptr<Record>>{});
    for (const auto& r : list)
        if (r.get() == &chosen) return r;
    for (const auto& r : list)
        if (r && (sameName(primaryName(*r), primaryName(chosen)) || sameName(secondaryName(*r), secondaryName(chosen))))
            return r;
    return nullptr;
}

} // namespace

// The business-entity id travels percent-encoded, so it can never add or change a query item.
std::string ShippingInfo::urlToGetGovLookUp() {
    auto url = parseRequestAddress(shipping_call::url(MerchantAPIs::govsLookUp));
    if (!url) return "";
    appendQueryItem(*url, "beId", SDKInitializeModel::shared()->beId);
    return url->absoluteString();
}

void ShippingInfo::retriveShippingGovernorates(GovernoratesCompletion completion) {
    auto cached = shared()->governorate();
    if (cached && !cached->empty()) {
        completion(cached, nullptr);
        return;
    }
    shipping_call::send(urlToGetGovLookUp(), platform::HttpMethod::Get, platform::Json::object(),
                        [completion](const std::optional<std::string>& data, shipping_call::ErrorPtr error) {
                            if (error) return completion(std::nullopt, error);
                            auto decoded = shipping_call::decodeBody<Governorates>(data, false);
                            if (!decoded) return completion(std::nullopt, decoded.error());
                            shared()->setGovernorate(decoded.value());
                            completion(decoded.value(), nullptr);
                        });
}

Names ShippingInfo::getGovernoratesNames() { return primaryNames(shared()->governorate()); }

Names ShippingInfo::retriveCities(const std::optional<std::string>& governorate) {
    auto gov = firstByPrimary(shared()->governorate(), governorate);
    return gov ? primaryNames(gov->cities) : Names{};
}

Names ShippingInfo::retriveArea(const std::optional<std::string>& governorate, const std::optional<std::string>& city) {
    auto gov = firstByPrimary(shared()->governorate(), governorate);
    auto found = gov ? firstByPrimary(gov->cities, city) : nullptr;
    return found ? primaryNames(found->area) : Names{};
}

Names ShippingInfo::retriveStreet(const std::optional<std::string>& governorate, const std::optional<std::string>& city,
                                  const std::optional<std::string>& area) {
    auto gov = firstByPrimary(shared()->governorate(), governorate);
    auto foundCity = gov ? firstByPrimary(gov->cities, city) : nullptr;
    auto foundArea = foundCity ? firstByPrimary(foundCity->area, area) : nullptr;
    return foundArea ? primaryNames(foundArea->street) : Names{};
}

std::shared_ptr<Governorate> ShippingInfo::getGovernorate(const std::string& name) {
    return firstByEitherName(shared()->governorate(), name);
}

namespace {

// The places in the cached tree of the records a form holds: each found by its names among the
// children of the place above it. Null from the first level that is missing.
std::shared_ptr<Governorate> cachedGovernorate(const std::any& governorate) {
    auto chosen = lookUpRecord<Governorate>(governorate);
    return chosen ? samePlace(ShippingInfo::shared()->governorate(), *chosen) : nullptr;
}

std::shared_ptr<City> cachedCity(const std::any& governorate, const std::any& city) {
    auto chosen = lookUpRecord<City>(city);
    auto gov = chosen ? cachedGovernorate(governorate) : nullptr;
    return gov ? samePlace(gov->cities, *chosen) : nullptr;
}

std::shared_ptr<Area> cachedArea(const std::any& governorate, const std::any& city, const std::any& area) {
    auto chosen = lookUpRecord<Area>(area);
    auto found = chosen ? cachedCity(governorate, city) : nullptr;
    return found ? samePlace(found->area, *chosen) : nullptr;
}

template <class Record>
std::vector<std::shared_ptr<Record>> presentRecords(const std::optional<std::vector<std::shared_ptr<Record>>>& records) {
    std::vector<std::shared_ptr<Record>> out;
    for (const auto& r : records.value_or(std::vector<std::shared_ptr<Record>>{}))
        if (r) out.push_back(r);
    return out;
}

} // namespace

std::shared_ptr<City> ShippingInfo::getCity(const std::string& name, const std::any& governorate) {
    auto gov = cachedGovernorate(governorate);
    return gov ? firstByEitherName(gov->cities, name) : nullptr;
}

std::shared_ptr<Area> ShippingInfo::getArea(const std::string& name, const std::any& governorate,
                                            const std::any& city) {
    auto found = cachedCity(governorate, city);
    return found ? firstByEitherName(found->area, name) : nullptr;
}

std::shared_ptr<Street> ShippingInfo::getStreet(const std::string& name, const std::any& governorate,
                                                const std::any& city, const std::any& area) {
    auto found = cachedArea(governorate, city, area);
    return found ? firstByEitherName(found->street, name) : nullptr;
}

std::vector<std::shared_ptr<City>> ShippingInfo::citiesOf(const std::any& governorate) {
    auto gov = cachedGovernorate(governorate);
    return gov ? presentRecords(gov->cities) : std::vector<std::shared_ptr<City>>{};
}

std::vector<std::shared_ptr<Area>> ShippingInfo::areasOf(const std::any& governorate, const std::any& city) {
    auto found = cachedCity(governorate, city);
    return found ? presentRecords(found->area) : std::vector<std::shared_ptr<Area>>{};
}

std::vector<std::shared_ptr<Street>> ShippingInfo::streetsOf(const std::any& governorate, const std::any& city,
                                                             const std::any& area) {
    auto found = cachedArea(governorate, city, area);
    return found ? presentRecords(found->street) : std::vector<std::shared_ptr<Street>>{};
}

} // namespace vorek
