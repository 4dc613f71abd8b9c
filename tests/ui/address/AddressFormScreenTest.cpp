// The address form against the simulator: adding through the list (saved with the gateway, the
// saved address to the host, the list fetched again), a failed check, the look-up cascade,
// editing with the look-up tree loaded or still loading, the location pre-fill, and the
// anonymous customer's local address.
#include "tests/support/ScreenFixture.hpp"

#include "platform/foundation/Locale.hpp"
#include "platform/inspect/Inspector.hpp"
#include "platform/location/LocationManager.hpp"
#include "platform/maps/MapServices.hpp"
#include "platform/uikit/PickerView.hpp"
#include "sdk/address/AddAddressViewController.hpp"
#include "sdk/address/AddressListViewController.hpp"
#include "sdk/address/MapViewController.hpp"
#include "sdk/address/cells/MapCellViewModel.hpp"
#include "sdk/address/cells/MapTableViewCell.hpp"
#include "sdk/address/cells/DefaultAddressCellViewModel.hpp"
#include "sdk/address/cells/MultipleTextInputCellViewModel.hpp"
#include "sdk/address/cells/RadioButtonCellViewModel.hpp"
#include "sdk/checkout/cells/TextInputCellViewModel.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/Governorate.hpp"
#include "sdk/core/Keys.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/shipping/ShippingInfo.hpp"

#include <nlohmann/json.hpp>

using namespace vorek;
using testsupport::ScreenFixture;

namespace {
const std::string kAddressesPath = "/dodeduvo-api/api/customers/addresses";
const std::string kGeocodePath = "/maps/api/geocode/json";
// The names equal those in the look-up tree, because the pre-fill has to find records by them. The
// three components give governorate, city and area, in that order, and the formatted address gives
// the street.
const char* kCairoPlace = R"({"status": "OK", "results": [{
    "formatted_address": "Makram Ebeid",
    "address_components": [
      {"long_name": "Cairo", "types": ["administrative_area_level_1"]},
      {"long_name": "Nasr City", "types": ["administrative_area_level_2"]},
      {"long_name": "Abbas El Akkad", "types": ["sublocality_level_1"]}]}]})";

// Keeps three states apart in failure messages: no row at all, a row without a value, and a row
// whose value is an empty string, which comes back as "".
std::string value(const std::shared_ptr<TextInputCellViewModel>& row) {
    return row ? row->inputValue.value_or("<none>") : "<no row>";
}
} // namespace

