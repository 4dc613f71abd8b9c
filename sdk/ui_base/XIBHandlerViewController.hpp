#pragma once
// The backdrop laid beneath a pop-up: reports touches that end on it.
#include "sdk/ui_base/BaseViewController.hpp"

#include <functional>

namespace vorek {

class XIBHandlerViewController : public BaseViewController {
public:
    virtual std::function<void()> dismissTapped() const { return dismissTapped_; }
    virtual void setDismissTapped(std::function<void()> callback) { dismissTapped_ = std::move(callback); }

    void loadView() override;
    void viewDidLoad() override;
    void touchesEnded(const platform::TouchSet& touches, platform::Event* event) override;

private:
    std::function<void()> dismissTapped_;
};

} // namespace vorek
