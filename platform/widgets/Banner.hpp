#pragma once
// Banners: a message view across the top of a window with a theme, an optional icon, a title and
// a body. One banner shows at a time: a new one replaces the one showing. It hides itself after
// its duration on the run loop's clock, or when tapped.
#include "platform/uikit/Image.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/Window.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class BannerTheme { info, success, warning, error };

/// "info", "success", "warning", "error".
std::string themeName(BannerTheme theme);

struct BannerContent {
    BannerTheme theme = BannerTheme::info;
    std::optional<std::string> title = std::nullopt;
    std::optional<std::string> body = std::nullopt;
    std::shared_ptr<Image> icon = nullptr;
};

class BannerView : public View {
public:
    const BannerContent& content() const { return content_; }
    bool isShowing() const { return superview() != nullptr; }

private:
    friend class Banner;
    BannerContent content_;
    std::function<void(bool tapped)> completion_;
};

class Banner {
public:
    /// Shows `content` on `window` for `duration` seconds, replacing a banner already showing; then
    /// calls `completion` with whether it was tapped away.
    static std::shared_ptr<BannerView> show(const std::shared_ptr<Window>& window, BannerContent content,
                                            double duration = 3.0, std::function<void(bool tapped)> completion = {});
    /// The banner showing on `window`, if any.
    static std::shared_ptr<BannerView> current(const Window& window);
    static void hide(const std::shared_ptr<BannerView>& banner);
    static void tap(const std::shared_ptr<BannerView>& banner);
    /// The background colour of a theme.
    static Color color(BannerTheme theme);

private:
    static void finish(const std::shared_ptr<BannerView>& banner, bool tapped);
};

} // namespace platform
