#pragma once
// What the two screens a finished charge opens (the receipt and the wallet QR code) keep alike:
// the charge response they show and their table's sections.
#include "platform/rx/PublishSubject.hpp"
#include "sdk/api/VorekError.hpp"
#include "sdk/merchant/PaymentChargeResponse.hpp"
#include "sdk/ui_base/BaseViewModel.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <memory>
#include <vector>

namespace vorek {

class ChargeResultViewModel : public BaseViewModel {
public:
    using Sections = std::vector<std::shared_ptr<SectionViewModel>>;

    /// Never set by these screens.
    Observable<bool> isLoading{false};
    Observable<Sections> sectionViewModels{Sections{}};
    /// Nothing publishes on it.
    platform::PublishSubject<std::shared_ptr<VorekError>> error;
    /// Set by the checkout before the screen loads.
    std::shared_ptr<PaymentChargeResponse> paymentChargeResponse;
};

} // namespace vorek
