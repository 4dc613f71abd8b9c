/*
 * Loads the shipping seed once for the process and gives handlers small helpers for reading
 * requests and building replies. Failures come back as a null pointer, empty text or none rather
 * than as an error reply, so the calling handler picks the answer.
 */
#include "tools/gateway-sim/src/handlers/ShippingSeed.hpp"

#include "tools/gateway-sim/src/SeedData.hpp"

#include <cstdio>
#include <fstream>

namespace gatewaysim {

const nlohmann::json& shippingSeed() {
    // Never destroyed: a request still being answered while the process exits reads it after
    // the function statics are gone.
    static const nlohmann::json& seed = *new nlohmann::json([] {
        std::string path = VOREK_SIM_DATA_DIR;
        path += "/shipping.json";
        std::ifstream in(path, std::ios::binary);
        auto json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            std::fprintf(stderr, "gateway-sim: shipping.json is missing or not a JSON object\n");
            // Callers get an empty object instead of an error, so look-ups in it find nothing.
            return nlohmann::json::object();
        }
        return json;
    }());
    return seed;
}

const SeedCustomer* authorizedCustomer(const RecordedRequest& request, const SeedData& seed) {
    auto auth = request.header("Authorization").value_or("");
    // Only an exact "Bearer " prefix passes; the token is what follows its seven characters.
    if (auth.rfind("Bearer ", 0) != 0) return nullptr;
    return seed.customerByToken(auth.substr(7));
}

std::string pathTail(const RecordedRequest& request, const std::string& prefix) {
    std::string path = request.path;
    // A path of slashes alone becomes empty, since npos erases everything.
    path.erase(0, path.find_first_not_of('/'));
    // Empty text means either another path or nothing after the prefix; callers cannot tell which.
    return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : std::string();
}

Reply jsonReply(const nlohmann::json& body) { return Reply{200, "application/json", body.dump()}; }

std::optional<std::string> textValue(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

} // namespace gatewaysim
