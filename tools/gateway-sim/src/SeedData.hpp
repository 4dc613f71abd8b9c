#pragma once
// The gateway's seeded accounts, read from a JSON fixture file, with the shipping and map
// fixtures beside it. Handlers look merchants and customers up here; the fixture grows with the
// endpoints. Everything a handler reads belongs to the loaded seed (and so to its simulator),
// never to a process-wide static that may be gone while a handler still runs at exit.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace gatewaysim {

struct SeedMerchant {
    std::string merchantCode;
    std::string secureKey;
    std::string name;
    std::string accountNumber;
};

struct SeedCustomer {
    std::string customerProfileId;
    std::string name;
    std::string email;
    std::string mobile;
    /// The bearer token the customer's requests carry.
    std::string token;
    std::string merchantCode;
};

class SeedData {
public:
    /// Reads the fixture, and the shipping and map fixtures of the data directory; returns none
    /// (with `error` set) when the seed cannot be read or parsed.
    static std::optional<SeedData> load(const std::string& path, std::string* error = nullptr);
    /// The default fixture path (tools/gateway-sim/data/seed.json of the source tree).
    static std::string defaultPath();

    const std::vector<SeedMerchant>& merchants() const { return merchants_; }
    const std::vector<SeedCustomer>& customers() const { return customers_; }
    const SeedMerchant* merchant(const std::string& merchantCode) const;
    const SeedCustomer* customerByToken(const std::string& token) const;

    /// The whole fixture, parsed once when it was loaded, for handlers that read sections of
    /// their own (an object; empty before a fixture is loaded).
    const nlohmann::json& document() const;
    /// The fixture's member `key`; null (no members, no elements) when it has none.
    const nlohmann::json& section(const char* key) const;
    /// The shipping fixture (data/shipping.json): saved addresses, governorate trees, regions,
    /// areas, districts and couriers (an empty object when it is missing).
    const nlohmann::json& shipping() const;
    /// The map provider's fixture (data/maps.json): its key and places (an empty object when missing).
    const nlohmann::json& maps() const;

private:
    std::vector<SeedMerchant> merchants_;
    std::vector<SeedCustomer> customers_;
    struct Documents;
    std::shared_ptr<const Documents> documents_;
};

} // namespace gatewaysim
