#pragma once
// The address form's table builder: its rows (add, edit and checkout layouts), the look-up
// cascade (a choice fills its row and empties the rows below it), the pre-fill from a located
// place, and the device-location request.
#include "sdk/address/AddAddressViewModel.hpp"
#include "sdk/address/FetchLocationViewModel.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorek {

class AddAddressSectionHeadCellViewModel;
class DefaultAddressCellViewModel;
class MapCellViewModel;
class MultipleTextInputCellViewModel;
class RadioButtonCellViewModel;
class TextInputCellViewModel;

class AddAddressController : public TableBuilder, public std::enable_shared_from_this<AddAddressController> {
public:
    using Action = std::function<void()>;

    explicit AddAddressController(std::shared_ptr<AddAddressViewModel> viewModel = std::make_shared<AddAddressViewModel>());

    const std::shared_ptr<AddAddressViewModel> viewModel;
    /// Made on first use, then kept.
    virtual std::shared_ptr<FetchLocationViewModel> locationViewModel();

    std::shared_ptr<MapCellViewModel> mapViewModel;
    std::shared_ptr<TextInputCellViewModel> governorateViewModel;
    std::shared_ptr<TextInputCellViewModel> cityViewModel;
    std::shared_ptr<TextInputCellViewModel> areaViewModel;
    std::shared_ptr<TextInputCellViewModel> streetViewModel;
    std::shared_ptr<MultipleTextInputCellViewModel> buildingFloorApartmentVM;
    std::shared_ptr<TextInputCellViewModel> landmarkViewModel;
    std::shared_ptr<TextInputCellViewModel> nameViewModel;
    std::shared_ptr<TextInputCellViewModel> phoneNumberViewModel;
    std::shared_ptr<RadioButtonCellViewModel> radioButtonsCellVM;
    std::shared_ptr<DefaultAddressCellViewModel> defaultAddressVM;
    /// Set by the screen; looked up at the moment of a row's tap.
    Action showGovernorates, showCities, showAreas, showStreets, refineLocationAction, showCouriers;
    std::shared_ptr<AddAddressSectionHeadCellViewModel> addressDetailsHeader;
    std::shared_ptr<AddAddressSectionHeadCellViewModel> personalDetailsHeader;
    std::shared_ptr<TextInputCellViewModel> courierViewModel;
    std::shared_ptr<TextInputCellViewModel> deliveryTypeViewModel;
    std::optional<AddAddressMode> mode;

    /// Builds the layout of `controllerType` (none for an edit without an address).
    using TableBuilder::buildViewModels;
    virtual void buildViewModels(ControllerType controllerType, const std::shared_ptr<AddressList>& addedAddress);
    virtual void getCurrentLocation();
    /// The table's one section, holding the published rows.
    virtual std::vector<std::shared_ptr<SectionViewModel>> sections() const;
    double heightForRow(const SectionViewModel& section, const RowViewModel& row) override;
    /// What a save reads from the rows.
    virtual AddressFormInput formInput(std::int64_t addressId) const;

    // The cascade.
    virtual void updateLocationInMapView(std::optional<double> latitude, std::optional<double> longitude);
    virtual void updatePlaceDetail(std::optional<double> latitude, std::optional<double> longitude);
    virtual void updateGovernorate(const std::optional<std::string>& name);
    virtual void updateCity(const std::optional<std::string>& name);
    virtual void updateArea(const std::optional<std::string>& name);
    virtual void updateStreet(const std::optional<std::string>& name);
    virtual void bindDataToVMs();
    // The region scheme.
    void updateGovernorate(const std::optional<RegionModel>& region);
    void updateArea(const std::optional<AreaModel>& area);
    void updateDistrict(const std::optional<DistrictModel>& district);

private:
    void buildViewModelsForAddAddress();
    void buildViewModelsForEditAddress(const std::shared_ptr<AddressList>& addedAddress);
    void buildViewModelsForAnonymousPayment();
    void selectSavedLookups(const std::shared_ptr<AddressList>& address);
    void resetCityAreaAndStreet();
    void resetCity();
    void resetArea();
    void resetStreet();
    void setupStreetVM();
    /// Puts `row` in place of `property`'s row in the published list; false (and nothing
    /// changes) when the list does not show that row.
    template <class Row>
    bool replace(std::shared_ptr<Row>& property, std::shared_ptr<Row> row);
    std::shared_ptr<TextInputCellViewModel> locationRow(const std::string& key, std::optional<std::string> value, std::any record) const;

    std::shared_ptr<FetchLocationViewModel> locationViewModel_;
};

} // namespace vorek
