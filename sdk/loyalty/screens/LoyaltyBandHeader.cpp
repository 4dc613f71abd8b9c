/*
 * Sets the band's frame and bottom constraint after the base constructor has run, so these values
 * replace any set there.
 */
#include "sdk/loyalty/screens/LoyaltyBandHeader.hpp"

namespace vorek {

LoyaltyBandHeader::LoyaltyBandHeader() {
    setFrame(platform::Rect(0, 0, 375, 60));
    bottomConstraintLabelHeader = 16;
}

} // namespace vorek