// Most tests open the form from the address list and then work on its controller's rows. The
// choices go through real pickers, while plain text is written straight into the view models.
class AddressFormScreenTest : public ScreenFixture {
protected:
    // Null when the form is not on top, so a test that has just opened or closed a screen can tell
    // from the result.
    std::shared_ptr<AddAddressViewController> form() const {
        return std::dynamic_pointer_cast<AddAddressViewController>(topController());
    }
    /// The options the last picker opened by `pick` offered.
    std::vector<std::string> offered;
    /// Opens a picker row's picker, turns the wheel to the option `text` and closes it.
    void pick(const std::shared_ptr<TextInputCellViewModel>& row, const std::string& text) {
        // Calls the row's callback instead of tapping the row, so a row without a picker fails
        // here and does not crash.
        ASSERT_TRUE(row && row->didSelectPicker);
        row->didSelectPicker();
        settleWithReplies();
        auto wheel = platform::inspect::findOf<platform::PickerView>();
        ASSERT_TRUE(wheel) << rendering();
        const int rows = wheel->numberOfRows(0);
        int found = -1;
        std::string shown;
        // Cleared after the picker is found, so a check on the offered names must follow its own
        // pick: the next one replaces the list.
        offered.clear();
        for (int i = 0; i < rows; ++i) {
            // Rows without a text never match. If two options had the same text, the later one
            // would be taken.
            if (wheel->displayedText(i, 0) == text) found = i;
            shown += "[" + wheel->displayedText(i, 0).value_or("") + "]";
            offered.push_back(wheel->displayedText(i, 0).value_or(""));
        }
        ASSERT_GE(found, 0) << text << " among " << shown;
        // The wheel is turned by row number; the choice reaches the form with the tap that closes
        // the picker.
        wheel->spin(found, 0);
        act({"tap picker-done"});
    }
    // The order is fixed: each choice decides what the next picker offers and empties the rows
    // below it, so filling from the bottom up would lose the values. The building is padded with
    // spaces on purpose, which the saving test relies on.
    void fillLocation(const std::shared_ptr<AddAddressController>& c) {
        pick(c->governorateViewModel, "Cairo");
        pick(c->cityViewModel, "Nasr City");
        pick(c->areaViewModel, "Abbas El Akkad");
        pick(c->streetViewModel, "Makram Ebeid");
        c->buildingFloorApartmentVM->inputValueBuilding = " 12 ";
        c->radioButtonsCellVM->addressType = "home";
    }
    // Counts what has been recorded since the last clearing, so a test that wants just the effect
    // of one action clears the record first or expects the earlier requests too.
    std::size_t requests(const std::string& method) {
        std::size_t n = 0;
        for (const auto& r : sim().recordedRequests()) n += r.method == method && r.path == kAddressesPath;
        return n;
    }
    /// A launch for the simulator's business entity, whose look-up tree the form loads.
    std::shared_ptr<VorekLaunchModel> entityModel(bool registered = true) {
        // The registered flag decides which form the customer gets: 12 rows when registered, 8
        // when not.
        auto model = launchModel(registered);
        model->setBeId(std::string("BE-1001"));
        return model;
    }
    /// Reverse geocoding answered by the simulator with a place in Cairo.
    void geocodeToCairo() {
        // The address, the key and the scripted answer all have to be set before a position is
        // handed to the form, because that is what starts the request.
        platform::MapServices::provideBaseURL(sim().baseURL());
        Keys::setGoogle(gatewaysim::GatewaySimulator::mapsKey());
        sim().script(kGeocodePath, {.body = kCairoPlace});
    }
    // Waits for the list's own request, so its addresses can be read as soon as this returns. The
    // result is null if another screen is on top.
    std::shared_ptr<AddressListViewController> openList() {
        FrameworkHelper::shared()->showController(SDKMode::addressManager, launchParameters(entityModel()));
        settleWithReplies();
        return std::dynamic_pointer_cast<AddressListViewController>(topController());
    }
};

TEST_F(AddressFormScreenTest, AddingThroughTheListSavesAndRefetches) {
    auto list = openList();
    ASSERT_TRUE(list);
    act({"tap address-list-add"});
    // The pickers read the look-up tree that the form asks for as it opens.
    settleWithReplies();
    auto screen = form();
    ASSERT_TRUE(screen);
    EXPECT_NE(rendering().find(Localized::getString("add_address_title")), std::string::npos);
    auto c = screen->controller();
    EXPECT_EQ(c->viewModel->rowViewModels.value().size(), 12u);

    // A failed check: one toast, one host error, nothing sent.
    act({"tap address-form-save"});
    EXPECT_TRUE(waitForText(Localized::getString("emptyGovernorate")));
    // The check stops at the first missing value: the host hears one error although the whole form
    // is empty.
    EXPECT_EQ(callbacks.errors.size(), 1u);
    EXPECT_EQ(requests("POST"), 0u);

    fillLocation(c);
    c->nameViewModel->inputValue = "Mona";
    c->phoneNumberViewModel->inputValue = "01012345678";
    // The host has had successes before this point, so the save is measured as a difference.
    const auto hostBefore = callbacks.successes.size();
    act({"tap address-form-save"});
    settleWithReplies();
    ASSERT_EQ(requests("POST"), 1u);
    nlohmann::json body;
    for (const auto& r : sim().recordedRequests())
        if (r.method == "POST" && r.path == kAddressesPath) body = nlohmann::json::parse(r.body);
    // The records picked on the wheels travel as codes, not as the names shown: "Cairo" goes out
    // as CAI.
    EXPECT_EQ(body["governorate"]["code"], "CAI");
    EXPECT_EQ(body["street"]["code"], "MKE");
    // The form holds "home" in lower case, while the request carries the upper-case code and an id
    // given as a string.
    EXPECT_EQ(body["addressType"]["code"], "HOME");
    EXPECT_EQ(body["addressType"]["id"], "1");
    // A new address has no id yet; an edited one sends its own, as the editing test shows.
    EXPECT_FALSE(body.contains("id"));
    // The building was typed as " 12 ", yet one space stands on each side of it. The Arabic test
    // finds the same single spaces around names without padding, so the typed ones were trimmed
    // before joining.
    EXPECT_NE(body["address"].get<std::string>().find("$#!$ 12 $#!$"), std::string::npos);
    // The saved address goes to the host, the list is fetched again and not sent, the form closes.
    ASSERT_EQ(callbacks.successes.size(), hostBefore + 1);
    EXPECT_TRUE(std::any_cast<std::shared_ptr<AddressList>>(&callbacks.successes.back()));
    // One request came from opening the list and one from the refetch after saving. The second
    // list is not reported, which is why the host count above rises by 1 and not by 2.
    EXPECT_EQ(requests("GET"), 2u);
    EXPECT_EQ(topController(), list);
}

