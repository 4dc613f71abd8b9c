#pragma once
// Whether what the host's launch data hands to the gateway can go into a request body. A JSON body
// carries UTF-8 text only, and a cart line that is not there has nothing to carry: such data
// cannot be sent, and the launch (or the Confirm) that would send it is refused instead.
#include "sdk/core/ChargeItemsParamsModel.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace vorek {

class LaunchCustomerModel;
class LaunchMerchantModel;

/// The host's data that a launch's requests carry in their bodies.
struct SentLaunchData {
    bool cart = false;
    bool customerName = false;
    bool customerEmail = false;
    bool customerMobile = false;
    bool merchantRefNum = false;

    /// A checkout's: the four texts every order charge carries, and the cart when `withCart`.
    static SentLaunchData checkout(bool withCart);
};

/// Whether any of the data `sent` names cannot go into a body: a cart line, or an add-on of one at
/// any depth, that is not there or holds a text that is not UTF-8; or a customer's or merchant's
/// text that is not UTF-8. Absent customers, merchants, carts and texts send nothing.
bool holdsUnsendableData(const std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>>& lines,
                         const std::shared_ptr<LaunchCustomerModel>& customer,
                         const std::shared_ptr<LaunchMerchantModel>& merchant, const SentLaunchData& sent);

} // namespace vorek
