/*
 * Loads the saved addresses through the shared AddressInfo and reports progress, result and
 * failure through the model's observables.
 */
#include "sdk/address/NearbyAddressesViewModel.hpp"

#include "sdk/shipping/AddressInfo.hpp"

namespace vorek {

void NearbyAddressesViewModel::getUserAddresses(std::function<void(const Addresses&)> completion) {
    isLoading.setValue(true);
    // The callback holds the model strongly, so it is still there when the answer comes.
    AddressInfo::shared()->getUserAddresses(
        [self = sharedAs<NearbyAddressesViewModel>(), completion](std::optional<Addresses> list, std::shared_ptr<VorekError> failure) {
            self->isLoading.setValue(false);
            // A failure wins over a list; in that case `addresses` stays as it was and
            // `completion` is not called.
            if (failure) {
                self->error.onNext(failure);
                return;
            }
            if (!list) return;
            self->addresses.setValue(*list);
            if (completion) completion(*list);
        });
}

} // namespace vorek