TEST_F(AddressFormScreenTest, TheCascadeEmptiesTheRowsBelowAChoice) {
    openList();
    act({"tap address-list-add"});
    settleWithReplies();
    auto c = form()->controller();
    fillLocation(c);
    EXPECT_EQ(value(c->streetViewModel), "Makram Ebeid");
    // The row holds the look-up record itself next to the text, and saving and the next picker
    // depend on that record.
    EXPECT_TRUE(lookUpRecord<Street>(c->streetViewModel->inputCode));

    // A change in the middle of the chain: the governorate above stays, and area and street below
    // are emptied.
    pick(c->cityViewModel, "Heliopolis");
    EXPECT_EQ(value(c->governorateViewModel), "Cairo");
    EXPECT_EQ(value(c->cityViewModel), "Heliopolis");
    EXPECT_EQ(value(c->areaViewModel), "<none>");
    EXPECT_EQ(value(c->streetViewModel), "<none>");
    // The record has to go along with the text, or the row would look empty and still hold an area
    // of the old city.
    EXPECT_FALSE(c->areaViewModel->inputCode.has_value());

    // An area without streets: the street picker says so instead of opening.
    pick(c->cityViewModel, "Nasr City");
    pick(c->areaViewModel, "Zahraa");
    // Calls the callback directly because pick() insists on an open wheel, and here none is
    // expected.
    c->streetViewModel->didSelectPicker();
    EXPECT_TRUE(waitForText("No streets are available for selected area"));

    // A city picker before any governorate opens nothing.
    pick(c->governorateViewModel, "Giza");
    // A new governorate empties the city as well, although a city had been chosen under the old
    // one.
    EXPECT_EQ(value(c->cityViewModel), "<none>");
    const auto rows = c->viewModel->rowViewModels.value();
    // The choices changed the values inside the rows, not the rows: the form still lists the same
    // objects that the controller fills.
    EXPECT_EQ(rows[1], c->governorateViewModel);
    EXPECT_EQ(rows[2], c->cityViewModel);
}

