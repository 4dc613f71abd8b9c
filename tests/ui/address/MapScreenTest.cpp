// The map screen and its delivery-location pop-up against the simulator's map services: opened
// from the address form, centred on the device's fix, place suggestions for the typed text, a
// picked place's coordinate handed back to the form, and the pop-up's saved-address and
// other-location rows.
#include "tests/support/ScreenFixture.hpp"

#include "platform/foundation/Locale.hpp"
#include "platform/inspect/Inspector.hpp"
#include "platform/location/LocationManager.hpp"
#include "platform/maps/MapServices.hpp"
#include "platform/maps/MapView.hpp"
#include "platform/maps/PlacesClient.hpp"
#include "platform/uikit/TextField.hpp"
#include "sdk/address/AddAddressViewController.hpp"
#include "sdk/address/MapViewController.hpp"
#include "sdk/address/SelectDeliveryLocationViewController.hpp"
#include "sdk/address/cells/MapCellViewModel.hpp"
#include "sdk/address/cells/SelectAddressCellViewModel.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/Keys.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/ViewControllerIdentifier.hpp"

#include <algorithm>

using namespace vorek;
using testsupport::ScreenFixture;

namespace {
const std::string kAutocompletePath = "/maps/api/place/autocomplete/json";
const std::string kGeocodePath = "/maps/api/geocode/json";

platform::Location at(double latitude, double longitude) { return platform::Location{{latitude, longitude}}; }

std::shared_ptr<AddressList> saved(std::int64_t id, const std::string& text) {
    auto address = std::make_shared<AddressList>();
    address->id = id;
    address->address = text;
    return address;
}
} // namespace

class MapScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        platform::MapServices::provideBaseURL(sim().baseURL());
        platform::MapServices::provideAPIKey(gatewaysim::GatewaySimulator::mapsKey());
        platform::PlacesClient::provideAPIKey(gatewaysim::GatewaySimulator::mapsKey());
        Keys::setGoogle(gatewaysim::GatewaySimulator::mapsKey());
        device().setPermissionAnswer(platform::AuthorizationStatus::authorizedWhenInUse);
        device().setCurrentLocation(at(30.0444196, 31.2357116));
    }
    static platform::LocationSource& device() { return platform::LocationSource::shared(); }

    /// The map screen on its own, with what it hands back recorded in `handedBack`.
    std::shared_ptr<MapViewController> openMap() {
        auto map = openSceneAs<MapViewController>(StoryBoard::address, ViewControllerIdentifier::mapVC, false);
        if (map) map->callback = [this](std::optional<LocationModel> location) { handedBack.push_back(location); };
        settleWithReplies();
        return map;
    }
    std::size_t requestsTo(const std::string& path) {
        std::size_t n = 0;
        for (const auto& r : sim().recordedRequests()) n += r.path == path;
        return n;
    }
    bool panelShown(const std::shared_ptr<MapViewController>& map) { return map->viewResults.lock()->alpha() == 1; }
    std::shared_ptr<SelectDeliveryLocationViewController> popUp() const {
        return std::dynamic_pointer_cast<SelectDeliveryLocationViewController>(topController());
    }

    std::vector<std::optional<LocationModel>> handedBack;
};

TEST_F(MapScreenTest, APickedPlaceGoesBackToTheFormThatOpenedTheMap) {
    FrameworkHelper::shared()->showController(SDKMode::addAddress, launchParameters(launchModel(false)));
    settleWithReplies();
    auto form = std::dynamic_pointer_cast<AddAddressViewController>(topController());
    ASSERT_TRUE(form);
    auto c = form->controller();
    ASSERT_TRUE(c->mapViewModel && c->mapViewModel->refineLocationAction);
    c->mapViewModel->refineLocationAction();
    settleWithReplies();
    auto map = std::dynamic_pointer_cast<MapViewController>(topController());
    ASSERT_TRUE(map);
    // Centred on the device's fix, with the device drawn; no suggestions yet.
    EXPECT_NE(rendering().find("map 30.044420,31.235712 zoom 14 (my location)"), std::string::npos) << rendering();
    EXPECT_FALSE(panelShown(map));

    // Every change with a non-blank text sends its own search, trimmed; the suggestions show in the panel.
    act({"type map-search =  Tah"});
    settleWithReplies();
    std::vector<std::string> inputs;
    for (const auto& r : sim().recordedRequests())
        if (r.path == kAutocompletePath) inputs.push_back(r.queryValue("input").value_or("?"));
    // They go out together, so they may arrive in any order.
    std::sort(inputs.begin(), inputs.end());
    EXPECT_EQ(inputs, (std::vector<std::string>{"T", "Ta", "Tah"}));
    EXPECT_TRUE(panelShown(map));
    EXPECT_TRUE(waitForText("Tahrir Square"));

    sim().clearRecordedRequests();
    act({"tap choose-place"});
    settleWithReplies();
    // The map closed and the form took the place's coordinate as it takes a device fix: it looks
    // the place up to fill the address rows.
    EXPECT_EQ(topController(), form);
    ASSERT_EQ(requestsTo(kGeocodePath), 1u);
    EXPECT_EQ(sim().recordedRequests().back().queryValue("latlng"), "30.044420,31.235712");
}

