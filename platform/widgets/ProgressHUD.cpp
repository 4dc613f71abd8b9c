#include "platform/widgets/ProgressHUD.hpp"

#include "platform/foundation/RunReset.hpp"

#include <atomic>

namespace platform {
namespace {
std::atomic<ProgressHUD::MaskType>& maskType() {
    static std::atomic<ProgressHUD::MaskType> type{ProgressHUD::MaskType::none};
    static const bool hooked = [] {
        RunReset::registerHook("platform.ProgressHUD.mask", [] { type = ProgressHUD::MaskType::none; });
        return true;
    }();
    (void)hooked;
    return type;
}
} // namespace

void ProgressHUD::setDefaultMaskType(MaskType type) { maskType() = type; }
ProgressHUD::MaskType ProgressHUD::defaultMaskType() { return maskType(); }

} // namespace platform
