/*
 * Holds the cash balances and spent coupons that charges change, and supplies the field checks,
 * signature test and reply bodies the charge handlers share. Settlement calls spend and debit on
 * the ledger and reverses them with release and credit when a later step fails. A decline travels
 * as HTTP 200, so callers must read statusCode in the body to learn the outcome.
 */
#include "tools/gateway-sim/src/handlers/charges/ChargeMethodSupport.hpp"

#include "tools/gateway-sim/src/Piastres.hpp"
#include "tools/gateway-sim/src/SimDigest.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace gatewaysim::charges {

ChargesLedger::ChargesLedger(const SeedData& seed) {
    const auto& root = seed.document();
    if (auto it = root.find("coupons"); it != root.end() && it->is_array()) {
        for (const auto& c : *it) {
            SeedCoupon coupon;
            coupon.code = text(c, "code");
            coupon.merchantCode = text(c, "merchantCode");
            coupon.percent = c.value("percent", 0.0);
            coupon.amount = c.value("amount", 0.0);
            coupon.giftDescription = text(c, "giftDescription");
            coupon.singleUse = c.value("singleUse", false);
            coupons_.push_back(coupon);
        }
    }
    if (auto it = root.find("cashAccounts"); it != root.end() && it->is_array())
        for (const auto& a : *it) {
            balances_[text(a, "accountNumber")] = a.value("balance", 0.0);
            owners_[text(a, "accountNumber")] = text(a, "customerProfileId");
        }
}

void ChargesLedger::restore(const SeedData& seed) {
    // The seed is read before the lock is taken, so the mutex is held only for the moves, and a
    // seed section that throws while being read leaves the current state intact.
    ChargesLedger seeded(seed);
    std::lock_guard lock(mutex_);
    coupons_ = std::move(seeded.coupons_);
    spent_.clear();
    balances_ = std::move(seeded.balances_);
    owners_ = std::move(seeded.owners_);
}

std::optional<SeedCoupon> ChargesLedger::coupon(const std::string& merchantCode, const std::string& code) const {
    for (const auto& c : coupons_)
        if (c.code == code && c.merchantCode == merchantCode) return c;
    return std::nullopt;
}

bool ChargesLedger::isSpent(const std::string& code) const {
    std::lock_guard lock(mutex_);
    return spent_.count(code) > 0;
}

bool ChargesLedger::spend(const std::string& code) {
    std::lock_guard lock(mutex_);
    // insert tells whether the code was new, so testing and marking happen under one lock: of two
    // charges racing for a code, one gets true and the other false.
    return spent_.insert(code).second;
}

void ChargesLedger::release(const std::string& code) {
    std::lock_guard lock(mutex_);
    spent_.erase(code);
}

std::optional<double> ChargesLedger::balance(const std::string& accountNumber) const {
    std::lock_guard lock(mutex_);
    auto it = balances_.find(accountNumber);
    if (it == balances_.end()) return std::nullopt;
    return it->second;
}

std::string ChargesLedger::owner(const std::string& accountNumber) const {
    auto it = owners_.find(accountNumber);
    return it == owners_.end() ? std::string() : it->second;
}

bool ChargesLedger::debit(const std::string& accountNumber, double amount) {
    // A negative amount would pay into the account.
    if (!(amount >= 0)) return false;
    std::lock_guard lock(mutex_);
    auto it = balances_.find(accountNumber);
    // The 1e-9 slack absorbs binary rounding: 1.0 less 0.9 leaves 0.09999999999999998, which must
    // still pay 0.1.
    if (it == balances_.end() || it->second + 1e-9 < amount) return false;
    it->second -= amount;
    return true;
}

void ChargesLedger::credit(const std::string& accountNumber, double amount) {
    std::lock_guard lock(mutex_);
    // An unknown account is skipped, so a credit cannot create one.
    if (auto it = balances_.find(accountNumber); it != balances_.end()) it->second += amount;
}

std::string text(const nlohmann::json& j, const char* key) {
    if (!j.is_object()) return {};
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    // A number becomes its JSON text, so a reference sent as 42 or as "42" gives the same string,
    // in the signature too.
    return it->is_string() ? it->get<std::string>() : it->dump();
}

std::optional<std::string> missingField(const nlohmann::json& body, const std::vector<const char*>& keys) {
    for (const char* key : keys) {
        auto it = body.find(key);
        if (it == body.end() || it->is_null()) return std::string(key);
    }
    return std::nullopt;
}

bool signatureMatches(const nlohmann::json& body, const SeedMerchant& merchant, const std::string& method,
                      const std::vector<std::string>& extraPieces) {
    auto amount = body.find("amount");
    // An amount sent as a string fails here, before get<double> could throw on it.
    if (amount == body.end() || !amount->is_number()) return false;
    // The pieces are joined without separators and an absent one adds nothing, so their order is
    // the whole contract with the signer.
    std::string signedText = text(body, "merchantCode") + text(body, "merchantRefNum") +
                             text(body, "customerProfileId") + method + piastresText(amount->get<double>());
    for (const auto& piece : extraPieces)
        signedText += piece;
    signedText += merchant.secureKey;
    return sameDigest(sha256Hex(signedText), text(body, "signature"));
}

Reply declined(int statusCode, const std::string& description) {
    nlohmann::json reply = {{"type", "ChargeResponse"}, {"statusCode", statusCode}, {"statusDescription", description}};
    return Reply{200, "application/json", reply.dump()};
}

nlohmann::json successReply(const nlohmann::json& body, const std::string& method) {
    // One atomic counter serves the whole process, so simultaneous charges get different numbers,
    // starting at 7100001. Handlers build the reply before pricing, so a refused charge uses up a
    // number and leaves a gap.
    static std::atomic<long> nextReference{7100001};
    return {{"type", "ChargeResponse"},
            {"statusCode", 200},
            {"statusDescription", "Operation done successfully"},
            {"referenceNumber", std::to_string(nextReference++)},
            {"merchantRefNumber", text(body, "merchantRefNum")},
            {"customerProfileId", text(body, "customerProfileId")},
            {"customerMobile", text(body, "customerMobile")},
            {"customerMail", text(body, "customerEmail")},
            {"paymentMethod", method}};
}

double discountFor(const SeedCoupon& coupon, double amount) {
    // A fixed amount wins over a percentage: a coupon with amount 20 and percent 10 takes 20 off
    // 300, not 30. The cap keeps a coupon of 150 from taking more than 100 off an order of 100.
    double discount = coupon.amount > 0 ? coupon.amount : amount * coupon.percent / 100.0;
    return std::min(discount, std::max(amount, 0.0));
}

} // namespace gatewaysim::charges
