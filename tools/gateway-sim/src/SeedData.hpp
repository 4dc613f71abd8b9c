#pragma once
// The gateway's seeded accounts, read from a JSON fixture file. Handlers look merchants and
// customers up here; the fixture grows with the endpoints.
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
    /// Reads the fixture; returns none (with `error` set) when it cannot be read or parsed.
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

private:
    std::vector<SeedMerchant> merchants_;
    std::vector<SeedCustomer> customers_;
    std::shared_ptr<const nlohmann::json> document_;
};

} // namespace gatewaysim
