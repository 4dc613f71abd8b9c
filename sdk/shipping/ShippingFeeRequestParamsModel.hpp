#pragma once
// The shipping-fee message envelope posted to the merchant endpoint, and the customer and bill
// records that the bill upload's envelope shares with it. Filled from the run state when made.
#include "platform/foundation/Json.hpp"
#include "sdk/api/PaymentOptionsMerchant.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

enum class MessageCode;
enum class RequestModelType;

/// The customer part of a message envelope.
struct CustomerDataModel {
    std::optional<std::string> email;
    std::optional<std::string> mobileNumber;

    /// The run's launch customer's e-mail address and mobile number, each "" when absent.
    static CustomerDataModel fromRunState();
};

/// One bill item; the add-ons nest to any depth.
struct BillItems {
    std::optional<std::string> itemId;
    std::optional<std::string> productSKU;
    std::optional<std::int64_t> quantity;
    std::optional<double> price;
    std::optional<std::string> billDescription;  // "description"
    std::optional<std::string> imageUrl;
    std::optional<std::vector<BillItems>> addons;
    std::optional<double> originalPrice = 0.0;  // 0 when built, absent when decoded without the key
    std::optional<std::int64_t> width;
    std::optional<std::int64_t> height;
    std::optional<std::int64_t> length;
    std::optional<std::int64_t> weight;
    std::optional<std::string> variantCode;
    std::optional<std::vector<std::string>> reservationCodes;
    std::optional<std::string> earningRuleId;
};

/// The bill part of the shipping-fee envelope.
struct BillDataModel {
    std::optional<std::vector<BillItems>> billItems;
};

class ShippingFeeRequestParamsModel {
public:
    ShippingFeeRequestParamsModel() = default;  // decoding only
    /// A filled envelope: a snapshot of the run's merchant, customer and cart lines.
    ShippingFeeRequestParamsModel(MessageCode messageCode, RequestModelType type);

    std::optional<std::string> type;
    std::optional<std::string> senderCode;
    std::optional<std::string> recieverCode;
    std::optional<std::string> messagCode;
    std::optional<std::string> language;
    std::optional<PaymentOptionsMerchant> merchant;
    std::optional<CustomerDataModel> customerData;
    std::optional<BillDataModel> billData;

private:
    static std::vector<BillItems> getBillItems();
};

void to_json(platform::Json& j, const CustomerDataModel& value);
void from_json(const platform::Json& j, CustomerDataModel& value);
void to_json(platform::Json& j, const BillItems& value);
void from_json(const platform::Json& j, BillItems& value);
void to_json(platform::Json& j, const BillDataModel& value);
void from_json(const platform::Json& j, BillDataModel& value);
void to_json(platform::Json& j, const ShippingFeeRequestParamsModel& value);
void from_json(const platform::Json& j, ShippingFeeRequestParamsModel& value);

} // namespace vorek
