// Inspect entries of what lies over a screen or shows progress: toasts, banners, the progress HUD
// and activity indicators.
#include "platform/inspect/Widgets.hpp"
#include "platform/uikit/ActivityIndicatorView.hpp"
#include "platform/widgets/Banner.hpp"
#include "platform/widgets/ProgressHUDView.hpp"
#include "platform/widgets/Toast.hpp"

using namespace platform;

PLATFORM_INSPECT_WIDGET(ToastView, {
    .render = [](ToastView& t, inspect::Renderer& r, int depth) { r.line(depth, "toast " + inspect::inQuotes(t.message())); },
    .text = [](const ToastView& t) { return t.message(); },
    .tap =
        [](const std::shared_ptr<ToastView>& t) {
            // The tap is reported as carried out whatever the toast does with it, since
            // `Toast::tap` gives no result that is looked at here.
            Toast::tap(t);
            return true;
        },
    // A label inside a toast stands for the toast.
    .tapInside =
        [](const std::shared_ptr<ToastView>& t, const std::shared_ptr<View>&) {
            Toast::tap(t);
            return true;
        },
    .opaque = true,
})

PLATFORM_INSPECT_WIDGET(ProgressHUDView, {
    .render =
        [](ProgressHUDView& hud, inspect::Renderer& r, int depth) {
            // Without a status the line is just hud; with one and a mask it reads hud "Loading"
            // (masked). An empty status that is set still prints its quotes.
            r.line(depth, "hud" + (hud.status() ? " " + inspect::inQuotes(*hud.status()) : std::string()) +
                              (hud.isMasked() ? " (masked)" : ""));
        },
    .opaque = true,
})

PLATFORM_INSPECT_WIDGET(BannerView, {
    .render =
        [](BannerView& b, inspect::Renderer& r, int depth) {
            // A missing title leaves empty quotes in its place while a missing body leaves
            // nothing, so the first quoted text after the theme is the title and a second one is
            // the body.
            const auto& c = b.content();
            r.line(depth, "banner " + themeName(c.theme) + " " + inspect::inQuotes(c.title.value_or("")) +
                              (c.body ? " " + inspect::inQuotes(*c.body) : std::string()));
        },
    .tap =
        [](const std::shared_ptr<BannerView>& b) {
            Banner::tap(b);
            return true;
        },
    .tapInside =
        [](const std::shared_ptr<BannerView>& b, const std::shared_ptr<View>&) {
            // A view inside the banner stands for the whole banner, so finding its label by text
            // and tapping that has the same effect.
            Banner::tap(b);
            return true;
        },
    .opaque = true,
})

PLATFORM_INSPECT_WIDGET(ActivityIndicatorView, {
    .render = [](ActivityIndicatorView& a, inspect::Renderer& r, int depth) {
        // A stopped indicator adds no line, so the word spinner in a rendering means that one is
        // running.
        if (a.isAnimating()) r.line(depth, "spinner");
    },
})
