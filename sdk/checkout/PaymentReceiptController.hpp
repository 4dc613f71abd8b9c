#pragma once
// The receipt's table: a thank-you line, the amounts of the charge response, the order
// number and a closing message that follows the payment method. Four sections, built once.
#include "platform/uikit/AttributedString.hpp"
#include "sdk/checkout/PaymentReceiptViewModel.hpp"
#include "sdk/checkout/cells/OrderCellViewModel.hpp"
#include "sdk/checkout/cells/PaymentBreakupCellViewModel.hpp"
#include "sdk/checkout/cells/TextOnlyCellViewModel.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

#include <memory>
#include <vector>

namespace vorek {

class PaymentReceiptController : public TableBuilder {
public:
    explicit PaymentReceiptController(std::shared_ptr<PaymentReceiptViewModel> viewModel =
                                          std::make_shared<PaymentReceiptViewModel>());

    const std::shared_ptr<PaymentReceiptViewModel> viewModel;

    /// A header only for `textOnly` sections: the plain header, without a title.
    std::shared_ptr<platform::View> sectionView(const std::shared_ptr<SectionViewModel>& viewModel) override;
    /// Builds the four sections from the current response and publishes them.
    void buildViewModels() override;
    /// "Pay at an outlet" answers only: a line pointing to the store listing; no section shows it.
    virtual std::shared_ptr<TextOnlyCellViewModel> getStoreListingCellVM();
    virtual platform::AttributedString getAttributedTitle();

private:
    std::shared_ptr<TextOnlyCellViewModel> getThankYouCellVM();
    std::vector<std::shared_ptr<PaymentBreakupCellViewModel>> getPaymentBreakUpsCellVM();
    std::shared_ptr<OrderCellViewModel> getVorekReferenceNumber();
    std::shared_ptr<TextOnlyCellViewModel> getInfoCellVM();
    std::string clientName() const;
};

} // namespace vorek
