// Device location and reverse geocoding for the address screens: one fix per request, the
// permission paths, the last fix kept in the user defaults, and the geocoding reply as read.
#include "../../support/SimulatorFixture.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/rx/DisposeBag.hpp"
#include "platform/maps/MapServices.hpp"
#include "sdk/address/FetchLocationViewModel.hpp"
#include "sdk/core/Keys.hpp"
#include "sdk/core/Localized.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using platform::AuthorizationStatus;
using platform::LocationSource;
using platform::MainQueue;
using vorek::FetchLocationViewModel;
using vorek::LocationModel;
using vorek::PlacesModel;

namespace {

platform::Location at(double latitude, double longitude) {
    platform::Location location;
    location.coordinate = {latitude, longitude};
    return location;
}

// Collects what one view model publishes, in order of arrival. Both callbacks hold this, so a
// Recorder must not be copied or moved once built: the callbacks would go on writing to the old
// object. The model is created by its member initialiser, before the constructor body subscribes
// to it.
struct Recorder {
    std::shared_ptr<FetchLocationViewModel> model = std::make_shared<FetchLocationViewModel>();
    std::vector<LocationModel> fixes;
    std::vector<std::string> errors;
    platform::DisposeBag bag;
    Recorder() {
        model->location.subscribe([this](const LocationModel& fix) { fixes.push_back(fix); }) | bag;
        // No text may arrive merely on subscribing: the tests expect an empty list until a failure
        // is delivered.
        model->error.addObserver(false, [this](const std::string& text) { errors.push_back(text); });
    }
};

} // namespace

TEST(FetchLocationViewModelTest, AskedPermissionGrantedGivesOneFixStoredInTheDefaults) {
    auto& device = LocationSource::shared();
    // The answer and the position are set before the request, because the request itself asks for
    // permission and then looks for a fix.
    device.setPermissionAnswer(AuthorizationStatus::authorizedAlways);
    device.setCurrentLocation(at(30.0444196, 31.2357116));
    auto& defaults = platform::UserDefaults::standard();
    // Shows that the values read further down come from this fix. A latitude left in the defaults
    // by earlier code would fail the test here.
    EXPECT_FALSE(defaults.object("latitude"));

    Recorder r;
    r.model->getUserCurrentLocation();
    MainQueue::shared().drain();
    EXPECT_EQ(device.authorizationRequests(), std::vector<std::string>{"always"});
    ASSERT_EQ(r.fixes.size(), 1u);
    EXPECT_EQ(r.fixes[0], (LocationModel{30.0444196, 31.2357116}));
    // The manager stops after the first fix, which is why the position delivered below reaches
    // nobody until the next request.
    EXPECT_FALSE(r.model->locationManager()->isUpdatingLocation());
    EXPECT_EQ(defaults.object("latitude"), platform::Json(30.0444196));
    EXPECT_EQ(defaults.object("longitude"), platform::Json(31.2357116));

    // A later fix needs a new request.
    device.deliver(at(30.05, 31.2));
    // Draining before the count gives an unwanted second fix the chance to show up.
    MainQueue::shared().drain();
    EXPECT_EQ(r.fixes.size(), 1u);
    r.model->getUserCurrentLocation();
    MainQueue::shared().drain();
    EXPECT_EQ(r.fixes.size(), 2u);
    EXPECT_TRUE(r.errors.empty());
}

TEST(FetchLocationViewModelTest, DeniedOrServicesOffPublishNothingAndFailuresSetTheText) {
    auto& device = LocationSource::shared();
    // A position is available throughout the denied case, so the empty list comes from the refusal
    // and not from a lack of a fix. The refusal is also silent: no error text is set.
    device.setCurrentLocation(at(30.0, 31.0));
    device.setPermissionAnswer(AuthorizationStatus::denied);
    Recorder r;
    r.model->getUserCurrentLocation();
    MainQueue::shared().drain();
    EXPECT_TRUE(r.fixes.empty());
    EXPECT_TRUE(r.errors.empty());

    device.setServicesEnabled(false);
    // Permission is already granted here, so only the switched-off location services can hold the
    // fix back.
    device.setAuthorizationStatus(AuthorizationStatus::authorizedAlways);
    Recorder off;
    off.model->getUserCurrentLocation();
    MainQueue::shared().drain();
    EXPECT_TRUE(off.fixes.empty());
    // Covers both cases above: neither the refusal nor the disabled services wrote a latitude.
    EXPECT_TRUE(platform::UserDefaults::standard().object("latitude") == std::nullopt);

    // Any failure, also one that is not about permission, gives the permission text, each time.
    device.setServicesEnabled(true);
    // With no position to give, the request produces no fix of its own, and the two failures below
    // are delivered by hand.
    device.setCurrentLocation(std::nullopt);
    Recorder failing;
    failing.model->getUserCurrentLocation();
    MainQueue::shared().drain();
    device.fail({platform::LocationError::Code::network, "offline"});
    MainQueue::shared().drain();
    device.fail({platform::LocationError::Code::locationUnknown, "unknown"});
    MainQueue::shared().drain();
    // Two failures with different codes give the same text twice. An observer told only of changed
    // values would record it once and fail here.
    EXPECT_EQ(failing.errors, (std::vector<std::string>(2, vorek::Localized::getString("Location Permissions Denied"))));
}

