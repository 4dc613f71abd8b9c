#pragma once
// One handler per non-card charge method. Each gets the charge (its body, the seeded merchant
// the body names) and the simulator's ledgers, checks what its method needs, and has the charge
// priced and settled (ChargePricing.hpp) as the gateway does.
#include "tools/gateway-sim/src/Ledgers.hpp"
#include "tools/gateway-sim/src/handlers/ChargeMethods.hpp"
#include "tools/gateway-sim/src/handlers/charges/ChargeMethodSupport.hpp"
#include "tools/gateway-sim/src/handlers/charges/ChargePricing.hpp"

namespace gatewaysim::charges {

/// "MWALLET": a request to pay sent to the wallet, or a wallet QR code when no wallet is named.
Reply chargeByWallet(const ChargeRequest& charge, const SeedMerchant& merchant, Ledgers& ledgers);
/// "CashAccount": debits the customer's cash account by the payment.
Reply chargeByCashAccount(const ChargeRequest& charge, const SeedMerchant& merchant, Ledgers& ledgers);
/// "CashOnDelivery": places the order, to be paid on delivery.
Reply chargeByCashOnDelivery(const ChargeRequest& charge, const SeedMerchant& merchant, Ledgers& ledgers);
/// "PayAtVorek": a reference number to pay at an outlet before it expires.
Reply chargeAtOutlet(const ChargeRequest& charge, const SeedMerchant& merchant, Ledgers& ledgers);
/// A card-funded transfer to a beneficiary's wallet ("PayUsingCC" with custom properties).
Reply chargeAvlTransfer(const ChargeRequest& charge, const SeedMerchant& merchant, Ledgers& ledgers);
/// Whether a "PayUsingCC" body is an AVL transfer rather than a card payment.
bool isAvlTransfer(const nlohmann::json& body);

/// The wallet QR image the simulator hands out: a small PNG as a Base64 data URL.
const std::string& walletQrDataURL();

} // namespace gatewaysim::charges
