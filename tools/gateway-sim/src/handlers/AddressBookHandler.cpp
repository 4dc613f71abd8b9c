// "dodeduvo-api/api/customers/addresses": the saved addresses of the customer whose bearer token
// the request carries. GET lists them (a JSON array), POST saves a new one, PUT changes the one
// named by the body's "id", and DELETE on ".../addresses/<id>" removes one. Each simulator keeps
// its own address books, seeded from data/shipping.json.
#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/handlers/ShippingSeed.hpp"

#include <charconv>
#include <map>
#include <memory>
#include <mutex>

namespace gatewaysim {
namespace {

using nlohmann::json;

// The DELETE route appends "/" to this, both to register its prefix and to cut the id from the
// path.
const std::string kPath = "dodeduvo-api/api/customers/addresses";

// The whole text must be one number that fits: "12" gives 12 and "-5" gives -5, while "", "12a",
// "+5", " 5" and an overflowing value give none.
std::optional<long long> wholeNumber(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// A missing key yields a shared empty array, so callers can loop over the result without checking
// for it.
const json& member(const json& object, const char* key) {
    static const auto* none = new json(json::array());  // never destroyed: handlers may run at exit
    auto it = object.find(key);
    return it == object.end() ? *none : *it;
}

// The names of a place by its code, found in any seeded governorate tree at that depth.
std::optional<json> placeByCode(const SeedData& seed, int depth, const std::string& code) {
    // childKeys[d] leads from depth d to depth d + 1, so depth may be at most 3 (a street).
    static const char* childKeys[] = {"cityDataModels", "areaDataModels", "streetDataModels"};
    std::vector<const json*> level;
    const json& trees = member(seed.shipping(), "governorates");
    for (const auto& tree : trees)
        for (const auto& gov : tree) level.push_back(&gov);
    // Each pass replaces the level with all its children: depth 0 stays at the governorates, depth
    // 2 goes through the cities to the areas.
    for (int d = 0; d < depth; ++d) {
        std::vector<const json*> next;
        for (const json* place : level)
            for (const auto& child : member(*place, childKeys[d])) next.push_back(&child);
        level = std::move(next);
    }
    // The first place with the code wins, and it is returned as a copy.
    for (const json* place : level)
        if (textValue(*place, "code") == code) return *place;
    return std::nullopt;
}

// A key-details object for a place pair {"id": "<digits>", "code": ...} of the request body.
std::optional<json> keyDetails(const SeedData& seed, const json& pair, int depth, std::string* problem) {
    if (!pair.is_object()) {
        *problem = "must be an object";
        return std::nullopt;
    }
    auto idText = textValue(pair, "id");
    // The id arrives as text but is stored as a number: {"id": "12"} becomes {"id": 12}.
    auto id = idText ? wholeNumber(*idText) : std::nullopt;
    if (!id) {
        *problem = "needs a numeric id as text";
        return std::nullopt;
    }
    json details = {{"id", *id}};
    // The code is optional, and one that no seeded place has is no error: the details then carry
    // the id and code without names.
    if (auto code = textValue(pair, "code")) {
        details["code"] = *code;
        if (depth >= 0) {
            if (auto place = placeByCode(seed, depth, *code)) {
                for (const char* key : {"namePrimaryLang", "nameSecondaryLang"})
                    if (place->contains(key)) details[key] = (*place)[key];
            }
        }
    }
    return details;
}

// The mutex guards both the map and nextId. Hold it from before bookOf until the last use of the
// reference it returns.
struct AddressBooks {
    std::mutex mutex;
    std::map<std::string, json> byCustomer;  // customerProfileId -> JSON array
    // Shared by all customers: the first address added gets 9000, the next 9001.
    long long nextId = 9000;

    // The seeded list is copied on a customer's first use and never read again for them, so a
    // deleted seeded address stays deleted. Adding another customer's book does not move this one,
    // since std::map keeps references valid.
    json& bookOf(const SeedData& seed, const std::string& customer) {
        auto it = byCustomer.find(customer);
        if (it != byCustomer.end()) return it->second;
        json seeded = seed.shipping().value("addresses", json::object()).value(customer, json::array());
        return byCustomer.emplace(customer, seeded).first->second;
    }
};

// The saved record made from an add or edit body; an error reply when the body is not valid.
std::optional<Reply> buildRecord(const SeedData& seed, const json& body, json& record) {
    // Fields are written into record as they are checked, so a refusal can leave it half changed;
    // callers must pass a copy they can throw away. Text that failed to parse also ends here, as
    // it is no object.
    if (!body.is_object()) return gatewayError(400, "Body is not a JSON object");
    // The number is the depth at which placeByCode searches for the code.
    static const std::pair<const char*, int> places[] = {{"governorate", 0}, {"city", 1}, {"area", 2}};
    for (const auto& [key, depth] : places) {
        if (!body.contains(key)) return gatewayError(400, std::string(key) + " is required");
        std::string problem;
        auto details = keyDetails(seed, body[key], depth, &problem);
        if (!details) return gatewayError(400, std::string(key) + " " + problem);
        record[key] = *details;
    }
    if (body.contains("street")) {
        std::string problem;
        auto details = keyDetails(seed, body["street"], 3, &problem);
        if (!details) return gatewayError(400, "street " + problem);
        record["street"] = *details;
    } else {
        // On an edit, leaving the street out removes the saved one, whereas a receiver name or
        // coordinate left out keeps its saved value.
        record.erase("street");
    }
    auto address = textValue(body, "address");
    if (!address || address->empty()) return gatewayError(400, "address is required");
    record["address"] = *address;
    if (body.contains("addressType")) {
        const json& type = body["addressType"];
        if (!type.is_object()) return gatewayError(400, "addressType must be an object");
        // Built afresh, so nothing of an earlier addressType remains; an id that is not a whole
        // number is left out without an error.
        json details = json::object();
        if (auto idText = textValue(type, "id")) {
            if (auto id = wholeNumber(*idText)) details["id"] = *id;
        }
        if (auto code = textValue(type, "code")) {
            details["code"] = *code;
            details["namePrimaryLang"] = *code;
            record["type"] = *code;
        }
        record["addressType"] = details;
    }
    for (const char* key : {"receiverName", "receiverMobile"}) {
        if (body.contains(key) && !body[key].is_string()) return gatewayError(400, std::string(key) + " must be text");
        if (body.contains(key)) record[key] = body[key];
    }
    for (const char* key : {"latitude", "longitude"}) {
        if (body.contains(key) && !body[key].is_number()) return gatewayError(400, std::string(key) + " must be a number");
        if (body.contains(key)) record[key] = body[key];
    }
    if (body.contains("isDefault")) {
        if (!body["isDefault"].is_boolean()) return gatewayError(400, "isDefault must be true or false");
        // Both keys carry the same value and must change together: clearOtherDefaults decides by
        // "default" and resets both.
        record["isDefault"] = body["isDefault"];
        record["default"] = body["isDefault"];
    }
    record["status"] = "ACTIVE";
    return std::nullopt;
}

// Keeps at most one default after a default is saved: if 9001 becomes the default, 9000 loses it.
// A record that is not the default changes nothing, so a book may have none. The record needs its
// id before this call.
void clearOtherDefaults(json& book, const json& record) {
    if (!record.value("default", false)) return;
    for (auto& other : book)
        if (other["id"] != record["id"]) other["isDefault"] = other["default"] = false;
}

} // namespace

void registerAddressBook(RouteRegistry& registry) {
    // The four handlers share these books through the pointer, which keeps them alive as long as
    // any handler exists. Each registration starts with its own.
    auto books = std::make_shared<AddressBooks>();

    registry.add("GET", kPath, [books](const RecordedRequest& request, const SeedData& seed) {
        const SeedCustomer* customer = authorizedCustomer(request, seed);
        if (!customer) return gatewayError(401, "Unauthorized");
        // The lock is held until the reply is built, because bookOf returns a reference into the
        // shared map.
        std::lock_guard lock(books->mutex);
        return jsonReply(books->bookOf(seed, customer->customerProfileId));
    });

    registry.add("POST", kPath, [books](const RecordedRequest& request, const SeedData& seed) {
        const SeedCustomer* customer = authorizedCustomer(request, seed);
        if (!customer) return gatewayError(401, "Unauthorized");
        // With exceptions turned off, malformed JSON gives a discarded value, which buildRecord
        // refuses with a 400.
        auto body = json::parse(request.body, nullptr, false);
        if (body.is_object() && body.contains("id")) return gatewayError(400, "A new address carries no id");
        json record = json::object();
        // Checked before the lock is taken and the id assigned, so a refused body uses up no id
        // and leaves the book alone.
        if (auto problem = buildRecord(seed, body, record)) return *problem;
        std::lock_guard lock(books->mutex);
        record["id"] = books->nextId++;
        json& book = books->bookOf(seed, customer->customerProfileId);
        clearOtherDefaults(book, record);
        book.push_back(record);
        return jsonReply(record);
    });

    registry.add("PUT", kPath, [books](const RecordedRequest& request, const SeedData& seed) {
        const SeedCustomer* customer = authorizedCustomer(request, seed);
        if (!customer) return gatewayError(401, "Unauthorized");
        auto body = json::parse(request.body, nullptr, false);
        // The address id must be a JSON integer here, unlike the place ids, which come as text.
        if (!body.is_object() || !body.contains("id") || !body["id"].is_number_integer())
            return gatewayError(400, "The address id is required");
        std::lock_guard lock(books->mutex);
        json& book = books->bookOf(seed, customer->customerProfileId);
        for (auto& saved : book) {
            if (saved["id"] != body["id"]) continue;
            // Working on a copy leaves the saved address untouched when the body is refused, and
            // carries over its id, which buildRecord never sets.
            json record = saved;
            if (auto problem = buildRecord(seed, body, record)) return *problem;
            saved = record;
            clearOtherDefaults(book, record);
            return jsonReply(record);
        }
        return gatewayError(404, "Address not found");
    });

    registry.addPrefix("DELETE", kPath + "/", [books](const RecordedRequest& request, const SeedData& seed) {
        const SeedCustomer* customer = authorizedCustomer(request, seed);
        if (!customer) return gatewayError(401, "Unauthorized");
        // The number must fill the rest of the path: "9000" is accepted, while an empty tail or
        // "9000/x" gets a 400.
        auto id = wholeNumber(pathTail(request, kPath + "/"));
        if (!id) return gatewayError(400, "The address id is not a number");
        std::lock_guard lock(books->mutex);
        json& book = books->bookOf(seed, customer->customerProfileId);
        for (auto it = book.begin(); it != book.end(); ++it) {
            if ((*it)["id"] != *id) continue;
            // Erasing invalidates the iterator, so the handler returns at once instead of
            // continuing the loop.
            book.erase(it);
            return jsonReply({{"statusCode", 200}, {"statusDescription", "Address deleted"}});
        }
        return gatewayError(404, "Address not found");
    });
}

} // namespace gatewaysim
