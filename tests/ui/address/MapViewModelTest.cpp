// Place search: the request as sent (typed text kept as one escaped value, the position, the
// fixed items), the suggestions as read, a failed search keeping the list, and the place look-up.
#include "../../support/SimulatorFixture.hpp"

#include "platform/foundation/MainQueue.hpp"
#include <algorithm>
#include "platform/maps/MapServices.hpp"
#include "platform/maps/PlacesClient.hpp"
#include "platform/rx/DisposeBag.hpp"
#include "sdk/address/MapViewModel.hpp"
#include "sdk/core/Keys.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using platform::MainQueue;
using vorek::MapViewModel;

TEST(MapViewModelTest, WritesNumbersAsTheSearchExpects) {
    // A whole number keeps one decimal, so 31 becomes 31.0. Small values change to exponent form
    // between the last case and the third: 0.0001 stays plain, while 0.00005 becomes 5e-05 with a
    // two-digit exponent.
    const std::pair<double, const char*> cases[] = {
        {30.0444196, "30.0444196"}, {0, "0.0"}, {0.00005, "5e-05"}, {31, "31.0"}, {-12.5, "-12.5"}, {0.0001, "0.0001"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(MapViewModel::numberText(value), text) << value;
}

TEST(MapViewModelTest, ReadsPredictionsInOrderSkippingNonObjects) {
    auto model = std::make_shared<MapViewModel>();
    auto reply = platform::Json::parse(R"({"predictions": [
        {"structured_formatting": {"main_text": "Tahrir Square", "secondary_text": "Cairo"}, "place_id": "p1"},
        "odd",
        {"place_id": "p2"}], "status": "OK"})");
    auto list = model->getPlaces(&reply);
    // Three entries give two suggestions: the bare string is dropped without leaving a gap, so p2
    // moves up to index 1.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->location_name, "Tahrir Square");
    EXPECT_EQ(list[0]->secondary_text, "Cairo");
    EXPECT_EQ(list[0]->place_id, "p1");
    // A prediction without structured_formatting is still listed, with its texts absent rather
    // than empty.
    EXPECT_FALSE(list[1]->location_name);
    EXPECT_FALSE(list[1]->secondary_text);
    EXPECT_EQ(list[1]->place_id, "p2");
    for (const auto& s : list) {
        // The coordinates are texts here and stay empty, as the predictions carry none; a position
        // comes from the separate look-up by place id.
        EXPECT_EQ(s->latitude, "");
        EXPECT_EQ(s->longitude, "");
    }
    // A refused reply has no predictions, and a null pointer stands for no reply. Both read as an
    // empty list, without an error from this method.
    auto denied = platform::Json::parse(R"({"status": "REQUEST_DENIED", "error_message": "bad key"})");
    EXPECT_TRUE(model->getPlaces(&denied).empty());
    EXPECT_TRUE(model->getPlaces(nullptr).empty());
}

namespace {
class PlaceSearchTest : public testsupport::SimulatorTest {
protected:
    // The key is given twice, once to Keys and once to the places client, since the two hold it
    // separately.
    void SetUp() override {
        SimulatorTest::SetUp();
        platform::MapServices::provideBaseURL(sim().baseURL());
        vorek::Keys::setGoogle(gatewaysim::GatewaySimulator::mapsKey());
        platform::PlacesClient::provideAPIKey(gatewaysim::GatewaySimulator::mapsKey());
    }
    // Built together with the fixture object, hence before SetUp provides the base URL and the
    // keys.
    std::shared_ptr<MapViewModel> model = std::make_shared<MapViewModel>();
    // Sends one search and returns when its reply has been handled: first the request must be
    // recorded, then the queue must run out of source work, then a second of queue time passes for
    // delayed work. A failed ASSERT ends only this helper, and the calling test goes on.
    void search(const std::string& text, std::optional<double> latitude, std::optional<double> longitude) {
        // Counted before sending, so that requests from earlier searches cannot satisfy the wait.
        const auto sent = sim().recordedRequests().size();
        model->searchPlaceWithText(latitude, longitude, text);
        ASSERT_TRUE(MainQueue::shared().runUntil([&] { return sim().recordedRequests().size() > sent; }, 10));
        ASSERT_TRUE(MainQueue::shared().runUntil([] { return !MainQueue::shared().hasSourceWork(); }, 10));
        MainQueue::shared().advance(1.0);
    }
};
} // namespace

