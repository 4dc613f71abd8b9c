/*
 * Registers VoucherValuesHeader with the platform's class registry; its behaviour is inline in the
 * class.
 */
#include "sdk/loyalty/screens/VoucherValuesHeader.hpp"

#include "platform/uikit/ClassRegistry.hpp"

PLATFORM_REGISTER_CLASS(vorek::VoucherValuesHeader)
