/*
 * Registers TotalPointsHeader with the platform's class registry; its behaviour is inline in the
 * class.
 */
#include "sdk/loyalty/screens/TotalPointsHeader.hpp"

#include "platform/uikit/ClassRegistry.hpp"

PLATFORM_REGISTER_CLASS(vorek::TotalPointsHeader)
