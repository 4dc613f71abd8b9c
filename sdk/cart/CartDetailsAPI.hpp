#pragma once
// The cart data sources: the cart view model asks one for the cart lines, the mock one when the
// run is a mock run.
#include "sdk/api/VorekError.hpp"
#include "sdk/cart/CartDetails.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorek {

/// (lines, error): an error means the fetch failed; otherwise the lines are the cart.
using CartItemsCompletion = std::function<void(std::optional<std::vector<CartItems>>, std::shared_ptr<VorekError>)>;

class CartDetailsAPI {
public:
    virtual ~CartDetailsAPI() = default;
    /// Answers exactly once.
    virtual void getCartItems(CartItemsCompletion completion) = 0;
};

/// The source of an ordinary run. The gateway has no cart endpoint, so the cart is empty.
class CartDetailsAPIViewModel : public CartDetailsAPI {
public:
    void getCartItems(CartItemsCompletion completion) override;
};

/// The source of a mock run: the cart of the "mockCartList" JSON resource of the library's
/// bundle, answered before returning; a missing or unreadable resource answers with code 102.
class MockCartDetailsAPIViewModel : public CartDetailsAPI {
public:
    void getCartItems(CartItemsCompletion completion) override;

private:
    static void loadJsonDataFromFile(const std::string& name,
                                     const std::function<void(const std::optional<std::string>&)>& completion);
};

/// The cart's service singleton; it holds nothing yet.
class CartInfo {
public:
    static std::shared_ptr<CartInfo> shared();
};

} // namespace vorek
