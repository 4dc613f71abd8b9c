// The address chooser against the simulator, opened by the mode launcher: the first list to the
// host, couriers for the chosen address (none, one with one option, several through the two
// pickers), Done handing address and courier to the checkout, and the host hand-back mode.
#include "tests/support/ScreenFixture.hpp"
#include "tests/support/SceneOverride.hpp"

#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/PickerView.hpp"
#include "sdk/address/NearbyAddressViewController.hpp"
#include "sdk/address/cells/NearbyAddressCellViewModel.hpp"
#include "sdk/checkout/PaymentDetailsViewController.hpp"
#include "sdk/checkout/PaymentDetailsViewModel.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/ViewControllerIdentifier.hpp"

using namespace vorek;
using testsupport::ScreenFixture;

namespace {
const std::string kAddressesPath = "/dodeduvo-api/api/customers/addresses";
// The hand-back test compares this whole string with each recorded request's path, so the trailing
// slash counts.
const std::string kCouriersPath = "/dodeduvo-api/api/couriers/";

/// The checkout as the chooser opens it, without loading anything of its own.
class HandedCheckout : public PaymentDetailsViewController {
public:
    // Goes straight to the base class and skips PaymentDetailsViewController's own loading, so the
    // address and courier the tests read are the ones the chooser set.
    void viewDidLoad() override { BaseViewController::viewDidLoad(); }
};
} // namespace


// The tests open the chooser in a mode, choose a row through its view model, turn the pickers
// through the inspector and then look at which controller is on top.
class AddressChooserScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Has to be registered before a test taps Done with an address chosen: checkout() casts to
        // HandedCheckout, so with the ordinary scene it would return null even with a checkout on
        // screen.
        testsupport::provideScene<HandedCheckout>(StoryBoard::merchant, ViewControllerIdentifier::paymentDetails);
    }
    // Returns null when something other than the chooser ends up on top, so callers assert the
    // result before they use it.
    std::shared_ptr<NearbyAddressViewController> open(SDKMode mode) {
        // A merchant that delivers: the courier search is made for that service.
        auto model = launchModel();
        model->merchant()->setServiceType(std::string("DELIVERY"));
        FrameworkHelper::shared()->showController(mode, launchParameters(model));
        settleWithReplies();
        return std::dynamic_pointer_cast<NearbyAddressViewController>(topController());
    }
    // Calls the row's view model instead of tapping the card. A failed ASSERT leaves this helper
    // but not the calling test, which then runs on with nothing chosen.
    void choose(const std::shared_ptr<NearbyAddressViewController>& screen, std::size_t row) {
        auto sections = screen->viewModel()->sectionViewModels.value();
        ASSERT_EQ(sections.size(), 2u);
        ASSERT_LT(row, sections[0]->rowViewModels.size());
        auto cell = std::dynamic_pointer_cast<NearbyAddressCellViewModel>(sections[0]->rowViewModels[row]);
        ASSERT_TRUE(cell);
        cell->addressSelectionTapped();
        settleWithReplies();
    }
    // An empty result stands for no picker on screen as well as for a picker without rows; the
    // tests use it to show that nothing was asked.
    std::vector<std::string> wheelOptions() const {
        std::vector<std::string> out;
        if (auto wheel = platform::inspect::findOf<platform::PickerView>())
            for (int i = 0; i < wheel->numberOfRows(0); ++i) out.push_back(wheel->displayedText(i, 0).value_or(""));
        return out;
    }
    void pickOption(const std::string& text) {
        auto options = wheelOptions();
        auto found = std::find(options.begin(), options.end(), text);
        ASSERT_NE(found, options.end()) << text;
        // The wheel is turned by position, so the distance from the first option is the row: "Nile
        // Post" in {"Swift Express", "Nile Post"} gives 1.
        platform::inspect::findOf<platform::PickerView>()->spin(static_cast<int>(found - options.begin()), 0);
        act({"tap Done"});
    }
    std::shared_ptr<HandedCheckout> checkout() const { return std::dynamic_pointer_cast<HandedCheckout>(topController()); }
};

