/*
 * Keeps the ValU verifications in one process-wide table and holds the helpers that both ValU
 * steps share. The verification step records an entry; the charge step finds it by reference
 * number, claims it with `beginCharge`, settles, and reports the outcome through `endCharge`. One
 * mutex guards the table, but it is not held during settlement, which is why an entry carries a
 * settling mark.
 */
#include "tools/gateway-sim/src/handlers/ValuLedger.hpp"

#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/Piastres.hpp"
#include "tools/gateway-sim/src/SimDigest.hpp"

#include <cstdio>
#include <map>
#include <mutex>

namespace gatewaysim {

namespace valu {
namespace {

// The mutex covers both the map and the counter. Entries are not erased, so a charged verification
// can still be found and refused as such.
struct Ledger {
    std::mutex mutex;
    std::map<std::string, Verification> verifications;
    long nextReference = 7100001;
};
Ledger& ledger() {
    static auto* l = new Ledger;  // never destroyed: a handler may still record while the process exits
    return *l;
}

} // namespace

std::optional<SeedValuCustomer> seededCustomer(const SeedData& seed, const std::string& customerCode) {
    for (const auto& entry : seed.section("valuCustomers")) {
        // The first entry with the code wins; entries that are not objects are skipped.
        if (!entry.is_object() || entry.value("customerCode", "") != customerCode) continue;
        SeedValuCustomer customer{customerCode, entry.value("otp", ""), entry.value("limit", 0.0), {}};
        for (const auto& tenure : entry.value("tenures", nlohmann::json::array()))
            customer.tenures.push_back({tenure.value("months", std::int64_t{0}), tenure.value("rate", 0.0)});
        return customer;
    }
    return std::nullopt;
}

Verification recordVerification(const std::string& merchantCode, const std::string& customerCode, double amount,
                                const std::vector<std::int64_t>& tenureMonths) {
    auto& l = ledger();
    std::lock_guard lock(l.mutex);
    // One number serves both ids: the first verification gets "7100001" and "VTX-7100001".
    const long number = l.nextReference++;
    Verification v{std::to_string(number), "VTX-" + std::to_string(number), merchantCode, customerCode, amount,
                   tenureMonths, false, false};
    l.verifications[v.referenceNumber] = v;
    return v;
}

// Returns a copy, so its `charged` flag may be out of date by the time the caller acts;
// `beginCharge` checks again under the lock.
std::optional<Verification> findVerification(const std::string& referenceNumber) {
    auto& l = ledger();
    std::lock_guard lock(l.mutex);
    auto it = l.verifications.find(referenceNumber);
    if (it == l.verifications.end()) return std::nullopt;
    return it->second;
}

bool beginCharge(const std::string& referenceNumber) {
    auto& l = ledger();
    std::lock_guard lock(l.mutex);
    auto it = l.verifications.find(referenceNumber);
    // Test and mark happen under one lock, so of two requests that both saw the verification
    // uncharged, only one gets true.
    if (it == l.verifications.end() || it->second.charged || it->second.settling) return false;
    it->second.settling = true;
    return true;
}

// Call this only after `beginCharge` returned true, and on each way out: without it the entry
// stays settling and further charges are refused, while a stray call with false would make a
// charged entry usable again.
void endCharge(const std::string& referenceNumber, bool settled) {
    auto& l = ledger();
    std::lock_guard lock(l.mutex);
    auto it = l.verifications.find(referenceNumber);
    if (it == l.verifications.end()) return;
    it->second.settling = false;
    it->second.charged = settled;
}

std::string text(const nlohmann::json& body, const char* key) {
    auto it = body.find(key);
    if (it == body.end() || it->is_null()) return {};
    // A value that is not text is given as its JSON: 5 becomes "5", and true becomes "true".
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// The merchant must not be null, so callers check it first. The amount is the one they rounded,
// and absent fields add nothing to the signed text.
bool validSignature(const ChargeRequest& charge, double amount) {
    const std::string amountText = piastresText(amount);
    const std::string signedText = charge.merchant->merchantCode + text(charge.body, "merchantRefNum") +
                                   text(charge.body, "customerProfileId") + "VALU" + amountText +
                                   text(charge.body, "valuCustomerCode") + charge.merchant->secureKey;
    return sameDigest(sha256Hex(signedText), text(charge.body, "signature"));
}

Reply declined(int statusCode, const std::string& description) {
    nlohmann::json body = {{"type", "ChargeResponse"},
                           {"code", std::to_string(statusCode)},
                           {"statusCode", statusCode},
                           {"statusDescription", description}};
    return Reply{200, "application/json", body.dump()};
}

} // namespace valu

void registerValu(RouteRegistry& registry, const std::shared_ptr<Ledgers>& ledgers) {
    registerChargeMethod(registry, "VALU", [ledgers](const ChargeRequest& request) {
        // A "valUBillData" that is null still counts as present and goes to the charge, which
        // refuses it as not an object.
        return request.body.contains("valUBillData") ? valu::charge(request, *ledgers) : valu::verify(request);
    });
}

} // namespace gatewaysim
