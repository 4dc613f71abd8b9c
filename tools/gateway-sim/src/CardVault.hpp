#pragma once
// The simulator's saved cards, per merchant and customer, seeded from the fixture's "savedCards"
// section and changed by the card-token endpoint; and the card charges waiting for their
// 3-D Secure step, with the access page's answers to the steps it has decided. One vault per
// simulator (keyed by its seed), safe across server threads.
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
    /// The access page's answer for `transactionId`. The first request decides the step: the
    /// waiting charge is taken out and `decide` makes the answer (taking what the charge takes).
    /// A request for a step already decided gets that same answer and takes nothing, as a reload
    /// of an issuer's page does: a GET sent again after its answer was lost on the way. The last
    /// `keptDecisions` decisions are kept; none for a transaction the vault never held.
    std::optional<Reply> authenticate(const std::string& transactionId,
                                      const std::function<Reply(PendingAuthentication&)>& decide);
    static constexpr std::size_t keptDecisions = 16;

    /// The next `charges` 3-D Secure charges (negative: every one until set again) send the payer
    /// to `host` ("127.0.0.1:PORT") for the access page in place of the address the charge came to.
    void redirectAccessPages(int charges, std::string host);
    /// Where this charge's access page is: `host` unless a redirection counts it.
    std::string accessPageHost(const std::string& host);
    /// The redirection still to come: charges left (0: none) and where.
    std::pair<int, std::string> accessPageRedirection();

    ~CardVault();
    struct Impl;

private:
    explicit CardVault(const SeedData& seed);
    std::unique_ptr<Impl> impl_;
};

/// The brand the gateway gives a card number.
std::string cardBrandFor(const std::string& cardNumber);

} // namespace gatewaysim
