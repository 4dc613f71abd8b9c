#include "tools/gateway-sim/src/SeedData.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace gatewaysim {
namespace {
std::string text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
} // namespace

std::string SeedData::defaultPath() { return std::string(VOREK_SIM_DATA_DIR) + "/seed.json"; }

std::optional<SeedData> SeedData::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path;
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    SeedData seed;
    auto json = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        if (error) *error = path + " is not a JSON object";
        return std::nullopt;
    }
    for (const auto& m : json.value("merchants", nlohmann::json::array())) {
        seed.merchants_.push_back({text(m, "merchantCode"), text(m, "secureKey"), text(m, "name"), text(m, "accountNumber")});
    }
    for (const auto& c : json.value("customers", nlohmann::json::array())) {
        seed.customers_.push_back({text(c, "customerProfileId"), text(c, "name"), text(c, "email"), text(c, "mobile"),
                                   text(c, "token"), text(c, "merchantCode")});
    }
    seed.document_ = std::make_shared<const nlohmann::json>(std::move(json));
    return seed;
}

const nlohmann::json& SeedData::document() const {
    static const nlohmann::json empty = nlohmann::json::object();
    return document_ ? *document_ : empty;
}

const nlohmann::json& SeedData::section(const char* key) const {
    static const nlohmann::json none;
    const auto& all = document();
    auto it = all.find(key);
    return it != all.end() ? *it : none;
}

const SeedMerchant* SeedData::merchant(const std::string& merchantCode) const {
    for (const auto& m : merchants_)
        if (m.merchantCode == merchantCode) return &m;
    return nullptr;
}

const SeedCustomer* SeedData::customerByToken(const std::string& token) const {
    for (const auto& c : customers_)
        if (!token.empty() && c.token == token) return &c;
    return nullptr;
}

} // namespace gatewaysim