TEST_F(AddressChooserScreenTest, SeveralCouriersGoThroughTwoPickersToTheCheckout) {
    auto screen = open(SDKMode::addressShipping);
    ASSERT_TRUE(screen);
    // Opening alone has already told the host once, with the address list; the pointer form of
    // any_cast below gives null if the value has another type.
    ASSERT_EQ(callbacks.successes.size(), 1u);
    EXPECT_TRUE(std::any_cast<NearbyAddressesViewModel::Addresses>(&callbacks.successes[0]));

    // Done before a choice.
    act({"tap address-chooser-done"});
    EXPECT_TRUE(waitForText(Localized::getString("emptyAddress")));
    EXPECT_FALSE(checkout());

    choose(screen, 0);
    EXPECT_EQ(wheelOptions(), (std::vector<std::string>{"Swift Express", "Nile Post"}));
    pickOption("Swift Express");
    // The second picker belongs to the courier just picked, and its texts join the option's name
    // and its fee with one decimal.
    EXPECT_EQ(wheelOptions(), (std::vector<std::string>{"Same day - 45.0 EGP", "Next day - 25.0 EGP"}));
    pickOption("Next day - 25.0 EGP");
    auto courier = screen->viewModel()->selectedCourier;
    ASSERT_TRUE(courier);
    EXPECT_EQ(courier->code, "SWIFT");
    ASSERT_TRUE(courier->deliveryDataModelObjects);
    // Two options were offered, but the chosen courier keeps just the picked one, so the checkout
    // gets no choice left to make.
    ASSERT_EQ(courier->deliveryDataModelObjects->size(), 1u);
    EXPECT_EQ(courier->deliveryDataModelObjects->front()->name, "Next day");

    act({"tap address-chooser-done"});
    auto handed = checkout();
    ASSERT_TRUE(handed);
    EXPECT_EQ(screen->presentedViewController(), handed);
    // Compares pointers: the checkout holds the same address object as the chooser, not an equal
    // copy. The courier below is checked the same way.
    EXPECT_EQ(handed->viewModel()->address, screen->viewModel()->selectedAddress);
    EXPECT_EQ(handed->viewModel()->courier, courier);
    EXPECT_EQ(handed->viewModel()->controllerType, ControllerType::paymentWithAddress);

    // Back from the checkout: the chooser comes into view again and drops the courier, not the address.
    auto address = screen->viewModel()->selectedAddress;
    // Closing the checkout brings the chooser back, and that return is what clears the courier.
    // The address was saved in a local first to show that it is still the same object.
    handed->dismiss(true);
    settleWithReplies();
    EXPECT_FALSE(checkout());
    EXPECT_FALSE(screen->viewModel()->selectedCourier);
    EXPECT_EQ(screen->viewModel()->selectedAddress, address);
    // Done asks for the courier as the first time did; the checkout opens with the new choice.
    act({"tap address-chooser-done"});
    settleWithReplies();
    EXPECT_FALSE(checkout());
    EXPECT_EQ(wheelOptions(), (std::vector<std::string>{"Swift Express", "Nile Post"}));
    pickOption("Nile Post");
    // The courier alone is not enough; the checkout waits until a delivery option is picked as
    // well.
    EXPECT_FALSE(checkout());
    pickOption("Standard - 30.0 EGP");
    settle();
    // Done is not tapped again here. The tap made before the pickers opened is carried through,
    // and the last pick opens the checkout.
    ASSERT_TRUE(checkout());
    EXPECT_EQ(screen->presentedViewController(), checkout());
    ASSERT_TRUE(checkout()->viewModel()->courier);
    EXPECT_EQ(checkout()->viewModel()->courier->code, "NILE");
    EXPECT_EQ(checkout()->viewModel()->courier, screen->viewModel()->selectedCourier);
}

