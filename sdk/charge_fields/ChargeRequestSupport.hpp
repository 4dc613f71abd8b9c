#pragma once
// What every charge body shares: the snapshot of the run it is built from, and the small rules
// each body applies the same way (first-line description, "%.2f" amounts, scheduled-time text,
// delivery-option pick, loyalty fields, ready-signature rule, the signature digest).
//
// How a charge body uses it, all inside its one constructor:
//   1. `auto run = ChargeRunState::capture();` once: merchant, customer, cart lines, scheduled
//      time, ready signature, currency, loyalty and courier as they are now. Later changes to the
//      shared state do not reach a body already built.
//   2. Fill the body's own fields from `run` and the caller's arguments; texts that the body sends
//      as "" when missing use `run.merchantCode.value_or("")` and so on.
//   3. `description = ChargeRequestSupport::firstLineDescription(run.chargeItems);`
//      `deliveryType = ChargeRequestSupport::deliveryOption(run);`
//      `ChargeRequestSupport::LoyaltyFields l = ChargeRequestSupport::loyaltyFields(run);`
//   4. Build the signature text with `SignatureText` in the body's own field order, amounts with
//      `ChargeRequestSupport::amountText`, and finish with
//      `signature = ChargeRequestSupport::signature(run, text.finish(run.secureKey));` which sends
//      the host's ready signature instead when it is present and not empty.
//
// The snapshot reads the loyalty and shipping services (`LoyaltyInfo::shared()`,
// `ShippingInfo::shared()`) directly: what they hold for the current run is what the body sends.
#include "platform/foundation/Json.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

class ChargeItemsParamsModel;

/// What the loyalty service holds for the next charge.
struct ChargeLoyaltyState {
    /// The points the customer chose to redeem.
    std::optional<double> loyaltyPoints;
    /// The money value of those points.
    std::optional<double> loyaltyPointsMonetary;
    /// The customer's "LYA" wallet account, encoded; none when the customer has no profile or account.
    std::shared_ptr<platform::Json> loyaltyAccount;
    /// The customer's "SDA" cash account, encoded; none when the customer has no profile or account.
    std::shared_ptr<platform::Json> cashAccount;
    /// The applied coupon (the promo validation body), encoded.
    std::shared_ptr<platform::Json> voucher;
};

/// What the shipping service holds for the next charge.
struct ChargeShippingState {
    /// Whether a courier is chosen for the order.
    bool hasSelectedCourier = false;
    /// That courier's first delivery option, encoded; none when it has none.
    std::shared_ptr<platform::Json> firstDeliveryOption;
};

/// One snapshot of the run's shared state, taken when a charge body is built.
struct ChargeRunState {
    bool hasMerchant = false;
    std::optional<std::string> merchantCode;
    std::optional<std::string> merchantRefNum;
    std::optional<std::string> secureKey;
    std::optional<std::string> branchCode;
    std::optional<std::string> serviceType;
    /// The raw text of the merchant's payment method.
    std::optional<std::string> paymentMethod;

    bool hasCustomer = false;
    std::optional<std::string> customerProfileId;
    std::optional<std::string> customerName;
    std::optional<std::string> customerMobile;
    std::optional<std::string> customerEmail;
    std::optional<std::string> customerCif;

    /// The run's cart lines: the same objects the run state holds.
    std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>> chargeItems;
    /// The run's scheduled time, already written as the gateway reads it.
    std::optional<std::string> scheduledTime;
    /// The host's ready signature.
    std::optional<std::string> readySignature;
    /// The configured currency.
    std::optional<std::string> currency;

    ChargeLoyaltyState loyalty;
    ChargeShippingState shipping;

    /// Reads the run state, the configuration and the loyalty and shipping services now.
    static ChargeRunState capture();
};

/// Joins the values of a signature text, absent ones as empty text, in the order they are added.
class SignatureText {
public:
    SignatureText& add(const std::optional<std::string>& value) {
        if (value) text_ += *value;
        return *this;
    }
    SignatureText& add(const std::string& value) {
        text_ += value;
        return *this;
    }
    SignatureText& add(const char* value) {
        text_ += value;
        return *this;
    }
    /// The finished text with the secure key last.
    std::string finish(const std::optional<std::string>& secureKey) const { return text_ + secureKey.value_or(""); }

private:
    std::string text_;
};

class ChargeRequestSupport {
public:
    struct LoyaltyFields {
        std::optional<double> loyaltyPoints;
        std::optional<double> loyaltyPointsMonetary;
        std::shared_ptr<platform::Json> loyaltyAccount;
    };

    /// The first cart line's description, empty when there is no line or it has none; later
    /// lines are never looked at.
    static std::string firstLineDescription(
        const std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>>& chargeItems);

    /// An amount as "%.2f" writes it in the C locale (no grouping, a "." before two digits), once
    /// rounded to the piastre on its decimal value (`roundedToMinorUnit`): 2.675 gives "2.68".
    static std::string amountText(double amount);
    /// The amount a body sends: rounded to the piastre as `amountText` signs it, so that the body's
    /// number and the signature write one figure. One that no body can carry exactly (no number,
    /// or 10^13 and above) is not a number, which the body's encoding refuses: nothing is sent.
    static double chargedAmount(double amount);

    /// The scheduled time as the charges send it: "yyyy-MM-dd'T'HH:mm:ss.SSS'Z'" in the device's
    /// time zone (the "Z" is a literal letter), with ASCII digits and the Gregorian calendar
    /// whatever the device's locale; a year past 9999 is written in full. None for a time that is
    /// no number (the charge then leaves its key out).
    static std::optional<std::string> scheduledTimeText(double secondsSince1970);

    /// The delivery option a charge sends: the chosen courier's first option, only for a merchant
    /// whose service type is "DELIVERY".
    static std::shared_ptr<platform::Json> deliveryOption(const ChargeRunState& run);

    /// The loyalty redemption fields: points rounded up and the loyalty account only when the
    /// points are above 0; the money value unchanged only when above 0.
    static LoyaltyFields loyaltyFields(const ChargeRunState& run);

    /// The payment-method text of the saved-card and card-number charges: "CARD".
    static std::string selectedCardMethod();
    /// The language every card charge sends, whatever the app language: "en-gb".
    static std::string cardChargeLanguage();
    /// The fixed 3-D Secure return page the charges name when 3-D Secure is on.
    static std::string returnURL();

    /// The configured server address, to which request paths are appended directly.
    static std::string serverAddress();

    /// Whether the host's ready signature replaces a computed one: present and not empty.
    static bool hasReadySignature(const ChargeRunState& run);

    /// The signature a body sends: the host's ready signature when it has one, otherwise the
    /// SHA-256 of the text's UTF-8 bytes in upper-case hexadecimal.
    static std::string signature(const ChargeRunState& run, const std::string& signatureText);

    /// The SHA-256 of the text's bytes in upper-case hexadecimal.
    static std::string digest(const std::string& signatureText);
};

} // namespace vorek
