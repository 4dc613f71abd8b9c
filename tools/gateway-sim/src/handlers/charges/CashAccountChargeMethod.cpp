#include "tools/gateway-sim/src/handlers/charges/ChargeMethods.hpp"

namespace gatewaysim::charges {

Reply chargeByCashAccount(const nlohmann::json& body, const SeedMerchant& merchant, ChargesLedger& ledger) {
    if (auto missing = missingField(body, {"merchantRefNum", "amount", "signature", "cashAccount"}))
        return declined(400, "Missing field: " + *missing);
    if (!signatureMatches(body, merchant, "CashAccount")) return declined(9901, "Invalid signature");
    const std::string account = text(body["cashAccount"], "accountNumber");
    if (!ledger.balance(account)) return declined(404, "Cash account not found");
    if (auto refused = checkCoupon(body, ledger, false)) return *refused;
    const double amount = body["amount"].get<double>();
    if (!ledger.debit(account, amount)) return declined(412, "Insufficient cash account balance");
    checkCoupon(body, ledger, true);
    auto reply = successReply(body, "CashAccount");
    reply["cashAccountBalance"] = *ledger.balance(account);
    return Reply{200, "application/json", reply.dump()};
}

} // namespace gatewaysim::charges
