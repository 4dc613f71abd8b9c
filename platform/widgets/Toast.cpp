/*
 * Sizes a toast from an estimate of its text, builds its labels, places it in the window and fades
 * it in. Several toasts can show at once, since show does not remove earlier ones. The timer, hide
 * and an enabled tap lead to finish, which removes the toast and reports whether it was tapped.
 * Style and tap setting live in one shared object that a reset hook puts back to its defaults.
 */
#include "platform/widgets/Toast.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"
#include "platform/uikit/Utf16.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
struct ToastSettings {
    ToastStyle style;
    bool tapToDismiss = true;
};
ToastSettings& toastSettings() {
    static ToastSettings s;
    static bool hooked = [] {
        // The defaults are assigned into the same object, so references handed out by style and
        // tapToDismissEnabled stay valid.
        RunReset::registerHook("platform.widgets.Toast", [] { toastSettings() = ToastSettings{}; });
        return true;
    }();
    (void)hooked;
    return s;
}

// The toast's size from its text, limited to the share of the window the style allows.
Size toastSize(const ToastStyle& style, const std::string& message, bool hasTitle, Rect window) {
    double maxWidth = window.width() * style.maxWidthPercentage;
    // No text is measured: each UTF-16 unit is taken to be half the point size wide. At 16 points,
    // 60 units make 480.
    double charWidth = style.messageFont.pointSize * 0.5;
    double textWidth = std::min(maxWidth - 2 * style.horizontalPadding, utf16Length(message) * charWidth);
    // If 300 is left for those 480, the ratio 1.6 rounds up to 2 lines. An empty message has width
    // 0 and counts as one line, which avoids dividing by zero.
    double lines = textWidth > 0 ? std::ceil((utf16Length(message) * charWidth) / textWidth) : 1;
    double lineHeight = style.messageFont.pointSize * 1.2;
    double height = lines * lineHeight + (hasTitle ? lineHeight : 0) + 2 * style.verticalPadding;
    // The padding taken off above is added back, so a text cut to the limit gives a toast of
    // exactly the maximum width. The height is capped last.
    return Size{textWidth + 2 * style.horizontalPadding, std::min(height, window.height() * style.maxHeightPercentage)};
}
} // namespace

ToastStyle& Toast::style() { return toastSettings().style; }
bool& Toast::tapToDismissEnabled() { return toastSettings().tapToDismiss; }

std::shared_ptr<ToastView> Toast::show(const std::shared_ptr<Window>& window, const std::string& message, double duration,
                                       ToastPosition position, std::optional<std::string> title,
                                       std::shared_ptr<Image> image, std::function<void(bool)> completion) {
    // Without a window nothing is built and the completion is not called.
    if (!window) return nullptr;
    const auto& st = style();
    auto toast = std::make_shared<ToastView>();
    toast->message_ = message;
    toast->title_ = title;
    toast->duration_ = duration;
    toast->completion_ = std::move(completion);
    toast->setBackgroundColor(st.backgroundColor);
    toast->layer()->cornerRadius = st.cornerRadius;
    if (st.displayShadow) toast->layer()->shadowOpacity = 0.8f;

    Size size = toastSize(st, message, title.has_value(), window->bounds());
    double y = st.verticalPadding;
    if (image) {
        auto iv = std::make_shared<ImageView>(image);
        iv->setFrame(Rect(st.horizontalPadding, y, 40, 40));
        toast->addSubview(iv);
    }
    if (title) {
        auto t = std::make_shared<Label>(Rect(st.horizontalPadding, y, size.width - 2 * st.horizontalPadding, st.titleFont.pointSize * 1.2));
        t->setText(*title);
        t->font = st.titleFont;
        t->textColor = st.messageColor;
        toast->addSubview(t);
        y += t->frame().height();
    }
    // The message gets the height that remains below the title, within the bottom padding.
    auto m = std::make_shared<Label>(Rect(st.horizontalPadding, y, size.width - 2 * st.horizontalPadding, size.height - y - st.verticalPadding));
    m->setText(message);
    m->font = st.messageFont;
    m->textColor = st.messageColor;
    m->textAlignment = st.messageAlignment;
    m->numberOfLines = 0;
    toast->addSubview(m);

    Rect b = window->bounds();
    EdgeInsets safe = window->windowSafeAreaInsets();
    double x = (b.width() - size.width) / 2;
    // Top and bottom keep 10 from the safe area. For a toast 60 high in a window of 800 with a
    // bottom inset of 34, the bottom position is 800 - 34 - 10 - 60 = 696 and the centre 370.
    double top = position == ToastPosition::top      ? safe.top + 10
                 : position == ToastPosition::center ? (b.height() - size.height) / 2
                                                     : b.height() - safe.bottom - 10 - size.height;
    toast->setFrame(Rect(x, top, size.width, size.height));

    // Weak, because the toast holds the recognizer and the timer may outlast the toast.
    std::weak_ptr<ToastView> weak = toast;
    auto tap = std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer&) {
        if (auto t = weak.lock()) Toast::tap(t);
    });
    toast->addGestureRecognizer(tap);
    // Made transparent before it joins the window, so the animation has a start to fade in from.
    toast->setAlpha(0);
    window->addSubview(toast);
    View::animate(st.fadeDuration, [toast] { toast->setAlpha(1); });
    // The duration counts from the end of the fade-in: a fade of 0.2 and a duration of 3 fire
    // after 3.2 seconds.
    MainQueue::shared().asyncAfter(st.fadeDuration + duration, [weak] {
        if (auto t = weak.lock(); t && t->isShowing()) finish(t, false);
    });
    return toast;
}

std::vector<std::shared_ptr<ToastView>> Toast::activeToasts(const Window& window) {
    std::vector<std::shared_ptr<ToastView>> out;
    for (auto& v : window.subviews()) {
        if (auto t = std::dynamic_pointer_cast<ToastView>(v)) out.push_back(t);
    }
    return out;
}

void Toast::finish(const std::shared_ptr<ToastView>& toast, bool tapped) {
    // A toast that has already ended is ignored, so a late timer cannot report it a second time.
    if (!toast || !toast->isShowing()) return;
    View::animate(style().fadeDuration, [toast] { toast->setAlpha(0); });
    toast->removeFromSuperview();
    if (auto c = std::move(toast->completion_)) c(tapped);
}

void Toast::hide(const std::shared_ptr<ToastView>& toast) { finish(toast, false); }

void Toast::tap(const std::shared_ptr<ToastView>& toast) {
    // With the setting off, a tap is ignored and the toast stays until its timer or a call to
    // hide, which does not look at the setting.
    if (tapToDismissEnabled()) finish(toast, true);
}

} // namespace platform