// An Arabic customer: the platform picks the Arabic texts and the run's language the Arabic
// names. Every picker offers the look-ups' primary-language names, each choice opens the next
// level (found through the record its row holds) and its row shows the Arabic name; the address
// saves with the chosen records, and editing it finds them again by their Arabic names.
TEST_F(AddressFormScreenTest, InArabicThePickersOfferPrimaryNamesAndTheRowsShowArabicOnes) {
    // Two settings are needed: this one selects the platform's texts, and appLanguage below sets
    // the language of the run. Both come before the launcher call that reads them.
    platform::Locale::setPreferredLanguages({"ar-EG"});
    auto parameters = launchParameters(entityModel());
    parameters.appLanguage = "ar-eg";
    FrameworkHelper::shared()->showController(SDKMode::addressManager, parameters);
    settleWithReplies();
    act({"tap address-list-add"});
    settleWithReplies();
    ASSERT_TRUE(form());
    auto c = form()->controller();
    using Names = std::vector<std::string>;
    pick(c->governorateViewModel, "Cairo");
    EXPECT_EQ(offered, (Names{"Cairo", "Giza"}));
    pick(c->cityViewModel, "Heliopolis");
    EXPECT_EQ(offered, (Names{"Nasr City", "Heliopolis"}));
    pick(c->areaViewModel, "Korba");
    // The wheel was turned to "Korba" but the row shows the Arabic name, so the next level cannot
    // be found by comparing the row's text with the names offered.
    EXPECT_EQ(value(c->areaViewModel), "الكوربة");
    pick(c->cityViewModel, "Nasr City");  // a new city still empties the rows below it
    EXPECT_EQ(value(c->areaViewModel), "<none>");
    pick(c->areaViewModel, "Abbas El Akkad");
    // These are the areas of Nasr City again, so the picker followed the new city and not
    // Heliopolis, which was chosen before.
    EXPECT_EQ(offered, (Names{"Abbas El Akkad", "Zahraa"}));
    pick(c->streetViewModel, "Makram Ebeid");
    EXPECT_EQ(offered, (Names{"Makram Ebeid", "El Tayaran"}));
    EXPECT_EQ(value(c->governorateViewModel), "القاهرة");
    EXPECT_EQ(value(c->cityViewModel), "مدينة نصر");
    EXPECT_EQ(value(c->areaViewModel), "عباس العقاد");
    EXPECT_EQ(value(c->streetViewModel), "مكرم عبيد");
    c->buildingFloorApartmentVM->inputValueBuilding = "27";
    c->radioButtonsCellVM->addressType = "home";
    c->nameViewModel->inputValue = "منى";
    c->phoneNumberViewModel->inputValue = "01012345678";
    act({"tap address-form-save"});
    settleWithReplies();
    nlohmann::json body;
    for (const auto& r : sim().recordedRequests())
        if (r.method == "POST" && r.path == kAddressesPath) body = nlohmann::json::parse(r.body);
    ASSERT_TRUE(body.is_object()) << rendering();
    // The whole object is compared, so id and code are all that is sent and neither name goes
    // along. The ids are strings here.
    EXPECT_EQ(body["governorate"], (nlohmann::json{{"id", "1"}, {"code", "CAI"}}));
    EXPECT_EQ(body["city"], (nlohmann::json{{"id", "11"}, {"code", "NSR"}}));
    EXPECT_EQ(body["area"], (nlohmann::json{{"id", "111"}, {"code", "ABK"}}));
    EXPECT_EQ(body["street"], (nlohmann::json{{"id", "1111"}, {"code", "MKE"}}));
    // Searching backwards from position 0 is a test for the beginning: the result is 0 just when
    // the address starts with this text, which holds the Arabic names shown in the rows.
    EXPECT_EQ(body["address"].get<std::string>().rfind("القاهرة $#!$ مدينة نصر $#!$", 0), 0u) << body["address"];

    auto list = std::dynamic_pointer_cast<AddressListViewController>(topController());
    ASSERT_TRUE(list && !list->viewModel()->addresses.value().empty());
    // Reads the list as fetched again after the save and opens its first address for editing.
    list->editAddress(list->viewModel()->addresses.value()[0]);
    settleWithReplies();
    ASSERT_TRUE(form());
    // The variable still pointed to the controller of the closed form, so it has to be taken again
    // from the new one.
    c = form()->controller();
    EXPECT_EQ(value(c->cityViewModel), "مدينة نصر");
    EXPECT_EQ(value(c->streetViewModel), "مكرم عبيد");
    EXPECT_TRUE(lookUpRecord<Street>(c->streetViewModel->inputCode));
}

