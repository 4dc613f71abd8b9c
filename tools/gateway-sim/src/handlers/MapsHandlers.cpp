// The map provider's web services for the seeded places of data/maps.json: reverse geocoding
// ("maps/api/geocode/json?latlng=..."), place autocomplete ("maps/api/place/autocomplete/json?input=...")
// and place details ("maps/api/place/details/json?place_id=..."), by GET or POST. The reply's
// "status" tells the outcome, as such services do: a missing or wrong key gets HTTP 200 with
// "REQUEST_DENIED" and an "error_message".
#include "tools/gateway-sim/src/RouteRegistry.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace gatewaysim {
namespace {

// The file is read once, on the first call, so later edits to it show only after a restart.
const nlohmann::json& mapsSeed() {
    // Never destroyed, like the shipping seed: a request may still be answered at exit.
    static const nlohmann::json& seed = *new nlohmann::json([] {
        std::ifstream in(std::string(VOREK_SIM_DATA_DIR) + "/maps.json", std::ios::binary);
        // With exceptions off, bad JSON yields a discarded value instead of a throw. A file that
        // cannot be opened reads as empty input and ends the same way.
        auto json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            std::fprintf(stderr, "gateway-sim: maps.json is missing or not a JSON object\n");
            // An empty object keeps the simulator running: no key is seeded then, so `refusedKey`
            // denies the map requests.
            return nlohmann::json::object();
        }
        return json;
    }());
    return seed;
}

// Returns a reference into the seed, or to a shared empty array when "places" is absent or not an
// array, so callers can loop without a check and keep pointers to the elements.
const nlohmann::json& places() {
    static const nlohmann::json& none = *new nlohmann::json(nlohmann::json::array());
    auto it = mapsSeed().find("places");
    return it != mapsSeed().end() && it->is_array() ? *it : none;
}

Reply reply(const nlohmann::json& body) { return Reply{200, "application/json", body.dump()}; }

// None means the key is accepted. `listKey` names the list that the refusal carries empty, such as
// "results" for geocoding.
std::optional<Reply> refusedKey(const RecordedRequest& request, const char* listKey) {
    auto key = request.queryValue("key").value_or("");
    // The test for an empty key matters when the seed has no key: both sides would then be empty
    // text and compare equal.
    if (!key.empty() && key == mapsSeed().value("key", std::string())) return std::nullopt;
    return reply({{listKey, nlohmann::json::array()},
                  {"status", "REQUEST_DENIED"},
                  {"error_message", key.empty() ? "You must use an API key to authenticate each request." : "The provided API key is invalid."}});
}

// The whole text must be one finite number: "30.1x", "inf" and "nan" give none. strtod skips
// leading blanks, so "30.05, 31.23" still works as a latlng.
std::optional<double> number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The place must hold each key read here, since operator[] on a const object does not check for an
// absent one.
nlohmann::json geocodeResult(const nlohmann::json& place) {
    return {{"place_id", place["placeId"]},
            {"formatted_address", place["formattedAddress"]},
            {"address_components", place["components"]},
            {"geometry", {{"location", {{"lat", place["lat"]}, {"lng", place["lng"]}}}}}};
}

// Places within about a kilometre of the asked point, nearest first.
Reply geocode(const RecordedRequest& request, const SeedData&) {
    if (auto refused = refusedKey(request, "results")) return *refused;
    auto latlng = request.queryValue("latlng").value_or("");
    auto comma = latlng.find(',');
    // Splits at the first comma. In "1,2,3" the second half is "2,3", which `number` refuses, so
    // the request is invalid.
    auto lat = comma == std::string::npos ? std::nullopt : number(latlng.substr(0, comma));
    auto lng = comma == std::string::npos ? std::nullopt : number(latlng.substr(comma + 1));
    if (!lat || !lng || std::abs(*lat) > 90 || std::abs(*lng) > 180)
        return reply({{"results", nlohmann::json::array()}, {"status", "INVALID_REQUEST"}, {"error_message", "Invalid request. Invalid 'latlng' parameter."}});
    std::vector<std::pair<double, const nlohmann::json*>> near;
    for (const auto& p : places()) {
        // The distance is in plain degrees: offsets of 0.003 and 0.004 give 0.005, which is under
        // the limit. 0.01 degrees is about 1.1 km of latitude, but less of longitude the farther
        // the point is from the equator.
        double d = std::hypot(p.value("lat", 0.0) - *lat, p.value("lng", 0.0) - *lng);
        // The stored pointer stays valid because `places` refers to data that lives as long as the
        // process.
        if (d < 0.01) near.emplace_back(d, &p);
    }
    // Compares the distance alone; places equally far away come in no fixed order.
    std::sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    nlohmann::json results = nlohmann::json::array();
    for (const auto& [d, p] : near) results.push_back(geocodeResult(*p));
    return reply({{"results", results}, {"status", results.empty() ? "ZERO_RESULTS" : "OK"}});
}

std::string lower(std::string s) {
    // tolower is undefined for negative values other than EOF, so each byte is taken as unsigned
    // char first.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Places whose name contains the input (letter case aside), in seed order.
Reply autocomplete(const RecordedRequest& request, const SeedData&) {
    if (auto refused = refusedKey(request, "predictions")) return *refused;
    auto input = request.queryValue("input");
    if (!input || input->empty())
        return reply({{"predictions", nlohmann::json::array()}, {"status", "INVALID_REQUEST"}, {"error_message", "Missing the input parameter."}});
    nlohmann::json predictions = nlohmann::json::array();
    for (const auto& p : places()) {
        std::string name = p.value("name", std::string());
        // The input may match anywhere in the name, not just at its start: "AIR" finds "Cairo".
        if (lower(name).find(lower(*input)) == std::string::npos) continue;
        predictions.push_back({{"description", name + ", " + p.value("secondary", std::string())},
                               {"place_id", p["placeId"]},
                               {"structured_formatting", {{"main_text", name}, {"secondary_text", p["secondary"]}}}});
    }
    return reply({{"predictions", predictions}, {"status", predictions.empty() ? "ZERO_RESULTS" : "OK"}});
}

// Answers with the first place whose id equals the asked one exactly, letter case included.
Reply details(const RecordedRequest& request, const SeedData&) {
    if (auto refused = refusedKey(request, "html_attributions")) return *refused;
    auto id = request.queryValue("place_id").value_or("");
    for (const auto& p : places()) {
        if (p.value("placeId", std::string()) != id) continue;
        return reply({{"result",
                       {{"place_id", id},
                        {"name", p["name"]},
                        {"formatted_address", p["formattedAddress"]},
                        {"geometry", {{"location", {{"lat", p["lat"]}, {"lng", p["lng"]}}}}}}},
                      {"status", "OK"}});
    }
    // Reached when no place matched: an absent or empty id is reported as an invalid request,
    // another one as not found.
    return reply({{"status", id.empty() ? "INVALID_REQUEST" : "NOT_FOUND"}});
}

} // namespace

void registerMaps(RouteRegistry& registry) {
    for (const char* method : {"GET", "POST"}) {
        registry.add(method, "maps/api/geocode/json", geocode);
        registry.add(method, "maps/api/place/autocomplete/json", autocomplete);
        registry.add(method, "maps/api/place/details/json", details);
    }
}

/// The key the simulated map services accept.
std::string simulatedMapsKey() { return mapsSeed().value("key", std::string()); }

} // namespace gatewaysim
