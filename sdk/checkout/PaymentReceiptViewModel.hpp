#pragma once
// The receipt screen's state: the charge response it shows and the table's sections.
#include "platform/rx/PublishSubject.hpp"
#include "sdk/api/VorekError.hpp"
#include "sdk/merchant/PaymentChargeResponse.hpp"
#include "sdk/ui_base/BaseViewModel.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <memory>
#include <vector>

namespace vorek {

class PaymentReceiptViewModel : public BaseViewModel {
public:
    using Sections = std::vector<std::shared_ptr<SectionViewModel>>;

    /// Never set by the receipt.
    Observable<bool> isLoading{false};
    Observable<Sections> sectionViewModels{Sections{}};
    /// Nothing publishes on it.
    platform::PublishSubject<std::shared_ptr<VorekError>> error;
    /// Set by the checkout before the screen loads.
    std::shared_ptr<PaymentChargeResponse> paymentChargeResponse;
};

} // namespace vorek
