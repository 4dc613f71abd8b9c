/*
 * Supplies cart lines through a completion: an empty cart for an ordinary run, or the decoded
 * bundle resource for a mock run. The first answers on a later main-queue turn and the second
 * before getCartItems returns, so callers must cope with either order.
 */
#include "sdk/cart/CartDetailsAPI.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "sdk/api/ErrorCode.hpp"
#include "sdk/api/ErrorMessages.hpp"
#include "sdk/core/BundleFiles.hpp"

namespace vorek {
namespace {
std::shared_ptr<VorekError> responseNotParsed() {
    return VorekError::make(rawValue(ErrorCode::responseCouldNotBeParsed),
                            rawValue(ErrorMessages::responseCouldNotBeParsed));
}
} // namespace

// Answered on a later turn, like a source that asks the network would.
void CartDetailsAPIViewModel::getCartItems(CartItemsCompletion completion) {
    // The completion is captured by copy because it runs after this call has returned.
    platform::MainQueue::shared().async([completion] { completion(std::vector<CartItems>{}, nullptr); });
}

void MockCartDetailsAPIViewModel::getCartItems(CartItemsCompletion completion) {
    // The loader calls back only when it has data, so this flag reveals a missing resource.
    // Capturing it by reference works because the loader calls back before it returns.
    bool answered = false;
    loadJsonDataFromFile("mockCartList", [&](const std::optional<std::string>& data) {
        answered = true;
        if (!data) return completion(std::nullopt, responseNotParsed());
        auto cart = platform::coding::decode<CartDetails>(std::string_view(*data));
        if (!cart) return completion(std::nullopt, responseNotParsed());
        // A cart without a cartList answers with no lines and no error.
        completion(cart->cartList, nullptr);
    });
    if (!answered) completion(std::nullopt, responseNotParsed());
}

void MockCartDetailsAPIViewModel::loadJsonDataFromFile(
    const std::string& name, const std::function<void(const std::optional<std::string>&)>& completion) {
    if (auto data = vorek::loadJsonDataFromFile(name)) completion(*data);
}

std::shared_ptr<CartInfo> CartInfo::shared() {
    static auto instance = std::make_shared<CartInfo>();
    return instance;
}

} // namespace vorek
