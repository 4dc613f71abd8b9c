#pragma once
// The launch data the host builds for one run: customer, merchant, cart lines, optional fixed
// address and scheduled time, options, and the host's style (read lazily from the host app's
// "Style" property list).
#include "platform/foundation/Date.hpp"
#include "platform/foundation/Json.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/core/Style.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::coding {
template <class T>
struct Strict;
}

namespace vorek {

using ChargeItems = std::vector<std::shared_ptr<ChargeItemsParamsModel>>;

class VorekLaunchModel {
public:
    /// The host's initialiser: both skip flags true, every other field absent, style not yet read.
    VorekLaunchModel(std::shared_ptr<LaunchCustomerModel> customer, std::shared_ptr<LaunchMerchantModel> merchant,
                     std::optional<ChargeItems> chargeItems, std::optional<std::string> signature);
    virtual ~VorekLaunchModel() = default;
    VorekLaunchModel(const VorekLaunchModel&) = default;
    VorekLaunchModel& operator=(const VorekLaunchModel&) = default;

    virtual std::shared_ptr<LaunchCustomerModel> customer() const { return customer_; }
    virtual void setCustomer(std::shared_ptr<LaunchCustomerModel> v) { customer_ = std::move(v); }
    virtual std::shared_ptr<LaunchMerchantModel> merchant() const { return merchant_; }
    virtual void setMerchant(std::shared_ptr<LaunchMerchantModel> v) { merchant_ = std::move(v); }
    virtual const std::optional<ChargeItems>& chargeItems() const { return chargeItems_; }
    virtual void setChargeItems(std::optional<ChargeItems> v) { chargeItems_ = std::move(v); }
    virtual std::shared_ptr<AddressList> shippingAddress() const { return shippingAddress_; }
    virtual void setShippingAddress(std::shared_ptr<AddressList> v) { shippingAddress_ = std::move(v); }
    virtual const std::optional<platform::Date>& scheduledTime() const { return scheduledTime_; }
    virtual void setScheduledTime(std::optional<platform::Date> v) { scheduledTime_ = v; }
    virtual const std::optional<std::string>& beId() const { return beId_; }
    virtual void setBeId(std::optional<std::string> v) { beId_ = std::move(v); }
    virtual const std::optional<std::string>& signature() const { return signature_; }
    virtual void setSignature(std::optional<std::string> v) { signature_ = std::move(v); }
    /// The style: on the first read (unless assigned before) the host's "Style" property list,
    /// or the default style when the list is missing or unreadable. Later reads keep that value.
    virtual std::optional<Style> style();
    /// Assigns the style (an absent one included); the property list is then never read.
    virtual void setStyle(std::optional<Style> v) { style_ = std::move(v); }
    /// Whether the style has been read or assigned.
    bool hasReadStyle() const { return style_.has_value(); }
    virtual bool skipReceipt() const { return skipReceipt_; }
    virtual void setSkipReceipt(bool v) { skipReceipt_ = v; }
    virtual bool skipCustomerInput() const { return skipCustomerInput_; }
    virtual void setSkipCustomerInput(bool v) { skipCustomerInput_ = v; }
    virtual const std::optional<std::string>& beneficiaryName() const { return beneficiaryName_; }
    virtual void setBeneficiaryName(std::optional<std::string> v) { beneficiaryName_ = std::move(v); }
    virtual const std::optional<std::string>& beneficiaryWalletNumber() const { return beneficiaryWalletNumber_; }
    virtual void setBeneficiaryWalletNumber(std::optional<std::string> v) { beneficiaryWalletNumber_ = std::move(v); }
    virtual const std::optional<double>& avlFees() const { return avlFees_; }
    virtual void setAvlFees(std::optional<double> v) { avlFees_ = v; }

private:
    VorekLaunchModel() = default;  // the decoder's starting point
    friend struct platform::coding::Strict<VorekLaunchModel>;
    virtual Style getStyleFromPlist();

    std::shared_ptr<LaunchCustomerModel> customer_;
    std::shared_ptr<LaunchMerchantModel> merchant_;
    std::optional<ChargeItems> chargeItems_;
    std::shared_ptr<AddressList> shippingAddress_;
    std::optional<platform::Date> scheduledTime_;
    std::optional<std::string> beId_;
    std::optional<std::string> signature_;
    std::optional<std::optional<Style>> style_;  // outer: read or assigned yet
    bool skipReceipt_ = true;
    bool skipCustomerInput_ = true;
    std::optional<std::string> beneficiaryName_;
    std::optional<std::string> beneficiaryWalletNumber_;
    std::optional<double> avlFees_;
};

void to_json(platform::Json& j, const VorekLaunchModel& model);
void from_json(const platform::Json& j, VorekLaunchModel& model);

} // namespace vorek
