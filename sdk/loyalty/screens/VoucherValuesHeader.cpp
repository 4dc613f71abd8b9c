#include "sdk/loyalty/screens/VoucherValuesHeader.hpp"

#include "platform/uikit/ClassRegistry.hpp"

PLATFORM_REGISTER_CLASS(vorek::VoucherValuesHeader)

namespace vorek {

// The checkout's titled band, a little taller, with more room under the title.
VoucherValuesHeader::VoucherValuesHeader() {
    setFrame(platform::Rect(0, 0, 375, 60));
    bottomConstraintLabelHeader = 16;
}

} // namespace vorek
