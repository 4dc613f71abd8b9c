/*
 * Turns a charge body into a quote and then collects it. priceCharge works out each figure and the
 * final payment without changing any ledger, settle spends the coupon and debits cash and points,
 * and priceAndSettle runs the two in that order before writing the amounts into the reply. Because
 * pricing has no side effects, its refusals need no undoing; settle must undo its earlier steps
 * itself. Figures are rounded to piastres one by one and summed as exact decimals, so the total
 * agrees with the parts shown in the reply.
 */
#include "tools/gateway-sim/src/handlers/charges/ChargePricing.hpp"

#include "tools/gateway-sim/src/ExactDecimal.hpp"
#include "tools/gateway-sim/src/Piastres.hpp"
#include "tools/gateway-sim/src/RouteRegistry.hpp"

#include <algorithm>
#include <cmath>

namespace gatewaysim::charges {
namespace {

using nlohmann::json;

// Amounts differ when they differ by a cent or more.
constexpr double kCent = 0.005;

// A number member: none when absent or null, the refusal when it holds anything else.
struct Number {
    std::optional<double> value;
    bool wrongType = false;
};
Number number(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_number()) return {std::nullopt, true};
    return {it->get<double>(), false};
}

// Drops the wrongType flag, so a malformed number in a seeded fee rule counts as absent instead of
// refusing the charge.
std::optional<double> present(const json& object, const char* key) {
    auto n = number(object, key);
    return n.value;
}

// The percentage of the amount held between the bounds; no fee unless all four are there.
double percentageFee(std::optional<double> percentage, std::optional<double> min, std::optional<double> max,
                     double amount) {
    if (!percentage || !min || !max) return 0;
    // On the decimal values: 508.5 at 2.5 % is 12.7125 exactly.
    const double fee = (ExactDecimal(amount) * ExactDecimal(*percentage)).hundredth().toDouble();
    // With a computed fee of 12.7125, bounds of 5 and 10 give 10, bounds of 15 and 20 give 15, and
    // bounds of 5 and 20 leave it as it is.
    if (*min <= fee && fee <= *max) return fee;
    if (fee > *max) return *max;
    if (fee < *min) return *min;
    return fee;
}

// Any gap on the way (no profile, no method list, no matching code) gives null, and priceCharge
// then leaves the fee at 0 rather than refusing.
const json* merchantMethod(const SeedData& seed, const std::string& merchantCode, const std::string& code) {
    const json& profiles = seed.section("merchantProfiles");
    auto profile = profiles.is_object() ? profiles.find(merchantCode) : profiles.end();
    if (!profiles.is_object() || profile == profiles.end() || !profile->is_object()) return nullptr;
    auto methods = profile->find("paymentMethods");
    if (methods == profile->end() || !methods->is_array()) return nullptr;
    for (const auto& method : *methods)
        if (method.is_object() && text(method, "code") == code) return &method;
    return nullptr;
}

// The seeded delivery option the body's option names (by courier code and option name), if any.
std::optional<json> seededOption(const SeedData& seed, const json& option) {
    // Finding no match is not a refusal: priceCharge then keeps the fee and tax the body sent.
    const std::string courierCode = text(option, "courierCode");
    if (courierCode.empty()) return std::nullopt;
    // value() returns temporaries, so the matching option has to leave this loop as a copy, not as
    // a pointer.
    for (const auto& courier : seed.shipping().value("couriers", json::array())) {
        if (text(courier, "code") != courierCode) continue;
        for (const auto& seeded : courier.value("options", json::array()))
            if (seeded.is_object() && text(seeded, "name") == text(option, "name")) return seeded;
    }
    return std::nullopt;
}

Reply badRequest(const std::string& description) { return gatewayError(400, description); }

} // namespace

double methodFee(const json& method, double amount) {
    // Only an absent or null tier list selects the flat rule. An empty array counts as tiered and
    // so gives no fee.
    auto tiers = method.find("paymentMethodExtraFees");
    if (tiers == method.end() || tiers->is_null())
        return (ExactDecimal(percentageFee(present(method, "percentageFees"), present(method, "minPercentageFees"),
                                           present(method, "maxPercentageFees"), amount)) +
                ExactDecimal(present(method, "fixedFees").value_or(0)))
            .toDouble();
    if (!tiers->is_array()) return 0;
    for (const auto& tier : *tiers) {
        if (!tier.is_object() || text(tier, "feesTypeLookup") != "CAF") continue;
        auto low = present(tier, "minTierAmount");
        auto high = present(tier, "maxTierAmount");
        // Both bounds are inclusive and the first match wins: with tiers 0 to 100 and 100 to 500,
        // an amount of 100 pays the first tier's fee. A tier lacking either bound is passed over.
        if (!low || !high || !(*low <= amount && amount <= *high)) continue;
        return (ExactDecimal(percentageFee(present(tier, "percentageFees"), present(tier, "minPercentageFees"),
                                           present(tier, "maxPercentageFees"), amount)) +
                ExactDecimal(present(tier, "fixedFees").value_or(0)))
            .toDouble();
    }
    return 0;
}