TEST_F(AddressFormScreenTest, EditingChoosesTheSavedLookupsAlsoWhenTheTreeArrivesLater) {
    // The same checks run twice: first with the look-ups still to come when the form opens, then
    // with the tree left as it is.
    for (const bool warm : {false, true}) {
        SCOPED_TRACE(warm ? "tree loaded" : "tree loading");
        auto list = openList();
        ASSERT_TRUE(list);
        // Empties the shared tree after the list has opened and before the form does, so the form
        // starts without look-ups and must choose the saved ones when they arrive.
        if (!warm) ShippingInfo::shared()->setGovernorate(std::nullopt);
        ASSERT_FALSE(list->viewModel()->addresses.value().empty());
        auto saved = list->viewModel()->addresses.value()[0];
        list->editAddress(saved);
        settleWithReplies();
        auto screen = form();
        ASSERT_TRUE(screen);
        auto c = screen->controller();
        EXPECT_NE(rendering().find(Localized::getString("edit_address")), std::string::npos);
        EXPECT_EQ(value(c->governorateViewModel), "Cairo");
        // A matching text would not prove enough, since it can be copied from the saved address;
        // the record shows that the name was found in the tree.
        EXPECT_TRUE(lookUpRecord<Governorate>(c->governorateViewModel->inputCode));
        EXPECT_EQ(value(c->streetViewModel), "Makram Ebeid");
        EXPECT_TRUE(lookUpRecord<Street>(c->streetViewModel->inputCode));
        // The saved text is split at its separators and the part is shown with the spaces that
        // stood around it.
        EXPECT_EQ(c->buildingFloorApartmentVM->inputValueBuilding, " 12 ");
        EXPECT_TRUE(c->defaultAddressVM->isDefaultAddress);

        act({"tap address-form-save"});
        settleWithReplies();
        // Left empty until a PUT to the address path is seen, so a save sent as a POST fails the
        // check below.
        std::optional<std::string> putBody;
        for (const auto& r : sim().recordedRequests())
            if (r.method == "PUT" && r.path == kAddressesPath) putBody = r.body;
        ASSERT_TRUE(putBody);
        EXPECT_EQ(nlohmann::json::parse(*putBody)["id"], 501);
        act({"tap address-list-back"});
        settleWithReplies();
        // Clears the record for the second pass, which would otherwise find the first pass's PUT
        // and succeed without sending one.
        sim().clearRecordedRequests();
    }
}

namespace {
/// The device's fix is in Nasr City, and the maps service places it at Makram Ebeid.
void placeTheDeviceInNasrCity(gatewaysim::GatewaySimulator& simulator) {
    // Everything is prepared before the form opens: where to ask, what the place lookup answers,
    // and then the permission and position that the locate button will get.
    platform::MapServices::provideBaseURL(simulator.baseURL());
    Keys::setGoogle(gatewaysim::GatewaySimulator::mapsKey());
    simulator.script("/maps/api/geocode/json", {.body = R"({"status": "OK", "results": [{
        "formatted_address": "Makram Ebeid",
        "address_components": [
          {"long_name": "Cairo", "types": ["administrative_area_level_1"]},
          {"long_name": "Nasr City", "types": ["administrative_area_level_2"]},
          {"long_name": "Abbas El Akkad", "types": ["sublocality_level_1"]}]}]})"});
    auto& device = platform::LocationSource::shared();
    device.setPermissionAnswer(platform::AuthorizationStatus::authorizedWhenInUse);
    device.setCurrentLocation(platform::Location{{30.0561, 31.3301}});
}
} // namespace

TEST_F(AddressFormScreenTest, AFixPrefillsTheAddressFromTheGeocodedPlace) {
    placeTheDeviceInNasrCity(sim());

    openList();
    // Locate is tapped in the same step that opens the form, without waiting for the look-ups
    // first.
    act({"tap address-list-add", "tap address-form-locate"});
    settleWithReplies();
    auto c = form()->controller();
    EXPECT_EQ(value(c->governorateViewModel), "Cairo");
    EXPECT_EQ(value(c->cityViewModel), "Nasr City");
    EXPECT_EQ(value(c->areaViewModel), "Abbas El Akkad");
    EXPECT_EQ(value(c->streetViewModel), "Makram Ebeid");
    // The street comes from the place's formatted address, and it is also found as a record, so
    // the pre-filled form can be saved like one filled by hand.
    EXPECT_TRUE(lookUpRecord<Street>(c->streetViewModel->inputCode));
}

