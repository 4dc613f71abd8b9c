#include "sdk/loyalty/screens/TotalPointsHeader.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/loyalty/screens/VoucherValuesHeader.hpp"

PLATFORM_REGISTER_CLASS(vorek::TotalPointsHeader)
PLATFORM_REGISTER_CLASS(vorek::VoucherValuesHeader)

namespace vorek {

// The loyalty tables' headers are the checkout's titled band, a little taller, with more room
// under the title.
TotalPointsHeader::TotalPointsHeader() {
    setFrame(platform::Rect(0, 0, 375, 60));
    bottomConstraintLabelHeader = 16;
}

VoucherValuesHeader::VoucherValuesHeader() {
    setFrame(platform::Rect(0, 0, 375, 60));
    bottomConstraintLabelHeader = 16;
}

} // namespace vorek
