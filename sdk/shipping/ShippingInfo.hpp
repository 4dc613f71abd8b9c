#pragma once
// The shipping service: loads and caches the governorate tree, the merchant's couriers and the
// business entity's regions, areas and districts; answers the address pickers' name queries;
// searches couriers for an address or a pick-up; and holds the courier chosen for the order.
// The caches and the chosen courier belong to one checkout run: a new launch (or a run reset)
// empties them.
#include "sdk/api/VorekError.hpp"
#include "sdk/shipping/Courier.hpp"
#include "sdk/core/Governorate.hpp"
#include "sdk/shipping/RegionModel.hpp"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

class AddressList;

class ShippingInfo {
public:
    using Governorates = std::vector<std::shared_ptr<Governorate>>;
    using Couriers = std::vector<std::shared_ptr<Courier>>;
    using Names = std::vector<std::optional<std::string>>;
    using ErrorPtr = std::shared_ptr<VorekError>;
    using GovernoratesCompletion = std::function<void(std::optional<Governorates>, ErrorPtr)>;
    using CouriersCompletion = std::function<void(std::optional<Couriers>, ErrorPtr)>;
    using CourierNamesCompletion = std::function<void(std::optional<Names>)>;
    using CouriersListCompletion = std::function<void(std::optional<Couriers>)>;
    using RegionsCompletion = std::function<void(std::optional<std::vector<RegionModel>>, ErrorPtr)>;
    using AreasCompletion = std::function<void(std::optional<std::vector<AreaModel>>, ErrorPtr)>;
    using DistrictsCompletion = std::function<void(std::optional<std::vector<DistrictModel>>, ErrorPtr)>;

    /// The one shipping service; RunReset returns it to its first state.
    static std::shared_ptr<ShippingInfo> shared();

    ShippingInfo() = default;
    virtual ~ShippingInfo() = default;

    // Cached state (each read gives nothing once a new run has started).
    virtual std::optional<Governorates> governorate() const;
    virtual void setGovernorate(std::optional<Governorates> value);
    virtual std::optional<Couriers> courier() const;
    virtual void setCourier(std::optional<Couriers> value);
    virtual std::optional<Couriers> addressCourier() const;
    virtual void setAddressCourier(std::optional<Couriers> value);
    /// The courier chosen at the checkout's confirm; read by the charge requests and the bill upload.
    /// Absent again once a new run has started.
    virtual std::shared_ptr<Courier> selectedCourier() const;
    virtual void setSelectedCourier(std::shared_ptr<Courier> value);
    virtual std::optional<std::vector<RegionModel>> regions() const;
    virtual void setRegions(std::optional<std::vector<RegionModel>> value);
    virtual std::optional<std::vector<DistrictModel>> districts() const;
    virtual void setDistricts(std::optional<std::vector<DistrictModel>> value);
    virtual std::optional<std::vector<AreaModel>> areas() const;
    virtual void setAreas(std::optional<std::vector<AreaModel>> value);
    virtual std::optional<std::vector<std::shared_ptr<Street>>> street() const;
    virtual void setStreet(std::optional<std::vector<std::shared_ptr<Street>>> value);

    // Governorate tree and name queries.
    /// The tree from the cache when it holds a governorate (answered before returning), else from
    /// the gateway. Completes exactly once.
    virtual void retriveShippingGovernorates(GovernoratesCompletion completion);
    virtual Names getGovernoratesNames();
    virtual Names retriveCities(const std::optional<std::string>& governorate);
    virtual Names retriveArea(const std::optional<std::string>& governorate, const std::optional<std::string>& city);
    virtual Names retriveStreet(const std::optional<std::string>& governorate, const std::optional<std::string>& city,
                                const std::optional<std::string>& area);
    virtual std::shared_ptr<Governorate> getGovernorate(const std::string& name);
    virtual std::shared_ptr<City> getCity(const std::string& name, const std::any& governorate);
    virtual std::shared_ptr<Area> getArea(const std::string& name, const std::any& governorate, const std::any& city);
    virtual std::shared_ptr<Street> getStreet(const std::string& name, const std::any& governorate,
                                              const std::any& city, const std::any& area);
    /// The cached cities of the governorate the form holds (`governorate` counts only as a
    /// `Governorate`; it finds its place in the cache by its names, as `getCity` does): the
    /// city picker's entries in every language, where the shown name may be either name.
    virtual std::vector<std::shared_ptr<City>> citiesOf(const std::any& governorate);
    /// The cached areas of the city the form holds within its governorate.
    virtual std::vector<std::shared_ptr<Area>> areasOf(const std::any& governorate, const std::any& city);
    /// The cached streets of the area the form holds within its city and governorate.
    virtual std::vector<std::shared_ptr<Street>> streetsOf(const std::any& governorate, const std::any& city,
                                                           const std::any& area);

    // Couriers.
    /// The merchant's couriers with their fees, from the cache when it holds one.
    virtual void retriveShippingCouriers(CouriersCompletion completion);
    /// The names of the merchant's couriers; a failure is shown as a toast and gives no list.
    virtual void getCouriers(CourierNamesCompletion completion);
    /// The couriers for `address`; a failure is shown as a toast and gives no list.
    virtual void getCouriersPerAddress(const std::shared_ptr<AddressList>& address, CouriersListCompletion completion);
    virtual void findCouriersPerAddress(const std::shared_ptr<AddressList>& address, CouriersCompletion completion);
    virtual void findCouriersForPickUp(CouriersCompletion completion);

    // Business-entity regions, areas and districts.
    void fetchShippingRegions(RegionsCompletion completion);
    void fetchAreas(std::int64_t regionId, AreasCompletion completion);
    void fetchDistricts(std::int64_t areaId, DistrictsCompletion completion);
    std::vector<std::shared_ptr<Street>> getStreetNames(std::optional<std::int64_t> id);
    Names getRegionNames();
    Names getAreaNames();
    Names getDistrictsNames();

private:
    virtual std::string urlToGetGovLookUp();
    void searchCouriers(const std::shared_ptr<AddressList>& address, CouriersCompletion completion);
    /// Empties the run's caches when a new run has started since they were filled; false when the
    /// caller works for a launch that is no longer the latest (it reads nothing, writes nothing).
    bool followRun() const;

    mutable std::uint64_t run_ = 0;
    mutable std::optional<Governorates> governorate_;
    mutable std::optional<Couriers> courier_;
    mutable std::optional<Couriers> addressCourier_;
    mutable std::shared_ptr<Courier> selectedCourier_;
    mutable std::optional<std::vector<RegionModel>> regions_;
    mutable std::optional<std::vector<DistrictModel>> districts_;
    mutable std::optional<std::vector<AreaModel>> areas_;
    mutable std::optional<std::vector<std::shared_ptr<Street>>> street_;
};

} // namespace vorek
