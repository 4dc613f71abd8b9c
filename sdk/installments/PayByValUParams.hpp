#pragma once
// The body of a ValU charge: the order, the ValU customer code and, in its bill data, the chosen
// tenure, the references of the verification answer and the customer's one-time password.
#include "platform/foundation/Json.hpp"
#include "sdk/charge_fields/PayWithAddress.hpp"
#include "sdk/installments/valUInstallmentsPlans.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::coding {
template <class T>
struct Strict;
}

namespace vorek {

class AddressList;
class ChargeItemsParamsModel;
struct ChargeRunState;

/// The ValU part of the charge; fields in the order the gateway reads them.
struct ValUBillData {
    std::optional<std::int64_t> tenure;
    std::optional<std::string> otpValue;
    std::optional<std::string> orderRefNo;
    std::optional<std::string> customerCode;
    std::optional<std::string> transactionID;
    std::optional<double> amountPaid;
    std::optional<std::string> purchaseDesc;
};

class PayByValUParams {
public:
    struct Args {
        /// The customer's ValU code; trimmed of white space and line breaks at both ends, as the
        /// verification trims it.
        std::string valuCustomerCode{};
        /// The verification answer whose references the charge sends back.
        std::shared_ptr<valUInstallmentsPlans> valUCharge{};
        /// The tenure the customer chose.
        std::optional<TenureList> selectedPlan{};
        /// The one-time password ValU sent the customer.
        std::optional<std::string> otp{};
        std::optional<double> amount{};
        std::shared_ptr<AddressList> address{};
    };

    /// Builds the body from the arguments and the run's shared state as it is now.
    explicit PayByValUParams(const Args& args);
    virtual ~PayByValUParams() = default;

    std::optional<std::string> merchantCode;
    std::optional<std::string> merchantRefNum;
    std::optional<std::string> customerProfileID;
    std::optional<std::string> customerMobile;
    std::optional<std::string> customerEmail;
    std::optional<std::string> customerName;
    std::optional<std::string> paymentMethod;
    std::optional<double> amount;
    std::optional<std::string> currencyCode;
    std::optional<std::string> valUPaymentParamsDescription;
    std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>> chargeItems;
    std::optional<std::string> valuCustomerCode;
    std::optional<ValUBillData> valUBillData;
    std::optional<std::string> language;
    std::optional<std::string> signature;
    std::optional<PayWithAddress> address;
    /// The chosen courier's first delivery option, as the shipping service encodes it.
    std::shared_ptr<platform::Json> deliveryType;
    /// Kept from the launch customer; the gateway does not take it with a ValU charge.
    std::optional<std::string> customerCif;
    /// Never filled and never sent.
    std::optional<std::string> branchCode;
    std::optional<std::string> scheduledTime;

protected:
    virtual std::string getPaymentDescription(const ChargeRunState& run) const;
    /// Reads the stored `amount`.
    virtual std::string getSignature(const ChargeRunState& run, const std::string& customerCode) const;

private:
    PayByValUParams() = default;  // the decoder's starting point: every field absent
    friend struct platform::coding::Strict<PayByValUParams>;
};

void to_json(platform::Json& j, const ValUBillData& bill);
void from_json(const platform::Json& j, ValUBillData& bill);
void to_json(platform::Json& j, const PayByValUParams& body);
void from_json(const platform::Json& j, PayByValUParams& body);

} // namespace vorek
