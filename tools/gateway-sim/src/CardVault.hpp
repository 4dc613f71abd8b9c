#pragma once
// The simulator's saved cards, per merchant and customer, seeded from the fixture's "savedCards"
// section and changed by the card-token endpoint; and the card charges waiting for their
// 3-D Secure step. One vault per simulator (keyed by its seed), safe across server threads.
#include "tools/gateway-sim/src/SeedData.hpp"
#include "tools/gateway-sim/src/SimTypes.hpp"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace gatewaysim {

class Ledgers;

struct VaultCard {
    std::string token;
    std::string brand;
    std::string lastFourDigits;
    long long creationDate = 0;
    std::string cardNumber;
};

/// A charge that waits for its 3-D Secure step: where to send the payer back, and with what.
struct PendingAuthentication {
    std::string returnUrl;
    nlohmann::json result;
    /// What the charge takes (coupon, points) once the payer has authenticated: none, or the
    /// refusal that the payer is sent back with instead. Empty when the step is to fail.
    std::function<std::optional<Reply>(Ledgers&, const SeedData&)> settle;
};

class CardVault {
public:
    /// The vault of the simulator that owns `seed`.
    static CardVault& of(const SeedData& seed);
    /// Drops the vault of a simulator that stops for good: a later simulator, even one whose
    /// seed lands at the same address, starts from its own seeded cards.
    static void forget(const SeedData& seed);

    std::vector<VaultCard> cards(const std::string& merchantCode, const std::string& profileId);
    VaultCard save(const std::string& merchantCode, const std::string& profileId, const std::string& cardNumber);
    /// Removes the card; false when the customer has no card with that token.
    bool remove(const std::string& merchantCode, const std::string& profileId, const std::string& token);
    std::optional<VaultCard> find(const std::string& merchantCode, const std::string& profileId, const std::string& token);

    /// Keeps a charge for its 3-D Secure step and returns the transaction id the access page takes.
    std::string holdForAuthentication(PendingAuthentication pending);
    /// Takes a waiting charge out (each is answered once).
    std::optional<PendingAuthentication> takeAuthentication(const std::string& transactionId);

    ~CardVault();
    struct Impl;

private:
    explicit CardVault(const SeedData& seed);
    std::unique_ptr<Impl> impl_;
};

/// The brand the gateway gives a card number.
std::string cardBrandFor(const std::string& cardNumber);

} // namespace gatewaysim
