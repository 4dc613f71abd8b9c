#pragma once
// The base of the library's pop-ups: content in a container at the bottom with rounded top
// corners, shown over a screen with a backdrop beneath it, closed by the close button, by a touch
// above the container or by a touch on the backdrop.
#include "sdk/ui_base/BaseViewController.hpp"
#include "sdk/ui_base/XIBHandlerViewController.hpp"

#include <functional>
#include <memory>

namespace vorek {

class BaseComponentViewController : public BaseViewController {
public:
    using platform::ViewController::dismiss;

    /// The panel that holds the pop-up's content.
    virtual std::shared_ptr<platform::View> containerView() const { return containerView_.lock(); }
    virtual void setContainerView(std::weak_ptr<platform::View> view) { containerView_ = std::move(view); }
    /// The backdrop, made from the "Main" storyboard on first access and kept.
    virtual std::shared_ptr<XIBHandlerViewController> xibHandler();
    virtual void setXibHandler(std::shared_ptr<XIBHandlerViewController> handler) { xibHandler_ = std::move(handler); }
    /// Called at the very end of every dismissal.
    virtual std::function<void()> dismissCompletion() const { return dismissCompletion_; }
    virtual void setDismissCompletion(std::function<void()> completion) { dismissCompletion_ = std::move(completion); }

    /// The close button's action.
    virtual void crossTapped(const std::shared_ptr<platform::Object>& sender);
    /// Lays the backdrop over `controller`'s screen and presents the pop-up over it.
    virtual void show(const std::shared_ptr<platform::ViewController>& controller);
    /// Closes the pop-up: the backdrop goes, the pop-up is dismissed, then `dismissCompletion` runs.
    virtual void dismiss();

    void viewDidLoad() override;
    void touchesEnded(const platform::TouchSet& touches, platform::Event* event) override;

protected:
    /// Keeps the container at the bottom of the screen at `height` (scene layouts call it).
    void layoutContainerAtBottom(double height);

private:
    std::weak_ptr<platform::View> containerView_;
    std::shared_ptr<XIBHandlerViewController> xibHandler_;
    std::function<void()> dismissCompletion_;
};

} // namespace vorek