TEST(FetchLocationViewModelTest, ReadsTheFirstGeocodingResultOnly) {
    FetchLocationViewModel model;
    // Uses the overload that reads an already parsed reply, so no request or queue is involved.
    // The parsed value lives in the lambda for the length of the call.
    auto read = [&](const char* reply) {
        auto json = platform::Json::parse(reply);
        return model.getPlaceDetail(&json);
    };
    struct Case {
        const char* reply;
        PlacesModel expected;
    };
    // The first three replies hold no usable result and give an empty model. In the fifth, one
    // component with two types fills both city and area, and of two countries the later one, B,
    // wins. In the last, a missing or null long_name gives an empty text, the stray string is
    // skipped, the numeric formatted_address sets no street, and the second result is ignored
    // although it has a city.
    const Case cases[] = {
        {R"({"results": [], "status": "ZERO_RESULTS"})", {}},
        {R"({"status": "REQUEST_DENIED"})", {}},
        {R"([1, 2])", {}},
        {R"({"results": [{"address_components": [
              {"long_name": "Cairo Governorate", "types": ["administrative_area_level_1", "political"]},
              {"long_name": "Egypt", "types": ["country", "political"]}]}]})",
         {.country = "Egypt", .state = "Cairo Governorate"}},
        {R"({"results": [{"address_components": [
              {"long_name": "Zamalek", "types": ["administrative_area_level_2", "sublocality_level_1"]},
              {"long_name": "A", "types": ["country"]}, {"long_name": "B", "types": ["country"]}],
              "formatted_address": "Line"}]})",
         {.country = "B", .city = "Zamalek", .area = "Zamalek", .street = "Line"}},
        {R"({"results": [{"address_components": [{"types": ["country"]}, "odd", {"long_name": null, "types": ["administrative_area_level_1"]}],
              "formatted_address": 7},
             {"address_components": [{"long_name": "Later", "types": ["administrative_area_level_2"]}], "formatted_address": "Later"}]})",
         {.country = "", .state = ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(read(c.reply), c.expected) << c.reply;
}

namespace {
class GeocodingTest : public testsupport::SimulatorTest {
protected:
    // The base set-up runs first, and the simulator's address is read only after it. The key set
    // here is the one the request is later expected to carry.
    void SetUp() override {
        SimulatorTest::SetUp();
        platform::MapServices::provideBaseURL(sim().baseURL());
        vorek::Keys::setGoogle(gatewaysim::GatewaySimulator::mapsKey());
    }
};
} // namespace

TEST_F(GeocodingTest, SendsTheCoordinateWithSixDecimalsAndReadsThePlace) {
    auto model = std::make_shared<FetchLocationViewModel>();
    int calls = 0;
    // Without a longitude the call does nothing at all: no callback, not even with an error, and
    // no request. The clock is moved on by a second so that late work would be noticed.
    model->getPlaceDetail(30.0, std::nullopt, [&](auto, auto) { ++calls; });
    MainQueue::shared().advance(1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(sim().recordedRequests().empty());

    std::optional<PlacesModel> place;
    std::shared_ptr<vorek::VorekError> failure;
    // The callback writes to locals by reference, so the test waits for it before going on. The
    // counter is still 0 at this point, which makes the wait end on this call's reply.
    model->getPlaceDetail(30.0444196, 31.2357116, [&](std::optional<PlacesModel> p, std::shared_ptr<vorek::VorekError> e) {
        place = p;
        failure = e;
        ++calls;
    });
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return calls > 0; }, 10));
    EXPECT_EQ(calls, 1);
    ASSERT_FALSE(failure);
    // The values stand in the order country, state, city, area, street.
    EXPECT_EQ(place, (PlacesModel{"Egypt", "Cairo Governorate", "Cairo", "Downtown",
                                  "Tahrir Square, Downtown, Cairo Governorate, Egypt"}));
    ASSERT_EQ(sim().recordedRequests().size(), 1u);
    const auto request = sim().recordedRequests().back();
    EXPECT_EQ(request.path, "/maps/api/geocode/json");
    // The coordinate is rounded, not cut: 30.0444196 becomes 30.044420, where cutting would give
    // 30.044419.
    EXPECT_EQ(request.queryValue("latlng"), "30.044420,31.235712");
    EXPECT_EQ(request.queryValue("key"), gatewaysim::GatewaySimulator::mapsKey());
    EXPECT_FALSE(request.header("Authorization"));
}
