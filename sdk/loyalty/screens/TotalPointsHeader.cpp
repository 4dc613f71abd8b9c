#include "sdk/loyalty/screens/TotalPointsHeader.hpp"

#include "platform/uikit/ClassRegistry.hpp"

PLATFORM_REGISTER_CLASS(vorek::TotalPointsHeader)

namespace vorek {

// The checkout's titled band, a little taller, with more room under the title.
TotalPointsHeader::TotalPointsHeader() {
    setFrame(platform::Rect(0, 0, 375, 60));
    bottomConstraintLabelHeader = 16;
}

} // namespace vorek
