#pragma once
// The progress indicator shown while something loads: one HUD laid over the key window (or the
// first window), with an optional status text and a mask.
#include <optional>
#include <string>

namespace platform {

class ProgressHUD {
public:
    /// What the HUD does to the screen behind it: nothing (touches pass), or a dark backdrop that
    /// dims it and blocks touches.
    enum class MaskType { none, black };

    static void setDefaultMaskType(MaskType type);
    static MaskType defaultMaskType();

    /// Shows the HUD (or updates its status when shown), with the default mask.
    static void show(std::optional<std::string> status = std::nullopt);
    /// Hides the HUD; nothing happens when it is not shown.
    static void dismiss();
    static bool isVisible();
    /// The status text of the shown HUD.
    static std::optional<std::string> status();
};

} // namespace platform
