// Device location as the host or a test sets it, and the map provider's web services (reverse
// geocoding, place autocomplete and look-up) against the loopback simulator; the map view.
#include "platform/foundation/Console.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/inspect/Inspector.hpp"
#include "platform/location/Geocoder.hpp"
#include "platform/location/LocationManager.hpp"
#include "platform/maps/MapServices.hpp"
#include "platform/maps/MapView.hpp"
#include "platform/maps/PlacesClient.hpp"
#include "platform/uikit/Window.hpp"
#include "tests/support/ConsoleCapture.hpp"
#include "tests/support/SimulatorFixture.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The location tests let this delegate carry the whole exchange: it asks for permission, starts
// updates when allowed, stops at the first fix and logs each step as text. The tests set up the
// shared LocationSource, attach the delegate, drain MainQueue and compare the log. The web service
// tests send real requests to the simulator, collect the answers in local variables and pump the
// queue until a done flag is set. The map view test needs no server and checks the view's state
// and its rendered text.
class Watcher : public LocationManagerDelegate {
public:
    std::vector<std::string> events;
    bool requestOnNotDetermined = true;
    void didChangeAuthorization(LocationManager& m, AuthorizationStatus status) override {
        // Logged before it reacts, so whatever the calls below set off comes later in the list.
        // The numbers are the enum's values: 0 is not determined, 2 denied, 3 always and 4 when in
        // use.
        events.push_back("status " + std::to_string(int(status)));
        if (status == AuthorizationStatus::notDetermined && requestOnNotDetermined) m.requestAlwaysAuthorization();
        if (status == AuthorizationStatus::authorizedAlways || status == AuthorizationStatus::authorizedWhenInUse) m.startUpdatingLocation();
    }
    void didUpdateLocations(LocationManager& m, const std::vector<Location>& locations) override {
        // Stopping inside the callback is what limits one start to one fix.
        m.stopUpdatingLocation();
        char text[64];
        // The newest location is the last in the list, which must not be empty. Four decimals turn
        // 30.0444196 into 30.0444, enough to tell the places apart.
        std::snprintf(text, sizeof text, "fix %.4f,%.4f", locations.back().coordinate.latitude, locations.back().coordinate.longitude);
        events.push_back(text);
    }
    void didFailWithError(LocationManager&, const LocationError& error) override { events.push_back("fail " + std::to_string(int(error.code))); }
};

// Also a place the simulator knows: the geocoding and place tests expect Tahrir Square at exactly
// this point.
const Location cairo{Coordinate{30.0444196, 31.2357116}};

} // namespace

TEST(Location, APermissionAskedForIsAnsweredAndOneRequestYieldsOneFix) {
    auto& device = LocationSource::shared();
    device.setCurrentLocation(cairo);
    // The answer is prepared before the delegate is attached, because the delegate asks for
    // permission as soon as it hears that none is set.
    device.setPermissionAnswer(AuthorizationStatus::authorizedAlways);
    auto manager = LocationManager::create();
    auto watcher = std::make_shared<Watcher>();
    manager->setDelegate(watcher);
    MainQueue::shared().drain();
    EXPECT_EQ(device.authorizationRequests(), (std::vector<std::string>{"always"}));
    // One drain runs the full chain: status 0 leads to the request, the answer brings status 3,
    // that starts updates, and the fix stops them.
    EXPECT_EQ(watcher->events, (std::vector<std::string>{"status 0", "status 3", "fix 30.0444,31.2357"}));

    // The manager stopped at its first fix: later fixes reach it only after a new start.
    device.deliver(Location{Coordinate{31.2089, 29.9092}});
    EXPECT_EQ(watcher->events.size(), 3u);
    manager->startUpdatingLocation();
    MainQueue::shared().drain();
    // The new start reports the place delivered in the meantime, not the first one.
    EXPECT_EQ(watcher->events.back(), "fix 31.2089,29.9092");
}

