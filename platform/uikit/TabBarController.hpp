/*
 * Declares a container that holds its tabs in order and shows the view of one at a time.
 */
#pragma once
// Tabs of controllers; the selected one's view is shown.
#include "platform/uikit/ViewController.hpp"

namespace platform {

class TabBarController : public ViewController {
public:
    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return tabs_; }
    void setViewControllers(const std::vector<std::shared_ptr<ViewController>>& controllers);
    std::size_t selectedIndex() const { return selected_; }
    // An index that is out of range or already selected changes nothing.
    void setSelectedIndex(std::size_t index);
    std::shared_ptr<ViewController> selectedViewController() const {
        // The index stays 0 without tabs, so this check is what gives null for an empty container.
        return selected_ < tabs_.size() ? tabs_[selected_] : nullptr;
    }
    std::vector<std::shared_ptr<ViewController>> visibleChildren() const override;

private:
    void showSelected();
    std::vector<std::shared_ptr<ViewController>> tabs_;
    std::size_t selected_ = 0;
};

} // namespace platform
