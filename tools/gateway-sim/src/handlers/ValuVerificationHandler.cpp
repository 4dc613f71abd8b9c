// ValU customer verification on the charge endpoint (paymentMethod "VALU", no "valUBillData"):
// a signed body naming a seeded ValU customer whose limit covers the amount gets a reference
// number, a ValU transaction id and the customer's tenures, each with its monthly instalment at
// the tenure's yearly rate, rounded down to the cent as ValU quotes it (so an interest-free
// tenure may add up to a little less than the amount).
#include "tools/gateway-sim/src/Piastres.hpp"
#include "tools/gateway-sim/src/RouteRegistry.hpp"
#include "tools/gateway-sim/src/handlers/ValuLedger.hpp"

#include <cmath>

namespace gatewaysim::valu {

Reply verify(const ChargeRequest& request) {
    if (!request.merchant) return gatewayError(404, "Merchant not found");
    auto amountIt = request.body.find("amount");
    if (amountIt == request.body.end() || !amountIt->is_number()) return gatewayError(400, "Amount is missing");
    const double amount = roundedToPiastres(amountIt->get<double>());
    if (!validSignature(request, amount)) return invalidSignatureReply();

    const std::string code = text(request.body, "valuCustomerCode");
    auto customer = seededCustomer(request.seed, code);
    if (!customer) return declined(9920, "ValU customer not found");
    if (amount <= 0 || amount > customer->limit) return declined(9921, "Amount exceeds the customer's ValU limit");

    nlohmann::json tenures = nlohmann::json::array();
    std::vector<std::int64_t> months;
    for (const auto& tenure : customer->tenures) {
        const double total = amount + amount * tenure.rate * static_cast<double>(tenure.months) / 1200.0;
        // The small allowance keeps an exact cent (265.00 held as 264.999...) from losing a cent.
        const double emi = std::floor(total / static_cast<double>(tenure.months) * 100.0 + 1e-6) / 100.0;
        tenures.push_back({{"TENURE_MONTH", tenure.months}, {"EMI", emi}});
        months.push_back(tenure.months);
    }
    const Verification v = recordVerification(request.merchant->merchantCode, code, amount, months);
    nlohmann::json reply = {{"type", "ValUCustomerVerificationResponse"},
                            {"referenceNumber", v.referenceNumber},
                            {"merchantRefNumber", text(request.body, "merchantRefNum")},
                            {"valUCustomerVerificationResponse",
                             {{"TRANSACTION_ID", v.transactionId}, {"TOTAL_FINANCED_AMOUNT", amount}, {"TENURE_LIST", tenures}}},
                            {"statusCode", 200},
                            {"statusDescription", "Operation done successfully"}};
    return Reply{200, "application/json", reply.dump()};
}

} // namespace gatewaysim::valu
