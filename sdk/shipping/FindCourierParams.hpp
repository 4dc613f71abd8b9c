#pragma once
// The body of the courier search, for a delivery address or for a pick-up: a snapshot of the
// run's merchant, cart lines and language when made.
#include "platform/foundation/Json.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

class AddressList;
class ChargeItemsParamsModel;

class FindCourierParams {
public:
    FindCourierParams() = default;  // decoding only
    /// Filled from the run state; `address` is null for a pick-up.
    explicit FindCourierParams(const std::shared_ptr<AddressList>& address);

    std::optional<std::string> merchantAccountNumber;
    std::optional<std::string> language;
    std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>> billItems;
    std::optional<std::string> governorateCode;
    std::optional<std::string> branchCode;
    std::optional<std::string> serviceTypeCode;
    std::optional<double> orderAmount;

    /// Lines priced above 0 add unit amount (original price, else price) times quantity; add-ons
    /// add their own amount to any depth, not multiplied by the parent's quantity.
    static double getOrderAmount(const std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>>& items);
};

void to_json(platform::Json& j, const FindCourierParams& value);
void from_json(const platform::Json& j, FindCourierParams& value);

} // namespace vorek
