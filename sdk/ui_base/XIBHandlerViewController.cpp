/*
 * Fills the screen with a half-transparent black view and runs the stored callback whenever
 * touches end on it.
 */
#include "sdk/ui_base/XIBHandlerViewController.hpp"

#include "platform/uikit/ClassRegistry.hpp"

PLATFORM_REGISTER_CLASS(vorek::XIBHandlerViewController)

namespace vorek {

void XIBHandlerViewController::loadView() {
    auto v = std::make_shared<platform::View>(platform::mainScreenBounds());
    v->setBackgroundColor(platform::Color::black().withAlphaComponent(0.5));
    v->accessibilityIdentifier = "popup-backdrop";
    setView(v);
}

void XIBHandlerViewController::viewDidLoad() { BaseViewController::viewDidLoad(); }

void XIBHandlerViewController::touchesEnded(const platform::TouchSet& touches, platform::Event* event) {
    BaseViewController::touchesEnded(touches, event);
    // Runs a copy, so the callback may replace or clear the stored one while it is still
    // executing.
    if (auto callback = dismissTapped_) callback();
}

} // namespace vorek
