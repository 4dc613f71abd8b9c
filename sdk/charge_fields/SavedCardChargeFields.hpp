#pragma once
// The fields and wire keys of the saved-card charge body. The cash-account charge travels in the
// same shape (with its account and placement channel after them), so both bodies build on this.
#include "platform/foundation/Json.hpp"
#include "sdk/charge_fields/PayWithAddress.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

class ChargeItemsParamsModel;

class SavedCardChargeFields {
public:
    virtual ~SavedCardChargeFields() = default;

    std::optional<std::string> merchantCode;
    std::optional<std::string> merchantRefNum;
    std::optional<std::string> customerProfileId;
    std::optional<std::string> paymentMethod;
    std::optional<std::string> cardToken;
    std::optional<std::string> cvv;
    std::optional<std::string> customerName;
    std::optional<std::string> customerMobile;
    std::optional<std::string> customerEmail;
    std::optional<double> amount;
    std::optional<std::string> payment_description;
    std::optional<std::string> language;
    std::optional<std::string> currencyCode;
    std::optional<std::string> signature;
    std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>> chargeItems;
    std::optional<std::int64_t> installmentPlanId;
    bool enable3DS = false;
    std::int64_t authCaptureModePayment = 0;
    std::optional<std::string> returnUrl;
    std::optional<PayWithAddress> address;
    /// The chosen courier's delivery option, as the shipping service encodes it.
    std::shared_ptr<platform::Json> deliveryType;
    std::optional<std::string> customerCif;
    std::optional<std::string> branchCode;
    std::optional<std::string> scheduledTime;
    std::optional<double> loyaltyPoints;
    std::optional<double> loyaltyPointsMonetary;
    /// The customer's loyalty wallet account, as the loyalty service encodes it.
    std::shared_ptr<platform::Json> loyaltyAccount;
    std::optional<std::string> serviceTypeCode;
    /// The applied coupon (the promo validation body), as the loyalty service holds it.
    std::shared_ptr<platform::Json> voucher;

protected:
    SavedCardChargeFields() = default;
};

void to_json(platform::Json& j, const SavedCardChargeFields& body);
void from_json(const platform::Json& j, SavedCardChargeFields& body);

} // namespace vorek
