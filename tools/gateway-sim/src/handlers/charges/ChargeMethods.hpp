#pragma once
// One handler per non-card charge method. Each gets the parsed body, the seeded merchant the
// body names and the simulator's ledger, and answers as the gateway does.
#include "tools/gateway-sim/src/handlers/charges/ChargeMethodSupport.hpp"

namespace gatewaysim::charges {

/// "MWALLET": a request to pay sent to the wallet, or a wallet QR code when no wallet is named.
Reply chargeByWallet(const nlohmann::json& body, const SeedMerchant& merchant, ChargesLedger& ledger);
/// "CashAccount": debits the customer's cash account.
Reply chargeByCashAccount(const nlohmann::json& body, const SeedMerchant& merchant, ChargesLedger& ledger);
/// "CashOnDelivery": places the order, to be paid on delivery.
Reply chargeByCashOnDelivery(const nlohmann::json& body, const SeedMerchant& merchant, ChargesLedger& ledger);
/// "PayAtVorek": a reference number to pay at an outlet before it expires.
Reply chargeAtOutlet(const nlohmann::json& body, const SeedMerchant& merchant, ChargesLedger& ledger);
/// A card-funded transfer to a beneficiary's wallet ("PayUsingCC" with custom properties).
Reply chargeAvlTransfer(const nlohmann::json& body, const SeedMerchant& merchant, ChargesLedger& ledger);
/// Whether a "PayUsingCC" body is an AVL transfer rather than a card payment.
bool isAvlTransfer(const nlohmann::json& body);

/// The wallet QR image the simulator hands out: a small PNG as a Base64 data URL.
const std::string& walletQrDataURL();

} // namespace gatewaysim::charges