TEST_F(AddressFormScreenTest, AFixAnsweredBeforeTheLookUpsPrefillsOnceTheyArrive) {
    placeTheDeviceInNasrCity(sim());
    // The look-up tree answers well after the place does.
    sim().script("dodeduvo-api/api/lookups/govs", {.body = R"([{"code": "CAI", "id": 1, "namePrimaryLang": "Cairo",
        "cityDataModels": [{"code": "NSR", "id": 11, "namePrimaryLang": "Nasr City",
          "areaDataModels": [{"code": "ABK", "id": 111, "namePrimaryLang": "Abbas El Akkad",
            "streetDataModels": [{"code": "MKE", "id": 1111, "namePrimaryLang": "Makram Ebeid"}]}]}]}])",
                                                   .delaySeconds = 0.3});

    openList();
    // With the look-ups held back by 0.3 seconds, the place is known before there is a tree to
    // find it in.
    act({"tap address-list-add", "tap address-form-locate"});
    settleWithReplies();
    auto c = form()->controller();
    // The form has to keep the place until the tree comes and then go down all four levels;
    // dropping it at the first failed match would leave these rows empty.
    EXPECT_EQ(value(c->governorateViewModel), "Cairo");
    EXPECT_EQ(value(c->cityViewModel), "Nasr City");
    EXPECT_EQ(value(c->areaViewModel), "Abbas El Akkad");
    EXPECT_EQ(value(c->streetViewModel), "Makram Ebeid");
}

TEST_F(AddressFormScreenTest, ALocationFailureShowsThePermissionAlert) {
    auto& device = platform::LocationSource::shared();
    // Permission is granted and no position is set, so the failure sent after the tap is what the
    // form reacts to.
    device.setPermissionAnswer(platform::AuthorizationStatus::authorizedWhenInUse);
    openList();
    act({"tap address-list-add", "tap address-form-locate"});
    device.fail({platform::LocationError::Code::network, "offline"});
    EXPECT_TRUE(waitForText(Localized::getString("need_location_access_message")));
    // The alert's title is checked along with its message, and both speak of permission although
    // the failure was a network one.
    EXPECT_NE(rendering().find(Localized::getString("Location Permissions Denied")), std::string::npos);
}

TEST_F(AddressFormScreenTest, AnAnonymousCustomersAddressGoesToTheHostWithoutARequest) {
    // Opens the form directly in its own mode and for an unregistered customer, without a list
    // behind it.
    FrameworkHelper::shared()->showController(SDKMode::addAddress, launchParameters(entityModel(false)));
    settleWithReplies();
    auto screen = form();
    ASSERT_TRUE(screen);
    EXPECT_NE(rendering().find(Localized::getString("submitButton")), std::string::npos);
    auto c = screen->controller();
    // Four rows fewer than for a registered customer. No name or phone is filled in below, and the
    // save still goes through.
    EXPECT_EQ(c->viewModel->rowViewModels.value().size(), 8u);
    fillLocation(c);
    bool called = false;
    // The form's own callback must stay silent here; the address goes out through the host
    // callbacks.
    screen->callback = [&](auto) { called = true; };
    sim().clearRecordedRequests();
    act({"tap address-form-save"});
    settleWithReplies();
    EXPECT_EQ(requests("POST"), 0u);
    EXPECT_FALSE(called);
    std::vector<std::shared_ptr<AddressList>> sent;
    // The successes may hold values of other types, so just the addresses are collected before
    // counting.
    for (const auto& v : callbacks.successes)
        if (auto a = std::any_cast<std::shared_ptr<AddressList>>(&v)) sent.push_back(*a);
    ASSERT_EQ(sent.size(), 1u);
    // No server gave this address an id, so it carries -100, which the test expects as the mark of
    // a local one.
    EXPECT_EQ(sent[0]->id, -100);
    EXPECT_NE(topController(), screen);
}

