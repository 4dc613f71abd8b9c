/*
 * Builds a banner from a theme, texts and an icon, lays it out by hand below the top safe area and
 * adds it to the window. The window's subviews are the only record of what is showing. The timer,
 * a tap, a call to hide and a replacing banner all end in finish, which removes the view and then
 * runs its completion.
 */
#include "platform/widgets/Banner.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/uikit/ImageView.hpp"

namespace platform {

std::string themeName(BannerTheme theme) {
    switch (theme) {
    case BannerTheme::info: return "info";
    case BannerTheme::success: return "success";
    case BannerTheme::warning: return "warning";
    case BannerTheme::error: return "error";
    }
    return "info";
}

Color Banner::color(BannerTheme theme) {
    switch (theme) {
    case BannerTheme::success: return Color::rgb(97, 181, 89);
    case BannerTheme::warning: return Color::rgb(237, 189, 51);
    case BannerTheme::error: return Color::rgb(222, 69, 64);
    case BannerTheme::info: break;
    }
    return Color::rgb(237, 237, 237);
}

std::shared_ptr<BannerView> Banner::show(const std::shared_ptr<Window>& window, BannerContent content, double duration,
                                         std::function<void(bool)> completion) {
    if (!window) return nullptr;
    // The earlier banner ends first, so its completion has run with false before the new view is
    // built.
    if (auto showing = current(*window)) finish(showing, false);
    auto banner = std::make_shared<BannerView>();
    banner->content_ = std::move(content);
    banner->completion_ = std::move(completion);
    banner->setBackgroundColor(color(banner->content_.theme));

    const double width = window->bounds().width();
    const double top = window->windowSafeAreaInsets().top;
    double x = 16;
    if (banner->content_.icon) {
        auto icon = std::make_shared<ImageView>(banner->content_.icon);
        icon->setFrame(Rect(x, top + 12, 32, 32));
        banner->addSubview(icon);
        x += 44;
    }
    double y = top + 8;
    auto addLabel = [&](const std::string& text, Font font) {
        auto label = std::make_shared<Label>(Rect(x, y, width - x - 16, font.pointSize * 1.2));
        label->setText(text);
        label->font = font;
        label->numberOfLines = 0;
        banner->addSubview(label);
        y += label->frame().height() + 4;
    };
    if (banner->content_.title) addLabel(*banner->content_.title, Font::boldSystemFont(16));
    if (banner->content_.body) addLabel(*banner->content_.body, Font::systemFont(14));
    // The minimum of 56 below the inset fits the icon with 12 above and below. With an inset of
    // 20, a title alone gives 59.2, so the height is 76; title and body together give 80.
    banner->setFrame(Rect(0, 0, width, std::max(y + 8, top + 56)));

    // Weak, so that neither the banner's own recognizer nor the pending timer keeps it alive.
    std::weak_ptr<BannerView> weak = banner;
    banner->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer&) {
        if (auto b = weak.lock()) Banner::tap(b);
    }));
    window->addSubview(banner);
    MainQueue::shared().asyncAfter(duration, [weak] {
        if (auto b = weak.lock()) finish(b, false);
    });
    return banner;
}

std::shared_ptr<BannerView> Banner::current(const Window& window) {
    for (auto& v : window.subviews()) {
        if (auto b = std::dynamic_pointer_cast<BannerView>(v)) return b;
    }
    return nullptr;
}

void Banner::finish(const std::shared_ptr<BannerView>& banner, bool tapped) {
    // The timer is not cancelled by a tap or a hide. This check makes the later ending do nothing,
    // so the completion runs once at most.
    if (!banner || !banner->isShowing()) return;
    banner->removeFromSuperview();
    // Moved out and called after the removal, so the callback already finds this banner gone.
    if (auto c = std::move(banner->completion_)) c(tapped);
}

void Banner::hide(const std::shared_ptr<BannerView>& banner) { finish(banner, false); }

void Banner::tap(const std::shared_ptr<BannerView>& banner) { finish(banner, true); }

} // namespace platform
