#pragma once
// What the gateway charges for an order, whatever the method: the sub-total the body sends as
// its amount, the merchant's fee for the method, the chosen delivery option's fee and tax, the
// cart's tax, less the coupon's discount and the redeemed points' money value. Every charge
// method prices its body here, answers with the amounts, and then settles: the coupon spent,
// the cash account and the loyalty points debited by what was charged.
#include "tools/gateway-sim/src/Ledgers.hpp"
#include "tools/gateway-sim/src/SeedData.hpp"
#include "tools/gateway-sim/src/SimTypes.hpp"
#include "tools/gateway-sim/src/handlers/charges/ChargeMethodSupport.hpp"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace gatewaysim::charges {

struct ChargeQuote {
    /// The sub-total: the body's amount.
    double orderAmount = 0;
    double vorekFees = 0;
    double shippingFees = 0;
    /// The cart lines' tax and the delivery option's.
    double taxes = 0;
    double couponDiscount = 0;
    std::optional<SeedCoupon> coupon;
    /// Loyalty points redeemed against the order, and their money value.
    double points = 0;
    double pointsValue = 0;
    /// What the payer pays: the order with its fees, delivery and tax, less both discounts.
    double paymentAmount = 0;
};

/// A priced charge, or the refusal of a body whose fields disagree.
struct PricedCharge {
    ChargeQuote quote;
    std::optional<Reply> refusal;
};

/// Prices `body` for the merchant it names. `feeMethod` is the merchant's payment method whose
/// fee rule applies (a card charge sends "CARD" and pays the card method's fee). Refused: amounts
/// or points that are no numbers or below 0, an unknown coupon, a delivery option that differs
/// from the courier's, points worth less than the money value sent for them, or discounts worth
/// more than the order.
PricedCharge priceCharge(const nlohmann::json& body, const SeedData& seed, const std::string& feeMethod,
                         ChargesLedger& ledger, double pointValue);

/// The fee of one of the merchant's payment methods (its seeded JSON) on `amount`: the method's
/// percentage held between its bounds plus its fixed fee, or, when the method has fee tiers,
/// those of the first "CAF" tier that covers the amount (none covering it: no fee).
double methodFee(const nlohmann::json& method, double amount);

/// Writes the priced amounts into a charge answer.
void putAmounts(nlohmann::json& reply, const ChargeQuote& quote);

/// The bearer token a request carries ("" when none).
std::string bearerToken(const RecordedRequest& request);

/// Who pays for a priced charge, and from which accounts.
struct Payer {
    /// A cash account paid from (debited by the payment), if any.
    std::optional<std::string> cashAccount;
    /// Whether the payment itself is made in loyalty points (at the ledger's point value), on
    /// top of the points redeemed.
    bool paysInPoints = false;
};

/// Spends a single-use coupon and debits what the charge takes, all or nothing: a refusal
/// ("Coupon already used", a short balance) leaves every account as it was. The points are the
/// bearer token's customer's; `reference` names the charge in the points history.
std::optional<Reply> settle(const ChargeQuote& quote, const Payer& payer, const RecordedRequest& request,
                            const std::string& reference, Ledgers& ledgers, const SeedData& seed);

/// The whole road of a charge whose own checks passed: prices the body (with the fee rule of
/// `feeMethod`), settles it and answers `answer` completed with the amounts; or the refusal.
Reply priceAndSettle(const nlohmann::json& body, const RecordedRequest& request, const SeedData& seed, Ledgers& ledgers,
                     const std::string& feeMethod, nlohmann::json answer, const Payer& payer = {});

} // namespace gatewaysim::charges
