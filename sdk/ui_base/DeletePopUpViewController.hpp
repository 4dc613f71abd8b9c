#pragma once
// The confirmation pop-up: a head image, a title, a message, one action button and a close
// button. Only the action button is reported; every way out closes the pop-up.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ImageView.hpp"
#include "platform/uikit/Label.hpp"
#include "sdk/ui_base/BaseComponentViewController.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vorek {

/// What the delete pop-up shows and whom it tells.
struct DeletePopUpRequest {
    std::optional<std::string> title = std::nullopt;
    std::optional<std::string> message = std::nullopt;
    std::optional<std::string> buttonTitle = std::nullopt;
    /// Called when the action button is tapped, before the pop-up closes.
    std::function<void()> didTappedButton = nullptr;
};

class DeletePopUpViewModel : public platform::Object {};

class DeletePopUpViewController : public BaseComponentViewController {
public:
    using BaseComponentViewController::show;
    // Outlets.
    std::weak_ptr<platform::Button> removeButton;
    std::weak_ptr<platform::Label> subTitleLabel;
    std::weak_ptr<platform::Label> titleLabel;
    std::weak_ptr<platform::ImageView> deleteImageView;
    std::weak_ptr<platform::Button> crossButton;

    std::function<void()> didTappedButton;
    std::optional<std::string> headerTitle;
    std::optional<std::string> message;
    std::optional<std::string> buttonTitle;
    /// Replaces the scene's head image when present.
    std::shared_ptr<platform::Image> image;

    /// Builds the pop-up on a later turn of the main queue and shows it over `controller`.
    static void show(const std::shared_ptr<BaseViewController>& controller, DeletePopUpRequest request);
    /// The same with a head image; an absent one shows an empty image.
    static void show(const std::shared_ptr<BaseViewController>& controller, DeletePopUpRequest request,
                     std::shared_ptr<platform::Image> imageHeader);

    virtual void crossButtonTappedAction(const std::shared_ptr<platform::Object>& sender);
    virtual void removeButtonAction(const std::shared_ptr<platform::Object>& sender);

    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void touchesEnded(const platform::TouchSet& touches, platform::Event* event) override;

private:
    static void build(const std::shared_ptr<BaseViewController>& controller, DeletePopUpRequest request,
                      std::optional<std::shared_ptr<platform::Image>> imageHeader);
};

} // namespace vorek
