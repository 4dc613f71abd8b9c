#pragma once
// The gateway's answer to every charge, whatever the payment method, and the next step the payer
// still has to take (a 3-D Secure redirect) when there is one.
#include "platform/foundation/Json.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace vorek {

/// Where the payer authenticates a charge.
struct NextActionModel {
    std::optional<std::string> redirectUrl{};
    std::optional<std::string> redirectType{};  // "type"
};

/// The record of one charge's outcome. Read-only once made; handed to the host as is.
class PaymentChargeResponse {
public:
    /// The memberwise fields; `taxes` and `branchServiceFees` are not among them.
    struct Fields {
        std::optional<std::string> merchantRefNumber{};
        std::optional<std::string> statusDescription{};
        std::optional<std::string> customerMail{};
        std::optional<std::string> type{};
        std::optional<std::string> referenceNumber{};
        std::optional<std::string> customerProfileId{};
        std::optional<double> expirationTime{};
        std::optional<std::string> paymentMethod{};
        std::optional<std::string> customerMobile{};
        std::optional<std::string> signature{};
        std::optional<std::int64_t> statusCode{};
        std::optional<double> vorekFees{};
        std::optional<double> paymentAmount{};
        std::optional<double> orderAmount{};
        std::optional<std::string> walletQr{};
        std::optional<double> shippingFees{};
        std::optional<NextActionModel> nextAction{};
    };

    PaymentChargeResponse() = default;
    explicit PaymentChargeResponse(Fields fields);
    virtual ~PaymentChargeResponse() = default;

    std::optional<std::string> merchantRefNumber;
    std::optional<std::string> statusDescription;
    std::optional<std::string> customerMail;
    std::optional<std::string> type;
    std::optional<std::string> referenceNumber;
    std::optional<std::string> customerProfileId;
    /// Milliseconds since 1970-01-01 00:00 UTC.
    std::optional<double> expirationTime;
    std::optional<std::string> paymentMethod;
    std::optional<std::string> customerMobile;
    std::optional<std::string> signature;
    std::optional<std::int64_t> statusCode;
    std::optional<double> vorekFees;
    std::optional<double> paymentAmount;
    std::optional<double> orderAmount;
    std::optional<std::string> walletQr;
    std::optional<double> shippingFees;
    std::optional<NextActionModel> nextAction;
    std::optional<double> taxes;
    std::optional<double> branchServiceFees;
};

void to_json(platform::Json& j, const NextActionModel& value);
void from_json(const platform::Json& j, NextActionModel& value);
void to_json(platform::Json& j, const PaymentChargeResponse& value);
void from_json(const platform::Json& j, PaymentChargeResponse& value);

} // namespace vorek
