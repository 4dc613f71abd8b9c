/*
 * Presents a pop-up over another controller with a backdrop behind it, and later removes both.
 * show adds the backdrop to the host's view, moves the pop-up below the visible area and presents
 * it. The backdrop's tap, the cross and a touch above the container all lead to dismiss, which
 * runs the stored completion last.
 */
#include "sdk/ui_base/BaseComponentViewController.hpp"

#include "platform/uikit/NavigationController.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/core/ViewControllerIdentifier.hpp"
#include "sdk/ui_base/SceneLoader.hpp"
#include "sdk/ui_base/ViewExtensions.hpp"

namespace vorek {

std::shared_ptr<XIBHandlerViewController> BaseComponentViewController::xibHandler() {
    // Made on first use and then kept; if the scene could not be made, the next call tries again.
    if (!xibHandler_) {
        xibHandler_ = instantiateScene<XIBHandlerViewController>(StoryBoard::main, ViewControllerIdentifier::xibHandler);
    }
    return xibHandler_;
}

void BaseComponentViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (auto container = containerView()) {
        roundCorners(*container, platform::RectCorner::topLeft | platform::RectCorner::topRight, 30);
    }
}

void BaseComponentViewController::show(const std::shared_ptr<platform::ViewController>& controller) {
    if (!controller) return;
    // Without the backdrop scene the pop-up still shows; only the backdrop steps are skipped.
    auto backdrop = xibHandler();
    if (backdrop) {
        backdrop->view()->setAlpha(0);
        // Weak because this controller owns the backdrop, which keeps the callback; a strong
        // pointer would form a cycle.
        std::weak_ptr<BaseComponentViewController> weak = sharedAs<BaseComponentViewController>();
        backdrop->setDismissTapped([weak] {
            if (auto popUp = weak.lock()) popUp->dismiss();
        });
    }
    loadViewIfNeeded();
    if (backdrop) {
        auto nav = controller->navigationController();
        // The navigation controller's view is preferred so that the backdrop covers the navigation
        // bar too.
        auto host = nav ? nav->view() : controller->view();
        backdrop->view()->setFrame(host->bounds());
        host->addSubview(backdrop->view());
    }
    auto size = view()->frame().size;
    // Moves the view down by its own height: a 400 by 800 view starts at y 800, just out of sight.
    view()->setFrame(platform::Rect(0, size.height, size.width, size.height));
    modalPresentationStyle = platform::ModalPresentationStyle::overFullScreen;
    if (auto container = containerView()) {
        size = view()->frame().size;
        container->setFrame(platform::Rect(0, size.height, size.width, size.height));
    }
    controller->present(sharedAs<BaseComponentViewController>(), true);
    platform::View::animate(0, [backdrop] {
        if (backdrop) backdrop->view()->setAlpha(1);
    }, [](bool) {});
}

void BaseComponentViewController::dismiss() {
    auto self = sharedAs<BaseComponentViewController>();
    // Reads the field directly, so dismissing never creates a backdrop.
    auto backdrop = xibHandler_;
    platform::View::animate(0, [self, backdrop] {
        auto size = self->view()->frame().size;
        self->view()->setFrame(platform::Rect(0, size.height, size.width, size.height));
        if (backdrop) backdrop->view()->setAlpha(0);
    }, [self, backdrop](bool) {
        if (backdrop) {
            backdrop->removeFromParent();
            backdrop->view()->removeFromSuperview();
        }
        // Qualified to reach the platform's dismissal instead of this class's own; not animated,
        // as the view has already moved away.
        self->platform::ViewController::dismiss(false);
        if (auto completion = self->dismissCompletion_) completion();
    });
}

void BaseComponentViewController::crossTapped(const std::shared_ptr<platform::Object>&) { dismiss(); }

void BaseComponentViewController::touchesEnded(const platform::TouchSet& touches, platform::Event* event) {
    BaseViewController::touchesEnded(touches, event);
    if (touches.empty()) return;
    auto container = containerView();
    auto location = touches.front()->location(container.get());
    // Without a container the location is in window coordinates, where no touch lies above 0.
    if (location.y < 0) dismiss();
}

void BaseComponentViewController::layoutContainerAtBottom(double height) {
    auto container = containerView();
    if (!container || !isViewLoaded()) return;
    auto b = view()->bounds();
    // In a 400 by 800 view a height of 300 puts the top at y 500, so the container ends at the
    // bottom edge.
    container->setFrame(platform::Rect(0, b.height() - height, b.width(), height));
}

} // namespace vorek