TEST_F(PlaceSearchTest, TypedTextStaysOneQueryValueAndSuggestionsArrive) {
    search("Tahrir&key=stolen", 30.0444196, 31.2357116);
    auto request = sim().recordedRequests().back();
    EXPECT_EQ(request.path, "/maps/api/place/autocomplete/json");
    std::vector<std::string> keys;
    for (const auto& [k, v] : request.queryItems) keys.push_back(k);
    // The typed "&key=" made no item of its own: the same six names, each once.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"input", "key", "language", "location", "radius", "sensor"}));
    EXPECT_EQ(request.queryValue("input"), "Tahrir&key=stolen");
    // The position goes out with all its digits, unlike the geocoding request, which rounds to six
    // decimals.
    EXPECT_EQ(request.queryValue("location"), "30.0444196,31.2357116");
    EXPECT_EQ(request.queryValue("radius"), "500");
    EXPECT_EQ(request.queryValue("language"), "en");
    EXPECT_EQ(request.queryValue("key"), gatewaysim::GatewaySimulator::mapsKey());
    EXPECT_FALSE(request.header("Authorization"));

    search("Tahrir Square", std::nullopt, 31.2357116);
    request = sim().recordedRequests().back();
    // Looks at the raw query, because the escaping itself matters here: a space is sent as %20,
    // not as a plus sign.
    EXPECT_NE(request.query.find("input=Tahrir%20Square"), std::string::npos) << request.query;
    // An absent latitude does not stop the search; it is sent as 0.0 beside the real longitude.
    EXPECT_EQ(request.queryValue("location"), "0.0,31.2357116");
    ASSERT_FALSE(model->addresses.value().empty());
    EXPECT_EQ(model->addresses.value()[0]->place_id, "place-tahrir");

    search("القاهرة", 30.0, 31.0);
    // The first Arabic letter is the two UTF-8 bytes D8 A7, each escaped on its own.
    EXPECT_NE(sim().recordedRequests().back().query.find("input=%D8%A7"), std::string::npos);

    // A search that fails keeps the list it had.
    const auto kept = model->addresses.value();
    // The scripted status 500 must be in place before the search that is to receive it.
    sim().script("/maps/api/place/autocomplete/json", {.status = 500, .body = "{}"});
    search("Tahrir", 30.0, 31.0);
    EXPECT_EQ(model->addresses.value(), kept);
}

TEST_F(PlaceSearchTest, LookUpPublishesTheCoordinateOrAnError203) {
    std::vector<vorek::LocationModel> found;
    std::vector<std::shared_ptr<vorek::VorekError>> errors;
    // Declared after the two vectors and so destroyed before them, which ends the subscriptions
    // while the vectors they write to still exist.
    platform::DisposeBag bag;
    model->resultLocation.subscribe([&](const auto& l) { found.push_back(l); }) | bag;
    model->error.subscribe([&](const auto& e) { errors.push_back(e); }) | bag;
    model->getPlaceDataByPlaceID("place-tahrir");
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return !found.empty(); }, 10));
    EXPECT_EQ(found, (std::vector<vorek::LocationModel>{{30.0444196, 31.2357116}}));
    model->getPlaceDataByPlaceID("no-such-place");
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return !errors.empty(); }, 10));
    EXPECT_EQ(errors[0]->errorCode(), 203);
    // The failed look-up reports only the error; the single location is still the one from the
    // first look-up.
    EXPECT_EQ(found.size(), 1u);
}