PricedCharge priceCharge(const json& body, const SeedData& seed, const std::string& feeMethod, ChargesLedger& ledger,
                         double pointValue) {
    PricedCharge priced;
    ChargeQuote& quote = priced.quote;
    // Returns a copy of the quote as filled so far, so callers must test refusal before using any
    // amount.
    auto refuse = [&](Reply reply) {
        priced.refusal = std::move(reply);
        return priced;
    };

    auto amount = number(body, "amount");
    // Catches a wrong type as well, since number() leaves the value empty for both.
    if (!amount.value) return refuse(badRequest("Amount is missing"));
    if (*amount.value < 0) return refuse(badRequest("Amount must not be negative"));
    // Every figure is priced in piastres, on the decimal value the body writes: an amount of 2.675
    // is charged, signed and answered as 2.68.
    quote.orderAmount = roundedToPiastres(*amount.value);

    // The fee is worked out on the rounded order amount, not on the figure as sent.
    if (const json* method = merchantMethod(seed, text(body, "merchantCode"), feeMethod))
        quote.vorekFees = roundedToPiastres(methodFee(*method, quote.orderAmount));

    double delivery = 0;
    double deliveryTax = 0;
    if (auto option = body.find("selectedDeliveryType"); option != body.end() && !option->is_null()) {
        if (!option->is_object()) return refuse(badRequest("selectedDeliveryType is not an object"));
        auto fee = number(*option, "shippingFees");
        auto tax = number(*option, "tax");
        if (fee.wrongType) return refuse(badRequest("shippingFees must be a number"));
        if (tax.wrongType) return refuse(badRequest("tax must be a number"));
        delivery = fee.value.value_or(0);
        deliveryTax = tax.value.value_or(0);
        // The gateway charges its couriers' own prices: an option that claims others is refused.
        if (auto seeded = seededOption(seed, *option)) {
            const double seededFee = seeded->value("shippingFees", 0.0);
            const double seededTax = seeded->value("tax", 0.0);
            // Differences under 0.005 pass: 30.004 matches a seeded 30, while 30.01 is refused.
            // The seeded figures then replace the sent ones, so the small difference never reaches
            // the quote.
            if (std::abs(seededFee - delivery) >= kCent || std::abs(seededTax - deliveryTax) >= kCent)
                return refuse(badRequest("The delivery option differs from the courier's"));
            delivery = seededFee;
            deliveryTax = seededTax;
        }
        if (delivery < 0 || deliveryTax < 0) return refuse(badRequest("Delivery fees must not be negative"));
    }
    quote.shippingFees = roundedToPiastres(delivery);
    // The gateway's own taxes: its courier's on the delivery. A cart line carries no tax on the
    // wire, and nothing the body does not carry is priced.
    quote.taxes = roundedToPiastres(deliveryTax);

    if (auto request = body.find("couponValidationRequest"); request != body.end() && !request->is_null()) {
        if (!request->is_object()) return refuse(declined(400, "couponValidationRequest is not an object"));
        // The merchant code is part of the lookup, so another merchant's coupon is simply not
        // found. Whether the coupon is already spent is left to settle, which can test and mark it
        // in one step.
        auto coupon = ledger.coupon(text(body, "merchantCode"), text(*request, "coupon"));
        if (!coupon) return refuse(declined(404, "Coupon not found"));
        quote.coupon = coupon;
        // The discount is taken on the order amount alone: 10 % on an order of 200 with 30
        // shipping is 20, not 23.
        quote.couponDiscount = roundedToPiastres(discountFor(*coupon, quote.orderAmount));
    }

    auto points = number(body, "loyaltyPoints");
    auto monetary = number(body, "loyaltyPointsMonetary");
    if (points.wrongType || monetary.wrongType) return refuse(badRequest("Loyalty points must be numbers"));
    quote.points = points.value.value_or(0);
    const double claimed = monetary.value.value_or(0);
    if (quote.points < 0 || claimed < 0) return refuse(badRequest("Loyalty points must not be negative"));
    if (claimed > 0 && !(quote.points > 0)) return refuse(badRequest("loyaltyPointsMonetary without loyaltyPoints"));
    // The money value sent stands for the points when they cover it (points go in whole numbers,
    // so they may be worth a little more than the value redeemed).
    if (claimed > quote.points * pointValue + kCent)
        return refuse(badRequest("The points are worth less than loyaltyPointsMonetary"));
    // At a point value of 0.1, 125 points sent with a money value of 12.45 take 12.45 off; sent
    // without one, they take 12.50.
    quote.pointsValue = roundedToPiastres(claimed > 0 ? claimed : quote.points * pointValue);

    // For example, 200 with a fee of 5, shipping of 30 and tax of 4.20 makes 239.20 due; less a
    // coupon of 20 and points worth 12.45, the payment is 206.75.
    const ExactDecimal due = ExactDecimal(quote.orderAmount) + ExactDecimal(quote.vorekFees) +
                             ExactDecimal(quote.shippingFees) + ExactDecimal(quote.taxes);
    const double payment = (due - ExactDecimal(quote.couponDiscount) - ExactDecimal(quote.pointsValue)).roundedToPiastres();
    // A payment of exactly 0 is accepted, so discounts may cover the whole order, but one piastre
    // below zero is refused.
    if (payment <= -kCent) return refuse(badRequest("The discounts are worth more than the order"));
    quote.paymentAmount = std::max(0.0, payment);
    return priced;
}

