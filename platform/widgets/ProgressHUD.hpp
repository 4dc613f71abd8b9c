#pragma once
// The progress indicator shown while something loads. Only its default mask is kept here so far.
namespace platform {

class ProgressHUD {
public:
    /// What the HUD does to the screen behind it: nothing (touches pass), or a dark backdrop that
    /// dims it and blocks touches.
    enum class MaskType { none, black };

    static void setDefaultMaskType(MaskType type);
    static MaskType defaultMaskType();
};

} // namespace platform
