/*
 * Loads the cart through a data source picked for the call and passes the answer on to the
 * observables that the screen watches.
 */
#include "sdk/cart/screens/CartDetailsViewModel.hpp"

#include "sdk/core/SDKInitializeModel.hpp"

namespace vorek {

std::shared_ptr<CartDetailsAPI> CartDetailsViewModel::api() const {
    if (SDKInitializeModel::shared()->isMock) return std::make_shared<MockCartDetailsAPIViewModel>();
    return std::make_shared<CartDetailsAPIViewModel>();
}

void CartDetailsViewModel::getCartItems() {
    isLoading.setValue(true);
    auto source = api();
    // The callback owns the model until the answer arrives; shared_from_this throws unless a
    // shared_ptr already owns the model.
    source->getCartItems([self = shared_from_this()](std::optional<std::vector<CartItems>> lines,
                                                     std::shared_ptr<VorekError> failure) {
        self->isLoading.setValue(false);
        if (failure) {
            self->error.onNext(failure);
            return;
        }
        if (lines) self->cartItems.setValue(std::move(*lines));
    });
}

} // namespace vorek