TEST(Location, ADeniedPermissionOrServicesOffGiveNoFix) {
    auto& device = LocationSource::shared();
    device.setCurrentLocation(cairo);
    device.setPermissionAnswer(AuthorizationStatus::denied);
    auto manager = LocationManager::create();
    auto watcher = std::make_shared<Watcher>();
    manager->setDelegate(watcher);
    MainQueue::shared().drain();
    // A denial matches neither branch in the delegate, so it does not start updates and the log
    // ends there.
    EXPECT_EQ(watcher->events, (std::vector<std::string>{"status 0", "status 2"}));
    manager->startUpdatingLocation();  // asked anyway: the service fails
    MainQueue::shared().drain();
    EXPECT_EQ(watcher->events.back(), "fail 1");

    device.setServicesEnabled(false);
    EXPECT_FALSE(LocationManager::locationServicesEnabled());
    // The delegate starts updates on this status, so with services on, a fix would follow as the
    // last event.
    device.setAuthorizationStatus(AuthorizationStatus::authorizedWhenInUse);
    MainQueue::shared().drain();
    EXPECT_EQ(watcher->events.back(), "status 4");  // told, but no fix comes
}

namespace {
class MapsTest : public testsupport::SimulatorTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the simulator has to be running before its address
        // can be handed out.
        SimulatorTest::SetUp();
        MapServices::provideBaseURL(simulator().baseURL());
        MapServices::provideAPIKey(gatewaysim::GatewaySimulator::mapsKey());
        // The places client takes its key separately, so changing the key in MapServices later
        // does not stand in for this call.
        PlacesClient::provideAPIKey(gatewaysim::GatewaySimulator::mapsKey());
    }
    template <class Done>
    void wait(Done&& done) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the tests check
        // their results again afterwards.
        ASSERT_TRUE(MainQueue::shared().runUntil(done, 10));
        MainQueue::shared().drain();
    }
};
} // namespace

TEST_F(MapsTest, ReverseGeocodesASeededPlaceAndFindsNothingElsewhere) {
    std::vector<Placemark> found;
    std::optional<NetError> error;
    bool done = false;
    Geocoder().reverseGeocode(cairo.coordinate, [&](std::vector<Placemark> p, std::optional<NetError> e) {
        found = std::move(p);
        error = e;
        done = true;
    });
    wait([&] { return done; });
    ASSERT_FALSE(error);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].country, "Egypt");
    EXPECT_EQ(found[0].administrativeArea, "Cairo Governorate");
    EXPECT_EQ(found[0].subAdministrativeArea, "Cairo");
    EXPECT_EQ(found[0].subLocality, "Downtown");
    EXPECT_EQ(found[0].formattedAddress, "Tahrir Square, Downtown, Cairo Governorate, Egypt");
    ASSERT_FALSE(sim().recordedRequests().empty());
    // The coordinate is sent rounded to six decimals: 30.0444196 becomes 30.044420 and 31.2357116
    // becomes 31.235712.
    EXPECT_EQ(sim().recordedRequests().back().queryValue("latlng"), "30.044420,31.235712");

    // Without this reset the next wait would return at once, with the first answer still in the
    // variables.
    done = false;
    Geocoder().reverseGeocode(Coordinate{0, 0}, [&](std::vector<Placemark> p, std::optional<NetError> e) {
        found = std::move(p);
        error = e;
        done = true;
    });
    wait([&] { return done; });
    EXPECT_FALSE(error);
    // A point without a known place is an empty list and no error, unlike an unknown place ID,
    // which is an error.
    EXPECT_TRUE(found.empty());
}

TEST_F(MapsTest, AutocompletesAndLooksPlacesUpByTheirId) {
    std::vector<AutocompletePrediction> predictions;
    bool done = false;
    PlacesClient::shared()->autocomplete("tahrir sq", cairo.coordinate, 500, [&](auto p, auto e) {
        EXPECT_FALSE(e);
        predictions = std::move(p);
        done = true;
    });
    wait([&] { return done; });
    // Exactly one match is required before its first element is read, here and for the look-up.
    ASSERT_EQ(predictions.size(), 1u);
    EXPECT_EQ(predictions[0].primaryText, "Tahrir Square");
    EXPECT_EQ(predictions[0].secondaryText, "Downtown, Cairo, Egypt");
    EXPECT_EQ(sim().recordedRequests().back().queryValue("input"), "tahrir sq");

    std::optional<Place> place;
    std::optional<NetError> error;
    done = false;
    // The ID comes from the prediction itself, which ties the two services together: what
    // autocomplete hands out, look-up must accept.
    PlacesClient::shared()->lookUpPlaceID(predictions[0].placeID, [&](auto p, auto e) {
        place = p;
        error = e;
        done = true;
    });
    wait([&] { return done; });
    ASSERT_TRUE(place);
    EXPECT_EQ(place->coordinate, cairo.coordinate);

    done = false;
    PlacesClient::shared()->lookUpPlaceID("place-unknown", [&](auto p, auto e) {
        place = p;
        error = e;
        done = true;
    });
    wait([&] { return done; });
    EXPECT_FALSE(place);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, MapError::notFound);
}

