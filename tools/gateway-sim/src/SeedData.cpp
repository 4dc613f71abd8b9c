/*
 * Loads the seed file into merchant and customer lists and keeps the whole JSON document, with two
 * side fixtures, for handlers that read other parts. Only the seed file can make load() fail: an
 * unusable side fixture is reported and replaced by an empty object. The accessors return
 * references or pointers into the loaded data, or a null or empty result when there is nothing to
 * find.
 */
#include "tools/gateway-sim/src/SeedData.hpp"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace gatewaysim {

struct SeedData::Documents {
    nlohmann::json seed;
    nlohmann::json shipping;
    nlohmann::json maps;
};

namespace {
// Made once and never destroyed: a handler may still read one while the process exits.
const nlohmann::json& emptyObject() {
    static const auto* empty = new nlohmann::json(nlohmann::json::object());
    return *empty;
}

// A fixture of the data directory; an empty object (and a line on stderr) when it is missing or
// not an object.
nlohmann::json sideFixture(const char* name) {
    // No check on opening is needed: a missing file leaves nothing to read, the parse is
    // discarded, and the test below covers it.
    std::ifstream in(std::string(VOREK_SIM_DATA_DIR) + "/" + name, std::ios::binary);
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        std::fprintf(stderr, "gateway-sim: %s is missing or not a JSON object\n", name);
        return nlohmann::json::object();
    }
    return json;
}

// Gives an empty string when the key is absent, its value is not a string, or `j` is not an
// object, so malformed entries never throw here.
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
    // The last argument turns parse exceptions off; bad text comes back as a discarded value,
    // which is tested next.
    auto json = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        if (error) *error = path + " is not a JSON object";
        return std::nullopt;
    }
    // An entry with missing fields is still added, with those fields empty.
    for (const auto& m : json.value("merchants", nlohmann::json::array())) {
        seed.merchants_.push_back({text(m, "merchantCode"), text(m, "secureKey"), text(m, "name"), text(m, "accountNumber")});
    }
    for (const auto& c : json.value("customers", nlohmann::json::array())) {
        seed.customers_.push_back({text(c, "customerProfileId"), text(c, "name"), text(c, "email"), text(c, "mobile"),
                                   text(c, "token"), text(c, "merchantCode")});
    }
    auto documents = std::make_shared<Documents>();
    // The move empties `json`, so it has to come after both lists have been read from it.
    documents->seed = std::move(json);
    documents->shipping = sideFixture("shipping.json");
    documents->maps = sideFixture("maps.json");
    seed.documents_ = std::move(documents);
    return seed;
}

// A SeedData that was never loaded has no documents, as when the simulator goes on after a failed
// load; readers then see an empty object.
const nlohmann::json& SeedData::document() const { return documents_ ? documents_->seed : emptyObject(); }
const nlohmann::json& SeedData::shipping() const { return documents_ ? documents_->shipping : emptyObject(); }
const nlohmann::json& SeedData::maps() const { return documents_ ? documents_->maps : emptyObject(); }

// An absent section is a JSON null, which iterates as empty, so callers can loop over the result
// without testing it first.
const nlohmann::json& SeedData::section(const char* key) const {
    static const auto* none = new nlohmann::json();  // never destroyed, as emptyObject()
    const auto& all = document();
    auto it = all.find(key);
    return it != all.end() ? *it : *none;
}

const SeedMerchant* SeedData::merchant(const std::string& merchantCode) const {
    for (const auto& m : merchants_)
        if (m.merchantCode == merchantCode) return &m;
    return nullptr;
}

const SeedCustomer* SeedData::customerByToken(const std::string& token) const {
    // A customer seeded without a token holds an empty one, so without the emptiness test an empty
    // token would match the first such customer.
    for (const auto& c : customers_)
        if (!token.empty() && c.token == token) return &c;
    return nullptr;
}

} // namespace gatewaysim
