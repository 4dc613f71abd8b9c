#pragma once
// Toasts: short messages laid over a window, each for its own duration; several may show at once
// (no queue). A tap hides a toast early. Times run on the run loop's clock.
#include "platform/uikit/Font.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/Window.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class ToastPosition { top, center, bottom };

/// The look of a toast.
struct ToastStyle {
    Color backgroundColor = Color::black().withAlphaComponent(0.8);
    Color messageColor = Color::white();
    Font messageFont = Font::systemFont(16);
    Font titleFont = Font::boldSystemFont(16);
    TextAlignment messageAlignment = TextAlignment::left;
    double cornerRadius = 10;
    double horizontalPadding = 10;
    double verticalPadding = 10;
    double maxWidthPercentage = 0.8;
    double maxHeightPercentage = 0.8;
    bool displayShadow = false;
    double fadeDuration = 0.2;
};

class ToastView : public View {
public:
    const std::string& message() const { return message_; }
    const std::optional<std::string>& title() const { return title_; }
    double duration() const { return duration_; }
    bool isShowing() const { return superview() != nullptr; }

private:
    friend class Toast;
    std::string message_;
    std::optional<std::string> title_;
    double duration_ = 0;
    std::function<void(bool tapped)> completion_;
};

class Toast {
public:
    /// Shows a toast on `window`; it hides itself after `duration` seconds or when tapped, then
    /// calls `completion` with whether it was tapped.
    static std::shared_ptr<ToastView> show(const std::shared_ptr<Window>& window, const std::string& message,
                                           double duration = 3.0, ToastPosition position = ToastPosition::bottom,
                                           std::optional<std::string> title = std::nullopt,
                                           std::shared_ptr<Image> image = nullptr,
                                           std::function<void(bool tapped)> completion = {});
    /// The toasts now on `window`, oldest first.
    static std::vector<std::shared_ptr<ToastView>> activeToasts(const Window& window);
    /// Hides a toast at once (its completion runs with tapped = false).
    static void hide(const std::shared_ptr<ToastView>& toast);
    /// A tap on the toast (hides it when tap-to-dismiss is on).
    static void tap(const std::shared_ptr<ToastView>& toast);

    /// The look of new toasts.
    static ToastStyle& style();
    /// Whether a tap hides a toast (on unless turned off).
    static bool& tapToDismissEnabled();

private:
    static void finish(const std::shared_ptr<ToastView>& toast, bool tapped);
};

} // namespace platform
