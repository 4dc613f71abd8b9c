#include "tools/gateway-sim/src/handlers/charges/ChargeMethods.hpp"

namespace gatewaysim::charges {

Reply chargeByCashAccount(const ChargeRequest& charge, const SeedMerchant& merchant, Ledgers& ledgers) {
    const nlohmann::json& body = charge.body;
    if (auto missing = missingField(body, {"merchantRefNum", "amount", "signature", "cashAccount"}))
        return declined(400, "Missing field: " + *missing);
    if (!signatureMatches(body, merchant, "CashAccount")) return declined(9901, "Invalid signature");
    const std::string account = text(body["cashAccount"], "accountNumber");
    ChargesLedger& ledger = ledgers.charges(charge.seed);
    if (!ledger.balance(account)) return declined(404, "Cash account not found");
    // Like a loyalty account, a cash account pays only for the customer whose token it is: another
    // customer's account is refused as a gateway would, as if it were not there.
    const SeedCustomer* payer = charge.seed.customerByToken(bearerToken(charge.request));
    if (!payer || payer->customerProfileId != ledger.owner(account)) return declined(404, "Cash account not found");
    if (body["amount"].get<double>() < 0) return declined(400, "Amount must not be negative");
    Reply reply = priceAndSettle(body, charge.request, charge.seed, ledgers, "CashAccount",
                                 successReply(body, "CashAccount"), Payer{account, false});
    auto answer = nlohmann::json::parse(reply.body, nullptr, false);
    if (reply.status != 200 || text(answer, "statusCode") != "200") return reply;
    answer["cashAccountBalance"] = *ledger.balance(account);
    reply.body = answer.dump();
    return reply;
}

} // namespace gatewaysim::charges