// The coupon discount and points value are not written; they show only through the lower
// paymentAmount.
void putAmounts(json& reply, const ChargeQuote& quote) {
    reply["orderAmount"] = quote.orderAmount;
    reply["vorekFees"] = quote.vorekFees;
    reply["shippingFees"] = quote.shippingFees;
    reply["taxes"] = quote.taxes;
    reply["paymentAmount"] = quote.paymentAmount;
}

// Points are debited last because undo can give back the coupon and the cash but not points. A
// step added after them would need its own way to return them.
std::optional<Reply> settle(const ChargeQuote& quote, const Payer& payer, const RecordedRequest& request,
                            const std::string& reference, Ledgers& ledgers, const SeedData& seed) {
    ChargesLedger& ledger = ledgers.charges(seed);
    LoyaltyLedger& loyalty = *ledgers.loyalty();
    const bool spendsCoupon = quote.coupon && quote.coupon->singleUse;
    // Checking and spending is one step, so two charges at once cannot both use the coupon.
    if (spendsCoupon && !ledger.spend(quote.coupon->code)) return declined(409, "Coupon already used");
    // The flag says whether the cash was really taken: crediting after a failed debit would pay
    // money into the account.
    auto undo = [&](bool cashDebited) {
        if (cashDebited) ledger.credit(*payer.cashAccount, quote.paymentAmount);
        if (spendsCoupon) ledger.release(quote.coupon->code);
    };
    if (payer.cashAccount && !ledger.debit(*payer.cashAccount, quote.paymentAmount)) {
        undo(false);
        return declined(412, "Insufficient cash account balance");
    }
    double points = quote.points;
    double worth = quote.pointsValue;
    // At a point value of 0.1, a payment of 10.55 needs 105.5 points and takes 106, yet adds only
    // 10.55 to the worth. Subtracting 1e-9 before rounding up keeps a quotient a hair above a
    // whole number from costing an extra point.
    if (payer.paysInPoints) {
        // Whole points, enough to cover the payment.
        points += std::ceil(quote.paymentAmount / loyalty.pointValue(seed) - 1e-9);
        worth += quote.paymentAmount;
    }
    // The bearer token is read only when points are used, so settling other charges does not
    // depend on it.
    if (points > 0) {
        const std::string token = bearerToken(request);
        if (!loyalty.pointsOf(token, seed) || !loyalty.debitForCharge(token, points, worth, reference)) {
            undo(payer.cashAccount.has_value());
            return gatewayError(400, "Not enough points");
        }
    }
    return std::nullopt;
}

Reply priceAndSettle(const json& body, const RecordedRequest& request, const SeedData& seed, Ledgers& ledgers,
                     const std::string& feeMethod, json answer, const Payer& payer) {
    auto priced = priceCharge(body, seed, feeMethod, ledgers.charges(seed), ledgers.loyalty()->pointValue(seed));
    if (priced.refusal) return *priced.refusal;
    // The reply's own reference number goes to settle, so the points history and the answer name
    // the charge alike.
    if (auto refused = settle(priced.quote, payer, request, text(answer, "referenceNumber"), ledgers, seed)) return *refused;
    putAmounts(answer, priced.quote);
    return Reply{200, "application/json", answer.dump()};
}

std::string bearerToken(const RecordedRequest& request) {
    // The match is case-sensitive and includes the space, seven characters in all; another scheme
    // gives "" just like an absent header.
    const std::string auth = request.header("Authorization").value_or("");
    return auth.rfind("Bearer ", 0) == 0 ? auth.substr(7) : std::string();
}

} // namespace gatewaysim::charges
