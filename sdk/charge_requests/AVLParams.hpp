/*
 * Declares the transfer body, its two key-value types and their JSON conversions. Callers create a
 * body through the public constructor, which fills it in full, and then convert it with to_json;
 * from_json restores the fields into an existing object.
 */
#pragma once
#include "platform/foundation/Json.hpp"
#include "sdk/card_manager/SavedCard.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::coding {
// Declared here so that the class can name this template as a friend without including its
// definition.
template <class T> struct Strict;
}

namespace vorek {

class ChargeItemsParamsModel;

/// One named text the AVL transfer carries for the beneficiary's side.
struct CustomProperty {
    std::string key;
    std::string value;
};

/// An extra billing-account key; the transfer always sends an empty list of them.
struct extraBillingAccKeys {
    std::string code;
    std::string value;
};

/// The AVL charge body: a card-funded transfer to a beneficiary's mobile wallet.
class AVLParams {
  public:
    AVLParams(const std::optional<SavedCard>& card, std::optional<bool> enable3DS, std::optional<double> amount,
              std::optional<std::string> senderName, std::optional<std::string> transactionPurpose,
              std::optional<std::string> beneficiaryName, std::optional<std::string> beneficiaryWalletNumber);
    virtual ~AVLParams() = default;

    std::optional<std::string> merchantCode, merchantRefNum;
    // Starts as an empty string instead of unset, and the constructor overwrites it only when the
    // run has a profile id.
    std::optional<std::string> customerProfileId = std::string();
    std::optional<std::string> cardNumber, cardExpiryYear, cardExpiryMonth, cvv, customerMobile, customerEmail;
    std::optional<std::string> paymentMethod;
    std::optional<double> amount;
    std::optional<std::string> currencyCode, payment_description;
    std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>> chargeItems;
    std::optional<std::string> signature;
    std::optional<std::vector<CustomProperty>> customProperties;
    // The member shares its name with the struct, so the element type has to be qualified with
    // vorek::.
    std::optional<std::vector<vorek::extraBillingAccKeys>> extraBillingAccKeys;
    std::optional<std::string> returnUrl;
    // Three states are possible; the constructor leaves both unset unless 3-D Secure was
    // requested.
    std::optional<bool> enable3DS, authCaptureModePayment;
    std::optional<std::string> language;

  private:
    template <class> friend struct platform::coding::Strict;
    // Private, so ordinary callers cannot create an unfilled body, while the befriended Strict
    // template can.
    AVLParams() = default;
};

void to_json(platform::Json& j, const CustomProperty& property);
void from_json(const platform::Json& j, CustomProperty& property);
void to_json(platform::Json& j, const extraBillingAccKeys& key);
void from_json(const platform::Json& j, extraBillingAccKeys& key);
void to_json(platform::Json& j, const AVLParams& body);
void from_json(const platform::Json& j, AVLParams& body);

} // namespace vorek
