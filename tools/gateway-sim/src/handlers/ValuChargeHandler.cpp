// ValU charge on the charge endpoint (paymentMethod "VALU" with "valUBillData"): signed like the
// verification; the bill data must name an uncharged verification of the same merchant, customer
// code, transaction and amount, one of its tenures, and the customer's one-time password. The
// charge is paid at once; the verification is spent with it, not by a charge that is refused.
#include "tools/gateway-sim/src/Piastres.hpp"
#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/handlers/ValuLedger.hpp"
#include "tools/gateway-sim/src/handlers/charges/ChargePricing.hpp"

#include <algorithm>
#include <atomic>

namespace gatewaysim::valu {

Reply charge(const ChargeRequest& request, Ledgers& ledgers) {
    if (!request.merchant) return gatewayError(404, "Merchant not found");
    auto amountIt = request.body.find("amount");
    if (amountIt == request.body.end() || !amountIt->is_number()) return gatewayError(400, "Amount is missing");
    const double amount = roundedToPiastres(amountIt->get<double>());
    if (!validSignature(request, amount)) return invalidSignatureReply();
    const auto& bill = request.body.at("valUBillData");  // present: the dispatch checked
    if (!bill.is_object()) return gatewayError(400, "valUBillData is not an object");

    const std::string code = text(request.body, "valuCustomerCode");
    auto verification = findVerification(text(bill, "orderRefNo"));
    if (!verification || verification->merchantCode != request.merchant->merchantCode ||
        verification->customerCode != code || text(bill, "customerCode") != code ||
        verification->transactionId != text(bill, "transactionId"))
        return declined(9922, "ValU verification not found");
    if (verification->charged) return declined(9926, "ValU verification already charged");
    auto paid = bill.find("amountPaid");
    if (verification->amount != amount || paid == bill.end() || !paid->is_number() ||
        roundedToPiastres(paid->get<double>()) != amount)
        return declined(9925, "Amount differs from the verified amount");
    auto tenure = bill.find("tenure");
    if (tenure == bill.end() || !tenure->is_number_integer() ||
        std::find(verification->tenureMonths.begin(), verification->tenureMonths.end(), tenure->get<std::int64_t>()) ==
            verification->tenureMonths.end())
        return declined(9923, "Tenure not offered");
    auto customer = seededCustomer(request.seed, code);
    if (!customer || text(bill, "otpValue") != customer->otp) return declined(9924, "Invalid OTP");
    // The bill's amount is the verified sub-total; what the payer finances is priced on top of it.
    auto priced = charges::priceCharge(request.body, request.seed, "VALU", ledgers.charges(request.seed),
                                       ledgers.loyalty()->pointValue(request.seed));
    if (priced.refusal) return *priced.refusal;
    // The verification is charged only with the settlement: a refused one (its coupon spent
    // meanwhile, too few points) leaves it for the payer's next try.
    if (!beginCharge(verification->referenceNumber)) return declined(9926, "ValU verification already charged");

    static std::atomic<long> nextReference{7300001};
    nlohmann::json reply = {{"type", "ChargeResponse"},
                            {"statusCode", 200},
                            {"statusDescription", "Operation done successfully"},
                            {"referenceNumber", std::to_string(nextReference++)},
                            {"merchantRefNumber", text(request.body, "merchantRefNum")},
                            {"paymentMethod", "VALU"},
                            {"orderStatus", "PAID"}};
    auto refused = charges::settle(priced.quote, {}, request.request, text(reply, "referenceNumber"), ledgers, request.seed);
    endCharge(verification->referenceNumber, !refused);
    if (refused) return *refused;
    charges::putAmounts(reply, priced.quote);
    return Reply{200, "application/json", reply.dump()};
}

} // namespace gatewaysim::valu
