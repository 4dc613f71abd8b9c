#include "tools/gateway-sim/src/handlers/charges/ChargeMethods.hpp"

namespace gatewaysim::charges {

Reply chargeByCashAccount(const nlohmann::json& body, const SeedMerchant& merchant, ChargesLedger& ledger) {
    if (auto missing = missingField(body, {"merchantRefNum", "amount", "signature", "cashAccount"}))
        return declined(400, "Missing field: " + *missing);
    if (!signatureMatches(body, merchant, "CashAccount")) return declined(9901, "Invalid signature");
    const std::string account = text(body["cashAccount"], "accountNumber");
    if (!ledger.balance(account)) return declined(404, "Cash account not found");
    const double amount = body["amount"].get<double>();
    if (amount < 0) return declined(400, "Amount must not be negative");
    if (auto refused = checkCoupon(body, ledger, true)) return *refused;
    if (!ledger.debit(account, amount)) {
        releaseCoupon(body, ledger);
        return declined(412, "Insufficient cash account balance");
    }
    auto reply = successReply(body, "CashAccount");
    reply["cashAccountBalance"] = *ledger.balance(account);
    return Reply{200, "application/json", reply.dump()};
}

} // namespace gatewaysim::charges
