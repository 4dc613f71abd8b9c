/*
 * Swaps the selected tab's view in and out of the container and keeps appearance calls paired.
 * Both setters finish in showSelected(), which sizes the view to the container and adds it.
 */
#include "platform/uikit/TabBarController.hpp"

namespace platform {

void TabBarController::setViewControllers(const std::vector<std::shared_ptr<ViewController>>& controllers) {
    // The list may be the tabs themselves (viewControllers() passed back): copy it first.
    const std::vector<std::shared_ptr<ViewController>> next = controllers;
    for (auto& c : tabs_) {
        // Only loaded views are detached, so a tab never shown is not made to load its view.
        if (c->isViewLoaded()) c->viewIfLoaded()->removeFromSuperview();
        c->removeFromParent();
    }
    tabs_.clear();
    for (auto& c : next) {
        // Nulls are dropped, so tab indexes count only real controllers.
        if (!c) continue;
        addChild(c);
        tabs_.push_back(c);
    }
    selected_ = 0;
    showSelected();
}

void TabBarController::setSelectedIndex(std::size_t index) {
    if (index >= tabs_.size() || index == selected_) return;
    auto old = selectedViewController();
    bool visible = isViewLoaded() && view()->window();
    // In a window the calls nest: the old tab begins to disappear, the new one appears completely,
    // then the old one ends.
    if (old && visible) old->beginAppearance(false, false);
    if (old && old->isViewLoaded()) old->viewIfLoaded()->removeFromSuperview();
    selected_ = index;
    showSelected();
    if (old && visible) old->endAppearance(false, false);
}

void TabBarController::showSelected() {
    auto current = selectedViewController();
    if (!current) return;
    bool visible = isViewLoaded() && view()->window();
    if (visible) current->beginAppearance(true, false);
    auto v = current->view();
    v->setFrame(view()->bounds());
    view()->addSubview(v);
    if (visible) current->endAppearance(true, false);
}

std::vector<std::shared_ptr<ViewController>> TabBarController::visibleChildren() const {
    if (auto s = selectedViewController()) return {s};
    return {};
}

} // namespace platform
