// The loyalty look-ups: "dodeduvo-api/api/customers/auth-data" (the profile of the token's
// customer), the points and voucher histories page by page, and the program's voucher offers.
// The history and offer queries must name the token's own customer and merchant.
#include "tools/gateway-sim/src/Ledgers.hpp"
#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/loyalty/LoyaltyLedger.hpp"

#include <memory>
#include <string>

namespace gatewaysim {
namespace {
// Falls back when the item is absent, does not start with a number or overflows a long. std::stol
// stops at the first character that is no digit, so "12abc" counts as 12, and "-1" is returned as
// -1.
long number(const RecordedRequest& request, const char* key, long fallback) {
    auto value = request.queryValue(key);
    if (!value) return fallback;
    try {
        return std::stol(*value);
    } catch (...) {
        return fallback;
    }
}

// The query's customer, or the error reply that refuses it.
std::optional<Reply> refuseQuery(const RecordedRequest& request, const LoyaltyLedger::Customer& customer) {
    // The customer is checked before the merchant, so a query wrong in both gets 403, not 404. An
    // absent item is compared as empty text and so is refused unless the customer's own field is
    // empty.
    if (request.queryValue("mobileNo").value_or("") != customer.mobile) return gatewayError(403, "Customer does not match the token");
    if (request.queryValue("merchantAccNo").value_or("") != customer.merchantCode) return gatewayError(404, "Merchant not found");
    return std::nullopt;
}

Reply json200(const nlohmann::json& body) { return Reply{200, "application/json", body.dump()}; }
} // namespace

// The handlers check in one order: headers, then the token's customer (401), then the query's
// customer and merchant. The profile look-up skips the last step because it takes the customer
// from the token alone.
void registerLoyaltyQueries(RouteRegistry& registry, const std::shared_ptr<Ledgers>& ledgers) {
    // The lambdas below that capture `ledger` copy the shared_ptr itself, not this reference, so
    // the ledger outlives this function.
    const std::shared_ptr<LoyaltyLedger>& ledger = ledgers->loyalty();
    registry.add("GET", "dodeduvo-api/api/customers/auth-data", [ledgers](const RecordedRequest& request, const SeedData& seed) {
        if (auto refusal = loyaltyHeaderRefusal(request)) return *refusal;
        auto customer = ledgers->loyalty()->customerFor(request, seed);
        if (!customer) return gatewayError(401, "Unauthorized");
        // `auto` makes this a copy, so the balances written below change only this reply.
        auto profile = ledgers->loyalty()->profileBody(*customer);
        // A cash account shows the balance its charges left: the cash-account ledger's.
        for (auto& account : profile["walletAccounts"]) {
            // The object test must come first: value() throws on anything that is not an object.
            if (!account.is_object() || account.value("accountTypeCode", "") != "SDA") continue;
            // An account the charge ledger has no balance for keeps the one from the profile.
            if (auto balance = ledgers->charges(seed).balance(account.value("accountNumber", ""))) account["balance"] = *balance;
        }
        return json200(profile);
    });
    registry.add("GET", "dodeduvo-api/api/merchant/promo/customer-points", [ledger](const RecordedRequest& request, const SeedData& seed) {
        if (auto refusal = loyaltyHeaderRefusal(request)) return *refusal;
        auto customer = ledger->customerFor(request, seed);
        if (!customer) return gatewayError(401, "Unauthorized");
        if (auto refusal = refuseQuery(request, *customer)) return *refusal;
        // Without the items this asks for page 0 with size 10. Negative numbers are not filtered
        // here, so they reach the ledger as sent.
        return json200(ledger->pointsPage(*customer, number(request, "page", 0), number(request, "size", 10)));
    });
    registry.add("GET", "dodeduvo-api/api/merchant/promo/customer-vouchers", [ledger](const RecordedRequest& request, const SeedData& seed) {
        if (auto refusal = loyaltyHeaderRefusal(request)) return *refusal;
        auto customer = ledger->customerFor(request, seed);
        if (!customer) return gatewayError(401, "Unauthorized");
        if (auto refusal = refuseQuery(request, *customer)) return *refusal;
        return json200(ledger->vouchersPage(*customer, number(request, "page", 0), number(request, "size", 10)));
    });
    registry.add("GET", "dodeduvo-api/api/merchant/promo/program/vouchers", [ledger](const RecordedRequest& request, const SeedData& seed) {
        if (auto refusal = loyaltyHeaderRefusal(request)) return *refusal;
        auto customer = ledger->customerFor(request, seed);
        if (!customer) return gatewayError(401, "Unauthorized");
        if (auto refusal = refuseQuery(request, *customer)) return *refusal;
        // The customer only gates this query; the offers are looked up from the seed alone.
        return json200(ledger->programVouchers(seed));
    });
}

} // namespace gatewaysim