TEST_F(MapScreenTest, SearchNeedsAFixAndNonBlankTextAndCancelHandsNothingBack) {
    device().setCurrentLocation(std::nullopt);
    auto map = openMap();
    ASSERT_TRUE(map);
    // Before any fix: the keyboard closes, the toast asks for location access, nothing is sent.
    act({"type map-search = T"});
    EXPECT_TRUE(waitForText(Localized::getString("need_location_access_message")));
    EXPECT_FALSE(map->textFieldSearchAddress.lock()->isFirstResponder());
    EXPECT_EQ(requestsTo(kAutocompletePath), 0u);

    device().deliver(at(30.0511, 31.2126));
    settleWithReplies();
    EXPECT_NE(rendering().find("map 30.051100,31.212600 zoom 14"), std::string::npos);
    map->textFieldSearchAddress.lock()->setText("");
    act({"type map-search = Z"});
    settleWithReplies();
    EXPECT_EQ(requestsTo(kAutocompletePath), 1u);
    EXPECT_EQ(sim().recordedRequests().back().queryValue("location"), "30.0511,31.2126");
    EXPECT_TRUE(panelShown(map));

    // Blank text empties the suggestions without a request.
    map->textFieldSearchAddress.lock()->setText(" \n ");
    map->textFieldDidChange(nullptr);
    settle();
    EXPECT_TRUE(map->viewModel()->addresses.value().empty());
    EXPECT_FALSE(panelShown(map));
    EXPECT_EQ(requestsTo(kAutocompletePath), 1u);

    act({"tap map-cancel"});
    EXPECT_NE(topController(), map);
    EXPECT_TRUE(handedBack.empty());
}

// The search field's clear button, by finger, in each language the library ships: the
// suggestions go, the panel hides and the field is empty, still edited; nothing more is sent.
TEST_F(MapScreenTest, TheSearchFieldsClearButtonEmptiesTheSuggestionsAndTheField) {
    for (const char* language : {"en-GB", "ar-EG"}) {
        SCOPED_TRACE(language);
        platform::Locale::setPreferredLanguages({language});
        handedBack.clear();
        auto map = openMap();
        ASSERT_TRUE(map);
        EXPECT_TRUE(waitForText(Localized::getString("search_address")));
        act({"type map-search = Tah"});
        settleWithReplies();
        ASSERT_TRUE(waitForText("Tahrir Square"));
        ASSERT_TRUE(panelShown(map));
        auto field = map->textFieldSearchAddress.lock();
        EXPECT_NE(rendering().find("field \"Tah\" (editing) (clear button)"), std::string::npos) << rendering();

        const auto searches = requestsTo(kAutocompletePath);
        act({"clear map-search"});
        settleWithReplies();
        EXPECT_EQ(field->text(), "");
        EXPECT_TRUE(field->isFirstResponder());
        EXPECT_TRUE(map->viewModel()->addresses.value().empty());
        EXPECT_TRUE(map->viewModel()->rowViewModels.value().empty());
        EXPECT_FALSE(panelShown(map));
        EXPECT_EQ(rendering().find("Tahrir Square"), std::string::npos) << rendering();
        EXPECT_NE(rendering().find(Localized::getString("search_address")), std::string::npos) << rendering();
        EXPECT_EQ(requestsTo(kAutocompletePath), searches);
        EXPECT_TRUE(handedBack.empty());
        EXPECT_EQ(topController(), map);
        act({"tap map-cancel"});
        settle();
    }
    platform::Locale::setPreferredLanguages({"en-GB"});
}

TEST_F(MapScreenTest, APlaceThatIsNotFoundKeepsTheMapOpen) {
    auto map = openMap();
    ASSERT_TRUE(map);
    map->viewModel()->getPlaceDataByPlaceID("");
    settleWithReplies();
    EXPECT_EQ(topController(), map);
    EXPECT_TRUE(handedBack.empty());
}

TEST_F(MapScreenTest, TheDeliveryPopUpOffersSavedAddressesAndAnotherLocation) {
    auto map = openMap();
    ASSERT_TRUE(map);
    act({"tap " + Localized::getString("delivery_address")});
    auto popup = popUp();
    ASSERT_TRUE(popup);
    // Opened from the map with no list: only the row for another location.
    EXPECT_TRUE(popup->viewModel()->sectionViewModels.value().at(0)->rowViewModels.empty());
    EXPECT_TRUE(waitForText(Localized::getString("deliver_to_different_location")));
    EXPECT_EQ(popup->viewModel()->currentLatitude, 30.0444196);

    // A saved address picked: marked, the pop-up stays, and the map asks for the device's position again.
    popup->viewModel()->addresses.setValue({saved(1, "One"), saved(2, "Two"), saved(3, "Three")});
    settle();
    device().setCurrentLocation(at(31.2089, 29.9092));
    auto rows = popup->viewModel()->sectionViewModels.value().at(0)->rowViewModels;
    ASSERT_EQ(rows.size(), 3u);
    std::dynamic_pointer_cast<SelectAddressCellViewModel>(rows[1])->selectAddressAction();
    settleWithReplies();
    EXPECT_EQ(topController(), popup);
    std::vector<bool> marks;
    for (const auto& row : popup->viewModel()->sectionViewModels.value().at(0)->rowViewModels)
        marks.push_back(std::dynamic_pointer_cast<SelectAddressCellViewModel>(row)->isSelected());
    EXPECT_EQ(marks, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(map->viewModel()->currentLatitude, 31.2089);
    EXPECT_EQ(map->mapView.lock()->camera().target.longitude, 29.9092);
    EXPECT_TRUE(handedBack.empty());

    // Another location on the map: the pop-up closes and the map stays.
    act({"tap next-action"});
    EXPECT_EQ(topController(), map);

    // The close button closes a new pop-up, again without a result.
    act({"tap " + Localized::getString("delivery_address")});
    ASSERT_TRUE(popUp());
    act({"tap popup-close"});
    EXPECT_EQ(topController(), map);
    EXPECT_TRUE(handedBack.empty());
}
