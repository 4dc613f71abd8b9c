/*
 * Lays out a white voucher section header with one localized label, and loads such a header from
 * its nib.
 */
#include "sdk/checkout/AddVoucherHeader.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/Nib.hpp"
#include "sdk/checkout/CheckoutConstants.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/core/Localized.hpp"

PLATFORM_REGISTER_CLASS(vorek::AddVoucherHeader)

namespace vorek {

AddVoucherHeader::AddVoucherHeader() : platform::View(platform::Rect(0, 0, 375, 50)) {
    setBackgroundColor(platform::Color::white());
    // Leaves equal side margins of 16: 16 + 343 = 359, and 375 - 359 = 16.
    auto label = std::make_shared<platform::Label>(platform::Rect(16, 14, 343, 24));
    label->setText(Localized::getString("Add Voucher"));
    addSubview(label);
}

std::shared_ptr<platform::View> AddVoucherHeader::createView(const std::shared_ptr<SectionViewModel>&) {
    auto nib = platform::Nib::load(rawValue(PaymentMethodsView::addVoucherHeader), frameworkBundle());
    auto objects = nib ? nib->instantiate() : std::vector<std::shared_ptr<platform::Object>>{};
    // A nib that fails to load and one without objects both end here.
    if (objects.empty()) return nullptr;
    // Looks at the first object alone; the cast gives null if it's of another type.
    auto header = std::dynamic_pointer_cast<AddVoucherHeader>(objects.front());
    return header;
}

} // namespace vorek
