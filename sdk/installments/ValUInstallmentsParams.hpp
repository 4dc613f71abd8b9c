#pragma once
// The body that asks the gateway to verify a ValU customer code for the order amount; the answer
// lists the tenures on offer (valUInstallmentsPlans).
#include "platform/foundation/Json.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::coding {
template <class T>
struct Strict;
}

namespace vorek {

class ChargeItemsParamsModel;
class valUInstallmentsPlans;
struct ChargeRunState;

class ValUInstallmentsParams {
public:
    /// Builds the whole body, signature included, from the run's shared state as it is now. The
    /// customer code is trimmed of white space and line breaks at both ends, as the ValU charge
    /// trims it, so that both steps name the same customer. `valUCharge` is not read.
    ValUInstallmentsParams(const std::string& valuCustomerCode, std::shared_ptr<valUInstallmentsPlans> valUCharge,
                           std::optional<double> amount);
    virtual ~ValUInstallmentsParams() = default;

    std::optional<std::string> merchantCode;
    std::optional<std::string> merchantRefNum;
    std::optional<std::string> customerProfileId;
    std::optional<std::string> customerMobile;
    std::optional<std::string> customerEmail;
    std::optional<std::string> customerName;
    std::optional<std::string> paymentMethod;
    std::optional<double> amount;
    std::optional<std::string> currencyCode;
    std::optional<std::string> payment_description;
    std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>> chargeItems;
    std::optional<std::string> signature;
    std::optional<std::string> valuCustomerCode;
    std::optional<std::string> language;
    std::optional<std::string> customerCif;
    std::optional<std::string> branchCode;
    std::optional<std::string> scheduledTime;

protected:
    virtual std::string getPaymentDescription(const ChargeRunState& run) const;
    /// Reads the stored `amount`.
    virtual std::string getSignature(const ChargeRunState& run, const std::string& customerCode) const;

private:
    ValUInstallmentsParams() = default;  // the decoder's starting point: every field absent
    friend struct platform::coding::Strict<ValUInstallmentsParams>;
};

void to_json(platform::Json& j, const ValUInstallmentsParams& body);
void from_json(const platform::Json& j, ValUInstallmentsParams& body);

} // namespace vorek
