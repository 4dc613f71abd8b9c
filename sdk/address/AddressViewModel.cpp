#include "sdk/address/AddressViewModel.hpp"

#include "sdk/shipping/AddressInfo.hpp"

namespace vorek {

void AddressViewModel::getUserAddresses(std::function<void(const Addresses&)> completion) {
    isLoading.setValue(true);
    AddressInfo::shared()->getUserAddresses(
        [self = sharedAs<AddressViewModel>(), completion](std::optional<Addresses> list, std::shared_ptr<VorekError> failure) {
            // The launch that opened the list hears what it asked for whatever became of the
            // screen, once; the rest of the answer needs the screen, and a failure went with it.
            if (!self->hostRoute->isLive()) {
                if (!failure && list && completion) completion(*list);
                return;
            }
            self->isLoading.setValue(false);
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
