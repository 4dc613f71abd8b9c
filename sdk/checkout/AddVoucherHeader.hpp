#pragma once
// The add-voucher section header, loaded from its nib and shown as the nib has it.
#include "sdk/ui_base/SectionViewModel.hpp"

namespace vorek {

class AddVoucherHeader : public platform::View, public SectionConfigurable {
public:
    AddVoucherHeader();
    /// The header from the nib "AddVoucherHeader", not set up; null when the nib yields none.
    static std::shared_ptr<platform::View> createView(const std::shared_ptr<SectionViewModel>& viewModel);
    void setup(const std::shared_ptr<SectionViewModel>& viewModel) override { (void)viewModel; }
};

} // namespace vorek
