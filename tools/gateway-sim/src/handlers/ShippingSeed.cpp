#include "tools/gateway-sim/src/handlers/ShippingSeed.hpp"

#include "tools/gateway-sim/src/SeedData.hpp"


namespace gatewaysim {

const SeedCustomer* authorizedCustomer(const RecordedRequest& request, const SeedData& seed) {
    auto auth = request.header("Authorization").value_or("");
    if (auth.rfind("Bearer ", 0) != 0) return nullptr;
    return seed.customerByToken(auth.substr(7));
}

std::string pathTail(const RecordedRequest& request, const std::string& prefix) {
    std::string path = request.path;
    path.erase(0, path.find_first_not_of('/'));
    return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : std::string();
}

Reply jsonReply(const nlohmann::json& body) { return Reply{200, "application/json", body.dump()}; }

std::optional<std::string> textValue(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

} // namespace gatewaysim
