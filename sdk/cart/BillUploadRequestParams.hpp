#pragma once
// The bill-upload message envelope posted to the merchant endpoint: the bill (items, currency,
// merchant reference, total), the merchant, the customer's contact data and the language.
#include "platform/foundation/Json.hpp"
#include "sdk/api/PaymentOptionsMerchant.hpp"
#include "sdk/shipping/ShippingFeeRequestParamsModel.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vorek {

/// The bill part of the envelope.
struct BillData {
    std::optional<std::vector<BillItems>> billItems;
    std::optional<std::string> currencyCode;
    std::optional<std::string> merchantRefNum;
    std::optional<double> totalAmount;
};

class BillUploadRequestParams {
public:
    BillUploadRequestParams() = default;  // decoding only
    /// Filled from the run state, the configuration and the selected courier at this moment.
    BillUploadRequestParams(MessageCode messageCode, RequestModelType type,
                            const std::optional<std::vector<BillItems>>& billItems);

    std::optional<BillData> billData;
    std::optional<CustomerDataModel> customerData;
    std::optional<std::string> language;
    std::optional<PaymentOptionsMerchant> merchant;
    std::optional<std::string> messagCode;
    std::optional<std::string> recieverCode;
    std::optional<std::string> senderCode;
    std::optional<std::string> type;

    /// Price times quantity of every item (absent price 0, absent quantity 1), plus the first
    /// delivery option's fee of the selected courier, summed exactly and rounded to the piastre.
    static double getTotalAmount(const std::optional<std::vector<BillItems>>& billItems);
};

void to_json(platform::Json& j, const BillData& value);
void from_json(const platform::Json& j, BillData& value);
void to_json(platform::Json& j, const BillUploadRequestParams& value);
void from_json(const platform::Json& j, BillUploadRequestParams& value);

} // namespace vorek
