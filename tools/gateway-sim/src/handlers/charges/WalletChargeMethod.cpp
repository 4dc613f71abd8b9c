/*
 * Answers a wallet charge in one of two ways: as a payment request sent to a given wallet number,
 * or as a QR image for the customer to scan. Required fields are checked first, then the
 * signature, then the wallet number, and the accepted reply is passed on for pricing and settling.
 */
#include "tools/gateway-sim/src/handlers/charges/ChargeMethods.hpp"

#include "tools/gateway-sim/src/CardChecks.hpp"

namespace gatewaysim::charges {

const std::string& walletQrDataURL() {
    static const auto* url = new std::string(  // never destroyed: a handler may still read it at exit
        "data:image/png;base64,"
        "iVBORw0KGgoAAAANSUhEUgAAABUAAAAVCAAAAACMfPpKAAAAbElEQVR42n2QSQLAIAwC+f+ncQkkeDGtrWaTDFBGPTYe29+70wmoVQFiPK4v/"
        "9ervnz6WoPekNBZPighQkAU3VD+"
        "0AI6V1ORHthjOjqN81pJxsMIcb9bhigOM5HwZpgbRjLjUI4iM2dCarB7LWHc1io4BCZaAAAAAElFTkSuQmCC");
    return *url;
}

Reply chargeByWallet(const ChargeRequest& charge, const SeedMerchant& merchant, Ledgers& ledgers) {
    const nlohmann::json& body = charge.body;
    if (auto missing = missingField(body, {"merchantRefNum", "amount", "signature", "customerMobile"}))
        return declined(400, "Missing field: " + *missing);
    // The presence of the key decides, not its value: an empty number is refused below instead of
    // falling back to the QR code.
    const bool byNotification = body.contains("debitMobileWalletNo");
    const std::string wallet = text(body, "debitMobileWalletNo");
    // The wallet number is part of what is signed, so it is read before this check.
    if (!signatureMatches(body, merchant, "MWALLET", {wallet})) return declined(9901, "Invalid signature");
    if (byNotification && wallet.empty()) return declined(400, "Wallet number is empty");
    if (byNotification)
        if (auto refused = cardchecks::walletNumber(wallet)) return declined(refused->code, refused->description);
    auto reply = successReply(body, "MWALLET");
    if (byNotification)
        reply["statusDescription"] = "Payment request sent to wallet " + wallet;
    else
        reply["walletQr"] = walletQrDataURL();
    return priceAndSettle(body, charge.request, charge.seed, ledgers, "MWALLET", std::move(reply));
}

} // namespace gatewaysim::charges
