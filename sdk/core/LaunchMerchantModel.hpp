/*
 * Keeps the merchant's optional fields behind virtual accessors that a subclass may replace. Most
 * setters just store their value, but the one for the secure key also registers it with the
 * console, which is why it is defined out of line. The decoder starts from the private empty
 * constructor and fills the object through the setters.
 */
#pragma once
// The merchant of a launch. The secure key signs requests and is never sent, printed or stored.
#include "platform/foundation/Json.hpp"
#include "sdk/core/Constants.hpp"

#include <optional>
#include <string>

namespace platform::coding {
// A forward declaration is enough for the friend line in the class and spares an include of the
// JSON helpers.
template <class T>
struct Strict;
}

namespace vorek {

class LaunchMerchantModel {
public:
    // Payment method, branch, branch code and service type start absent and are given through
    // their setters.
    LaunchMerchantModel(std::optional<std::string> merchantCode, std::optional<std::string> merchantRefNum,
                        std::optional<std::string> secureKey);
    virtual ~LaunchMerchantModel() = default;
    // A copied key needs no new registration: its text was registered when the constructor or
    // setSecureKey took it in. Declaring the copies also leaves the class without implicit moves.
    LaunchMerchantModel(const LaunchMerchantModel&) = default;
    LaunchMerchantModel& operator=(const LaunchMerchantModel&) = default;

    virtual const std::optional<std::string>& merchantCode() const { return merchantCode_; }
    virtual void setMerchantCode(std::optional<std::string> v) { merchantCode_ = std::move(v); }
    virtual const std::optional<std::string>& merchantRefNum() const { return merchantRefNum_; }
    virtual void setMerchantRefNum(std::optional<std::string> v) { merchantRefNum_ = std::move(v); }
    virtual const std::optional<PaymentMethod>& paymentMethod() const { return paymentMethod_; }
    // Copied rather than moved, as an optional enum gains nothing from a move.
    virtual void setPaymentMethod(std::optional<PaymentMethod> v) { paymentMethod_ = v; }
    virtual const std::optional<std::string>& secureKey() const { return secureKey_; }
    /// The merchant's secure key; from then on no console line shows it.
    virtual void setSecureKey(std::optional<std::string> v);
    virtual const std::optional<std::string>& branch() const { return branch_; }
    virtual void setBranch(std::optional<std::string> v) { branch_ = std::move(v); }
    virtual const std::optional<std::string>& branchCode() const { return branchCode_; }
    virtual void setBranchCode(std::optional<std::string> v) { branchCode_ = std::move(v); }
    virtual const std::optional<std::string>& serviceType() const { return serviceType_; }
    virtual void setServiceType(std::optional<std::string> v) { serviceType_ = std::move(v); }

private:
    LaunchMerchantModel() = default;  // the decoder's starting point: every field absent
    // Lets the decoding helper make the empty merchant that host code cannot make.
    friend struct platform::coding::Strict<LaunchMerchantModel>;

    std::optional<std::string> merchantCode_;
    std::optional<std::string> merchantRefNum_;
    std::optional<PaymentMethod> paymentMethod_;
    // Private, so even a subclass that overrides setSecureKey can change it only through this
    // class's setter, which keeps the registration.
    std::optional<std::string> secureKey_;
    std::optional<std::string> branch_;
    std::optional<std::string> branchCode_;
    std::optional<std::string> serviceType_;
};

// Declared beside the class so that argument-dependent lookup finds them for a merchant.
void to_json(platform::Json& j, const LaunchMerchantModel& merchant);
void from_json(const platform::Json& j, LaunchMerchantModel& merchant);

} // namespace vorek
