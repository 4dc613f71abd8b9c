/*
 * Keeps one HUD view and one default mask for the whole process, each in a function-local static
 * that registers its own reset hook on first use. show creates or updates the view and lays it
 * over a window; dismiss removes and drops it, so the next show starts with a new view.
 */
#include "platform/widgets/ProgressHUD.hpp"

#include "platform/foundation/RunReset.hpp"
#include "platform/uikit/Application.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/Window.hpp"
#include "platform/widgets/ProgressHUDView.hpp"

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

// Returned by reference so that show and dismiss can replace the pointer itself; null means no HUD
// exists.
std::shared_ptr<ProgressHUDView>& current() {
    static std::shared_ptr<ProgressHUDView> hud;
    static const bool hooked = [] {
        RunReset::registerHook("platform.ProgressHUD.view", [] {
            if (hud) hud->removeFromSuperview();
            hud.reset();
        });
        return true;
    }();
    (void)hooked;
    return hud;
}
} // namespace

void ProgressHUD::setDefaultMaskType(MaskType type) { maskType() = type; }
ProgressHUD::MaskType ProgressHUD::defaultMaskType() { return maskType(); }

void ProgressHUD::show(std::optional<std::string> status) {
    auto& app = Application::shared();
    auto window = app.keyWindow();
    if (!window && !app.windows().empty()) window = app.windows().front();
    auto& hud = current();
    if (!hud) hud = std::make_shared<ProgressHUDView>();
    // The mask is read at each show, so a changed default reaches a visible HUD only with the next
    // call.
    hud->configure(defaultMaskType() == MaskType::black, std::move(status));
    // Without a window the HUD is configured but not attached: status then returns its text while
    // isVisible is false.
    if (window) {
        hud->setFrame(window->bounds());
        window->addSubview(hud);  // on top, also when already shown
    }
}

void ProgressHUD::dismiss() {
    auto& hud = current();
    if (!hud) return;
    hud->removeFromSuperview();
    hud.reset();
}

bool ProgressHUD::isVisible() { return current() && current()->superview() != nullptr; }

std::optional<std::string> ProgressHUD::status() { return current() ? current()->status() : std::nullopt; }

} // namespace platform
