#pragma once
// A section for the add-voucher header; nothing in the checkout makes one (its voucher section
// is a plain text-only section).
#include "sdk/ui_base/SectionViewModel.hpp"

namespace vorek {

class AddVoucherHeaderViewModel : public SectionViewModel {
public:
    using SectionViewModel::SectionViewModel;
};

} // namespace vorek