TEST_F(AddressChooserScreenTest, OneCourierWithOneOptionIsTakenAndNoneLeavesNoCourier) {
    // Scripted before the chooser opens, so the search made on choosing an address finds one
    // courier with one option and there is nothing to ask.
    sim().script(kCouriersPath, {.body = R"([{"code": "NILE", "name": "Nile Post",
        "deliveryDataModel": [{"name": "Standard", "shippingFees": 30.0}]}])"});
    auto screen = open(SDKMode::addressShipping);
    ASSERT_TRUE(screen);
    choose(screen, 0);
    EXPECT_TRUE(wheelOptions().empty());
    ASSERT_TRUE(screen->viewModel()->selectedCourier);
    EXPECT_EQ(screen->viewModel()->selectedCourier->code, "NILE");

    // Choosing again with no courier found drops the earlier courier.
    sim().script(kCouriersPath, {.body = "[]"});
    choose(screen, 0);
    EXPECT_TRUE(wheelOptions().empty());
    EXPECT_FALSE(screen->viewModel()->selectedCourier);
    // An empty courier list must end the loading state too, not just a list with something in it.
    EXPECT_FALSE(screen->viewModel()->isLoading.value());
    act({"tap address-chooser-done"});
    ASSERT_TRUE(checkout());
    // A search that found nobody does not hold Done back: the checkout opens with the address and
    // a null courier.
    EXPECT_FALSE(checkout()->viewModel()->courier);
}

TEST_F(AddressChooserScreenTest, TheCallBackModeHandsTheAddressToTheHost) {
    auto screen = open(SDKMode::selectAddress);
    ASSERT_TRUE(screen);
    EXPECT_NE(rendering().find("Continue"), std::string::npos);
    // Forgets the requests made while opening, so the loop below sees just those that the choice
    // caused.
    sim().clearRecordedRequests();
    choose(screen, 0);
    for (const auto& r : sim().recordedRequests()) EXPECT_NE(r.path, kCouriersPath);
    act({"tap address-chooser-done"});
    // The first success is the list sent on opening and the second is the chosen address, hence
    // index 1 below.
    ASSERT_EQ(callbacks.successes.size(), 2u);
    auto address = std::any_cast<std::shared_ptr<AddressList>>(&callbacks.successes[1]);
    ASSERT_TRUE(address);
    EXPECT_EQ((*address)->id, 501);
    // Handing the address over also takes the chooser off the top.
    EXPECT_NE(topController(), screen);
}

TEST_F(AddressChooserScreenTest, LocationGrantedIsKeptAndAFailureShowsTheAlert) {
    auto& device = platform::LocationSource::shared();
    // The answer and the position are set before the chooser opens, because it asks for the
    // location while opening.
    device.setPermissionAnswer(platform::AuthorizationStatus::authorizedAlways);
    device.setCurrentLocation(platform::Location{{30.05, 31.33}});
    auto screen = open(SDKMode::addressShipping);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->viewModel()->location);
    EXPECT_EQ(*screen->viewModel()->location, (LocationModel{30.05, 31.33}));

    // Denied: nothing is kept and nothing is said.
    act({"tap address-chooser-back"});
    device.setAuthorizationStatus(platform::AuthorizationStatus::denied);
    auto denied = open(SDKMode::selectAddress);
    ASSERT_TRUE(denied);
    // Being denied is not treated as a failure: the chooser still opens, without a location, and
    // the alert text that the last part waits for must be absent.
    EXPECT_FALSE(denied->viewModel()->location);
    EXPECT_EQ(rendering().find(Localized::getString("need_location_access_message")), std::string::npos);

    // A failure of the location service, whatever it is, shows the permission alert.
    act({"tap address-chooser-back"});
    device.setAuthorizationStatus(platform::AuthorizationStatus::authorizedAlways);
    // With no position to deliver, the failure sent below is the one answer this opening gets.
    device.setCurrentLocation(std::nullopt);
    ASSERT_TRUE(open(SDKMode::selectAddress));
    // A network error is used on purpose: the alert speaks of permission although permission was
    // granted.
    device.fail({platform::LocationError::Code::network, "offline"});
    EXPECT_TRUE(waitForText(Localized::getString("need_location_access_message")));
}
