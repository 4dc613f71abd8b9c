/*
 * Shows a pop-up wheel of options and reports the one chosen. The static entry points queue a task
 * on the main queue that creates the scene, fills in options, starting row and completion, and
 * only then shows it, because the starting row is read when the view loads. The views are built in
 * code, with the controller as the wheel's data source and delegate, so the rows come straight
 * from selectableOptions. Tapping the done button ends the flow: the picker is dismissed first,
 * then the wheel's current row goes to the completion.
 */
#include "sdk/ui_base/PickerViewController.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/ClassRegistry.hpp"
#include "platform/uikit/Label.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/ViewControllerIdentifier.hpp"
#include "sdk/ui_base/SceneLoader.hpp"

PLATFORM_REGISTER_CLASS(vorek::PickerViewController)
PLATFORM_REGISTER_CLASS(vorek::PickerItemViewController)

namespace vorek {
namespace {
// Shared by the container's first frame and its later layout. It has to cover the wheel, which
// ends at 48 + 216 = 264 and so leaves 36 points below it.
constexpr double kPickerHeight = 300;
}

std::shared_ptr<PickerViewModel> PickerViewController::viewModel() {
    if (!viewModel_) viewModel_ = std::make_shared<PickerViewModel>();
    return viewModel_;
}

void PickerViewController::show(const std::shared_ptr<BaseViewController>& controller,
                                std::vector<std::optional<std::string>> options, std::optional<std::string> selectedOption,
                                Completion completion) {
    showScene(ViewControllerIdentifier::pickerVC, controller, std::move(options), std::move(selectedOption),
              std::move(completion));
}

void PickerItemViewController::show(const std::shared_ptr<BaseViewController>& controller,
                                    std::vector<std::optional<std::string>> options,
                                    std::optional<std::string> selectedOption, Completion completion) {
    // Differs from the base picker's show in the scene identifier alone; filling in and reporting
    // are shared.
    showScene(ViewControllerIdentifier::pickerItemVC, controller, std::move(options), std::move(selectedOption),
              std::move(completion));
}

void PickerViewController::showScene(const std::string& identifier, const std::shared_ptr<BaseViewController>& controller,
                                     std::vector<std::optional<std::string>> options,
                                     std::optional<std::string> selectedOption, Completion completion) {
    // The task owns the options and the completion and holds `controller` strongly, so the caller
    // may return, or let go of the controller, before it runs.
    platform::MainQueue::shared().async([identifier, controller, options = std::move(options),
                                         selectedOption = std::move(selectedOption), completion = std::move(completion)] {
        // The cast to the base class also accepts the item picker, which derives from it. When it
        // yields null nothing shows and the completion is never called.
        auto picker = instantiateScene<PickerViewController>(StoryBoard::main, identifier);
        if (!picker) return;
        picker->selectableOptions = options;
        if (selectedOption) {
            // An absent option never equals the present selectedOption: for {none, "A", "A"} and
            // "A" the loop stops at i = 1. Without a match selectedIndex keeps its initial 0.
            for (std::size_t i = 0; i < options.size(); ++i) {
                if (options[i] == selectedOption) {
                    picker->selectedIndex = static_cast<int>(i);
                    break;
                }
            }
        }
        picker->completion = completion;
        picker->show(controller);
    });
}

void PickerViewController::loadView() {
    auto root = std::make_shared<platform::View>(platform::mainScreenBounds());
    auto container = std::make_shared<platform::View>(platform::Rect(0, 0, 375, kPickerHeight));
    container->setBackgroundColor(platform::Color::white());
    container->accessibilityIdentifier = "popup-container";
    root->addSubview(container);
    auto cross = std::make_shared<platform::Button>(platform::Rect(295, 8, 64, 32));
    cross->setTitle(Localized::getString("done"));
    cross->accessibilityIdentifier = "picker-done";
    auto wheel = std::make_shared<platform::PickerView>(platform::Rect(0, 48, 375, 216));
    wheel->accessibilityIdentifier = "picker";
    container->addSubview(cross);
    container->addSubview(wheel);
    setView(root);
    setContainerView(container);
    // Held weakly, since the view tree owns the wheel; users of this member lock it and check for
    // null.
    picker = wheel;
    auto self = sharedAs<PickerViewController>();
    wheel->setDataSource(std::static_pointer_cast<platform::PickerViewDataSource>(self));
    wheel->setDelegate(std::static_pointer_cast<platform::PickerViewDelegate>(self));
    // The button sits in this controller's own view, so capturing the controller strongly would
    // form a cycle that keeps both alive after the dismissal.
    cross->addAction(platform::ControlEvent::touchUpInside, [weak = std::weak_ptr<PickerViewController>(self)](
                                                                const std::shared_ptr<platform::Object>& sender) {
        if (auto p = weak.lock()) p->crossTapped(sender);
    });
}

void PickerViewController::viewDidLoad() {
    BaseComponentViewController::viewDidLoad();
    // Done here because the data source was set in loadView, so the wheel can already know its
    // rows; the false selects without animation.
    if (auto wheel = picker.lock()) wheel->selectRow(selectedIndex, 0, false);
}

void PickerViewController::viewDidLayoutSubviews() {
    BaseComponentViewController::viewDidLayoutSubviews();
    layoutContainerAtBottom(kPickerHeight);
}

// Dismisses in every case, even when there is nothing to report. An absent option is reported as
// an empty string with its row: for {"A", none} and row 1 the completion gets "" and 1, so the row
// tells it from other options.
void PickerViewController::crossTapped(const std::shared_ptr<platform::Object>&) {
    dismiss();
    auto wheel = picker.lock();
    if (selectableOptions.empty() || !completion || !wheel) return;
    int row = wheel->selectedRow(0);
    if (row < 0 || static_cast<std::size_t>(row) >= selectableOptions.size()) return;
    completion(selectableOptions[row].value_or(""), row);
}

void PickerViewController::touchesEnded(const platform::TouchSet& touches, platform::Event* event) {
    BaseComponentViewController::touchesEnded(touches, event);
}

std::optional<std::string> PickerViewController::titleForRow(platform::PickerView&, int row, int) {
    if (row < 0 || static_cast<std::size_t>(row) >= selectableOptions.size()) return std::nullopt;
    return selectableOptions[row];
}

// Ignores the view offered for reuse and makes a new label on each call. A row outside the options
// gets a label without text, not null.
std::shared_ptr<platform::View> PickerViewController::viewForRow(platform::PickerView& wheel, int row, int,
                                                                 std::shared_ptr<platform::View>) {
    auto label = std::make_shared<platform::Label>(platform::Rect(0, 0, wheel.frame().width(), 48));
    if (row >= 0 && static_cast<std::size_t>(row) < selectableOptions.size()) label->setText(selectableOptions[row]);
    label->font = platform::Font::systemFont(16);
    label->textAlignment = platform::TextAlignment::center;
    label->minimumScaleFactor = 0.1;
    label->textColor = platform::Color::black();
    // Zero lifts the limit on lines, so a long option can wrap within the row.
    label->numberOfLines = 0;
    return label;
}

} // namespace vorek
