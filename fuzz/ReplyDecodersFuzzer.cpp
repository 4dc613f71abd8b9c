// Every decoder of gateway replies on arbitrary bytes: the first byte picks the record, the rest
// is the reply body. A decoder may refuse the input; it must never crash, hang or throw.
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/api/ErrorObject.hpp"
#include "sdk/card_manager/CardDetails.hpp"
#include "sdk/cart/CartDetails.hpp"
#include "sdk/loyalty/CustomerLoyaltyInfo.hpp"
#include "sdk/loyalty/CustomerPointsHistoryModel.hpp"
#include "sdk/loyalty/CustomerVouchersHistoryModel.hpp"
#include "sdk/loyalty/ProgramVouchersModel.hpp"
#include "sdk/loyalty/VoucherSubmitionResponse.hpp"
#include "sdk/services/InstallmentPlansInfo.hpp"
#include "sdk/merchant/Merchant.hpp"
#include "sdk/merchant/PaymentChargeResponse.hpp"
#include "sdk/shipping/ShippingInfo.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
// The result is dropped because a refusal and a decoded record count alike here; only a crash,
// hang or exception is a finding.
template <class T>
void decode(std::string_view body) {
    (void)platform::coding::decode<T>(body);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is no record to pick, and size - 1 would wrap round to a huge
    // length.
    if (size == 0) return 0;
    // A view into the input, not a copy; a one-byte input gives an empty body.
    std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The remainder maps each byte value to one of the cases 0 to 12: the character 0 (48) gives
    // 9, CardDetails. A new decoder needs a new case and a larger divisor, which also changes what
    // existing corpus files pick: 48 % 14 is 6.
    switch (data[0] % 13) {
    // This record is read through its own static decode, not through the template above.
    case 0: (void)vorek::ErrorObject::decode(body); break;
    case 1: decode<vorek::Merchant>(body); break;
    case 2: decode<vorek::InstallmentPlansInfo::Plans>(body); break;
    case 3: decode<vorek::PaymentChargeResponse>(body); break;
    case 4: decode<std::shared_ptr<vorek::VoucherSubmitionResponse>>(body); break;
    case 5: decode<vorek::CustomerLoyaltyInfo>(body); break;
    case 6: decode<vorek::CustomerPointsHistoryModel>(body); break;
    case 7: decode<vorek::CustomerVouchersHistoryModel>(body); break;
    case 8: decode<std::vector<vorek::ProgramVouchersModel>>(body); break;
    case 9: decode<vorek::CardDetails>(body); break;
    case 10: decode<vorek::CartDetails>(body); break;
    case 11: decode<vorek::ShippingInfo::Couriers>(body); break;
    case 12: decode<vorek::ShippingInfo::Governorates>(body); break;
    }
    return 0;
}