TEST_F(MapsTest, AWrongKeyIsRefusedAndNoKeyReachesTheConsoleOrAnotherHeader) {
    const std::string wrongKey = "wrong-key-93be1c";
    // Replaces the valid key from the set-up; the geocoder has to use the key that is current when
    // it is called.
    MapServices::provideAPIKey(wrongKey);
    // The capture has to be in place before the request, or the failure's line would be missed.
    testsupport::ConsoleCapture console;
    std::optional<NetError> error;
    bool done = false;
    Geocoder().reverseGeocode(cairo.coordinate, [&](auto, auto e) {
        error = e;
        done = true;
    });
    wait([&] { return done; });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, MapError::requestDenied);
    EXPECT_NE(error->description.find("The provided API key is invalid."), std::string::npos);
    // This also gives the next check its meaning: an empty console would lack the key in any case.
    ASSERT_FALSE(console.lines().empty());  // the failure is written, with the key masked
    EXPECT_FALSE(console.contains(wrongKey));
    EXPECT_TRUE(console.contains("key=***"));

    // The key travels in the query alone: no header carries it or a credential.
    for (const auto& request : sim().recordedRequests()) {
        EXPECT_FALSE(request.header("Authorization"));
        // Searches inside each value, so a key embedded in longer text is found as well.
        for (const auto& [name, value] : request.headers) EXPECT_EQ(value.find(wrongKey), std::string::npos) << name;
    }
}

TEST(MapView, MovesItsCameraAppliesAStyleFileAndRendersItsMarkers) {
    auto window = std::make_shared<Window>(Rect(0, 0, 375, 812));
    auto controller = std::make_shared<ViewController>();
    auto map = std::make_shared<MapView>(Rect(0, 0, 375, 300));
    controller->view()->addSubview(map);
    window->setRootViewController(controller);
    window->makeKeyAndVisible();

    auto camera = CameraPosition::camera(30.0444196, 31.2357116, 14.0f);
    map->setCamera(camera);
    map->myLocationEnabled = true;
    map->animateToCameraPosition(camera);
    EXPECT_EQ(map->camera(), camera);
    // The target equals the current camera, yet the move counts. Setting the camera directly does
    // not, so the total is 1.
    EXPECT_EQ(map->animatedMoves(), 1);
    auto marker = std::make_shared<Marker>();
    marker->title = "Delivery";
    map->addMarker(marker);

    // The process ID keeps test processes that run at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("map-style-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The unnamed stream is destroyed at the end of the statement, which writes and closes the
    // file before it is read below.
    std::ofstream(dir / "good.json") << R"([{"featureType": "poi", "stylers": [{"visibility": "off"}]}])";
    std::ofstream(dir / "bad.json") << R"({"not": "rules"})";
    auto good = MapStyle::withContentsOfFile((dir / "good.json").string());
    ASSERT_TRUE(good);
    EXPECT_EQ(good->ruleCount(), 1u);
    // A style must be a list of rules: valid JSON holding an object is refused just like a missing
    // file.
    EXPECT_FALSE(MapStyle::withContentsOfFile((dir / "bad.json").string()));
    EXPECT_FALSE(MapStyle::withContentsOfFile((dir / "missing.json").string()));
    // The files are gone before the style is applied, so the style has to work from what it
    // already read.
    std::filesystem::remove_all(dir);
    map->mapStyle = good;

    // Only this part of the rendering is compared. The marker sits one level below its map, and
    // the 14.0 zoom prints without decimals.
    EXPECT_NE(inspect::render().find("  map 30.044420,31.235712 zoom 14 (my location) (styled)\n    marker \"Delivery\"\n"), std::string::npos)
        << inspect::render();
}