TEST_F(AddressFormScreenTest, AMapRowInTheFormIsCentredOnItsPlaceAndFollowsALocation) {
    geocodeToCairo();
    openList();
    act({"tap address-list-add"});
    settleWithReplies();
    auto screen = form();
    ASSERT_TRUE(screen);
    auto c = screen->controller();
    // No layout lists the map row; a form that does shows it like this.
    auto rows = c->viewModel->rowViewModels.value();
    // Placed first so that the map is row 0 of section 0, where the lookups below expect it. The
    // changed list has to be set again because the local one is a copy.
    rows.insert(rows.begin(), c->mapViewModel);
    c->viewModel->rowViewModels.setValue(rows);
    settle();
    auto table = screen->tableView.lock();
    // Asks the table anew each time, because a changed row list can put another cell in this
    // place.
    auto mapCell = [&] { return std::dynamic_pointer_cast<MapTableViewCell>(table->cellForRow({0, 0})); };
    ASSERT_TRUE(mapCell());
    EXPECT_EQ(table->rectForRow({0, 0}).size.height, 200);
    auto map = mapCell()->mapView.lock();
    // Before any position is known the map is centred on 0, 0, with the same zoom of 14 that it
    // has later.
    EXPECT_EQ(map->camera(), platform::CameraPosition::camera(0.0, 0.0, 14.0f));
    EXPECT_TRUE(map->myLocationEnabled);
    EXPECT_FALSE(map->settings.compassButton);
    EXPECT_TRUE(map->mapStyle);

    // A place picked on the map arrives like a fix: a new map row, centred there, that still refines.
    c->locationViewModel()->location.onNext(LocationModel{30.0, 31.0});
    settleWithReplies();
    ASSERT_TRUE(mapCell());
    // The controller's map row was replaced, so this compares the cell with the new one; a cell
    // still bound to the old row would not follow later changes.
    EXPECT_EQ(mapCell()->viewModel, c->mapViewModel);
    EXPECT_EQ(mapCell()->mapView.lock()->camera(), platform::CameraPosition::camera(30.0, 31.0, 14.0f));
    // The picked position also reaches the data to be saved, not just the map.
    EXPECT_EQ(c->formInput(-1).latitude, 30.0);
    // The new row must have been given its refine callback again, or this tap would open nothing.
    act({"tap refine-location"});
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<MapViewController>(topController())) << rendering();
}

TEST_F(AddressFormScreenTest, AGeocodingAnswerAfterTheFormClosedReachesNoFreedForm) {
    geocodeToCairo();
    openList();
    act({"tap address-list-add"});
    settleWithReplies();
    auto screen = form();
    ASSERT_TRUE(screen);
    // Weak references watch the form and its controller without keeping them alive, so the test
    // can prove that both are gone.
    std::weak_ptr<AddAddressViewController> closedForm = screen;
    std::weak_ptr<AddAddressController> closedBuilder = screen->controller();
    // What the late answer could still reach: the location view model and the form's rows.
    auto location = screen->controller()->locationViewModel();
    auto rows = screen->controller()->viewModel;
    // Starts the request while the form is still open; its answer is left to arrive after the form
    // has closed.
    screen->controller()->updatePlaceDetail(30.0561, 31.3301);
    // The test's own strong reference must go first, or the form would outlive the closing and the
    // checks below would fail.
    screen.reset();
    act({"tap address-form-back"});
    settle();
    // Checked before the replies are awaited, so the late answer really meets a form that no
    // longer exists.
    ASSERT_TRUE(closedForm.expired());
    ASSERT_TRUE(closedBuilder.expired());

    settleWithReplies();
    std::size_t asked = 0;
    for (const auto& r : sim().recordedRequests()) asked += r.path == kGeocodePath;
    // Proves that the place was asked for once; without a request the rest of the test would show
    // nothing.
    EXPECT_EQ(asked, 1u);
    for (const auto& row : rows->rowViewModels.value()) {
        auto field = std::dynamic_pointer_cast<TextInputCellViewModel>(row);
        // Rows that are not text fields count as empty here. No text row may have received the
        // governorate from the late answer.
        EXPECT_NE(field ? field->inputValue.value_or("") : "", "Cairo");
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<AddressListViewController>(topController()));
}
