#pragma once
// The QR screen's table: the code with its instruction, then (when a wallet app is installed) the
// wallet-app chooser.
#include "sdk/checkout/QRCodeViewModel.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

#include <functional>
#include <memory>

namespace vorek {

class QRCodeController : public TableBuilder, public std::enable_shared_from_this<QRCodeController> {
public:
    explicit QRCodeController(std::shared_ptr<QRCodeViewModel> viewModel = std::make_shared<QRCodeViewModel>());

    const std::shared_ptr<QRCodeViewModel> viewModel;
    /// Called when the customer taps the wallet-app chooser.
    std::function<void()> didSelectAvailablePaymentMehod;

    void buildViewModels() override;
    virtual std::shared_ptr<SectionViewModel> getQRCodeSectionVM();
    virtual std::shared_ptr<SectionViewModel> getAvailablePaymentMethodsSectionVM();
};

} // namespace vorek
