/*
 * Builds, fills and presents a confirmation pop-up. Both `show` overloads go through `build`,
 * which creates the scene on the main queue, copies the request into the controller's fields and
 * calls the inherited `show`. `loadView` makes the views in code, and `viewDidLoad` then writes
 * the fields into them. Fields must therefore be set before the view loads, as later changes don't
 * reach the views. Both buttons end in the inherited `crossTapped`.
 */
#include "sdk/ui_base/DeletePopUpViewController.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/core/ViewControllerIdentifier.hpp"
#include "sdk/ui_base/SceneLoader.hpp"

PLATFORM_REGISTER_CLASS(vorek::DeletePopUpViewController)

namespace vorek {
namespace {
// Used for the container's first frame and for each later layout. The action button ends at 236 +
// 48 = 284, which leaves 36 below it, so a change here should be checked against the frames in
// `loadView`.
constexpr double kContainerHeight = 320;
}

void DeletePopUpViewController::show(const std::shared_ptr<BaseViewController>& controller, DeletePopUpRequest request) {
    build(controller, std::move(request), std::nullopt);
}

void DeletePopUpViewController::show(const std::shared_ptr<BaseViewController>& controller, DeletePopUpRequest request,
                                     std::shared_ptr<platform::Image> imageHeader) {
    build(controller, std::move(request), std::optional<std::shared_ptr<platform::Image>>(std::move(imageHeader)));
}

void DeletePopUpViewController::build(const std::shared_ptr<BaseViewController>& controller, DeletePopUpRequest request,
                                      std::optional<std::shared_ptr<platform::Image>> imageHeader) {
    // The block runs after `show` has returned, so it captures everything by value. Holding
    // `controller` strongly keeps the presenting screen alive until then.
    platform::MainQueue::shared().async([controller, request = std::move(request), imageHeader] {
        auto popUp = instantiateScene<DeletePopUpViewController>(StoryBoard::main, ViewControllerIdentifier::deletePopUp);
        if (!popUp) return;
        if (request.title) popUp->headerTitle = request.title;
        if (request.message) popUp->message = request.message;
        if (request.buttonTitle) popUp->buttonTitle = request.buttonTitle;
        popUp->didTappedButton = request.didTappedButton;
        // Three cases: no outer value keeps the picture `loadView` sets, a null pointer inside it
        // shows an empty image, and a real image is shown as given. The empty image is needed
        // because `viewDidLoad` takes a null `image` to mean no replacement.
        if (imageHeader) popUp->image = *imageHeader ? *imageHeader : platform::Image::empty();
        popUp->show(controller);
    });
}

void DeletePopUpViewController::loadView() {
    auto root = std::make_shared<platform::View>(platform::mainScreenBounds());
    auto container = std::make_shared<platform::View>(platform::Rect(0, 0, 375, kContainerHeight));
    container->setBackgroundColor(platform::Color::white());
    container->accessibilityIdentifier = "popup-container";
    root->addSubview(container);

    auto cross = std::make_shared<platform::Button>(platform::Rect(327, 16, 32, 32));
    cross->setImage(platform::Image::named("ic_close", frameworkBundle()));
    cross->accessibilityIdentifier = "popup-close";
    auto head = std::make_shared<platform::ImageView>(platform::Rect(155, 40, 64, 64));
    head->setImage(platform::Image::named("ic_delete", frameworkBundle()));
    head->accessibilityIdentifier = "popup-image";
    auto title = std::make_shared<platform::Label>(platform::Rect(24, 120, 327, 24));
    title->setText(std::string("Delete"));
    title->font = platform::Font::boldSystemFont(18);
    title->textAlignment = platform::TextAlignment::center;
    auto subtitle = std::make_shared<platform::Label>(platform::Rect(24, 152, 327, 60));
    subtitle->numberOfLines = 0;
    subtitle->textAlignment = platform::TextAlignment::center;
    auto remove = std::make_shared<platform::Button>(platform::Rect(24, 236, 327, 48));
    remove->setTitle(std::string("Delete"));
    remove->accessibilityIdentifier = "popup-action";
    for (auto v : std::initializer_list<std::shared_ptr<platform::View>>{cross, head, title, subtitle, remove}) container->addSubview(v);

    setView(root);
    // The container and the outlets are held weakly; the view tree under `root` owns them once
    // this method returns. Removing one of these views from the tree can therefore leave its
    // outlet empty, which is why users lock and check it.
    setContainerView(container);
    crossButton = cross;
    deleteImageView = head;
    titleLabel = title;
    subTitleLabel = subtitle;
    removeButton = remove;
    auto self = sharedAs<DeletePopUpViewController>();
    cross->addTarget(self, &DeletePopUpViewController::crossButtonTappedAction, platform::ControlEvent::touchUpInside);
    remove->addTarget(self, &DeletePopUpViewController::removeButtonAction, platform::ControlEvent::touchUpInside);
}

void DeletePopUpViewController::viewDidLayoutSubviews() {
    BaseComponentViewController::viewDidLayoutSubviews();
    // `loadView` puts the container at the top left with a fixed width of 375, so its place on the
    // actual screen is set here, again after each layout pass.
    layoutContainerAtBottom(kContainerHeight);
}

void DeletePopUpViewController::viewDidLoad() {
    BaseComponentViewController::viewDidLoad();
    // The three texts are assigned whether or not they were set, while the image is assigned only
    // when present.
    if (auto b = removeButton.lock()) b->setTitle(buttonTitle, platform::ControlState::normal);
    if (auto l = subTitleLabel.lock()) l->setText(message);
    if (auto l = titleLabel.lock()) l->setText(headerTitle);
    if (image) {
        if (auto iv = deleteImageView.lock()) iv->setImage(image);
    }
}

void DeletePopUpViewController::removeButtonAction(const std::shared_ptr<platform::Object>& sender) {
    // The callback runs before closing begins, and from a local copy, so it may replace or clear
    // `didTappedButton` without destroying the function being run.
    if (auto callback = didTappedButton) callback();
    crossTapped(sender);
}

void DeletePopUpViewController::crossButtonTappedAction(const std::shared_ptr<platform::Object>& sender) {
    crossTapped(sender);
}

void DeletePopUpViewController::touchesEnded(const platform::TouchSet& touches, platform::Event* event) {
    BaseComponentViewController::touchesEnded(touches, event);
}

} // namespace vorek
