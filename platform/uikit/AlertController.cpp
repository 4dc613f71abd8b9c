/*
 * Gathers a title, a message, actions and fields, then lays them out as one white box over a
 * dimmed full-screen view. loadView takes the contents as they stand when it runs, so they are
 * added before the view is loaded. Each button keeps an index into actions_, and both the buttons
 * and the lookup by title end in tapAction(index).
 */
#include "platform/uikit/AlertController.hpp"

namespace platform {

std::shared_ptr<AlertController> AlertController::create(std::optional<std::string> title, std::optional<std::string> message,
                                                         AlertStyle style) {
    auto alert = std::make_shared<AlertController>();
    alert->alertTitle_ = std::move(title);
    alert->message_ = std::move(message);
    alert->style_ = style;
    alert->modalPresentationStyle = ModalPresentationStyle::overFullScreen;
    return alert;
}

void AlertController::addAction(const std::shared_ptr<AlertAction>& action) {
    if (action) actions_.push_back(action);
}

void AlertController::addTextField(const std::function<void(TextField&)>& configure) {
    if (style_ != AlertStyle::alert) return;
    // 238 is the box width of 270 less a margin of 16 on each side; loadView sets the final frame.
    auto field = std::make_shared<TextField>(Rect(0, 0, 238, 30));
    if (configure) configure(*field);
    fields_.push_back(field);
}

bool AlertController::tapAction(std::size_t index) {
    if (index >= actions_.size() || !actions_[index]->isEnabled) return false;
    // These local owners keep the action and the controller alive to the end of the call, even if
    // the dismissal or the handler drops the other references.
    auto action = actions_[index];
    auto self = std::static_pointer_cast<AlertController>(weak_from_this().lock());
    if (presentingViewController()) dismiss(false);
    if (action->handler_) action->handler_(*action);
    return true;
}

bool AlertController::tapAction(const std::string& title) {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // An action without a title never matches. The first match decides: if it is disabled the
        // result is false, and later actions with the same title are not tried.
        if (actions_[i]->title() == title) return tapAction(i);
    }
    return false;
}

void AlertController::loadView() {
    // A centred box (an alert) or a bottom panel (a sheet) over a transparent full-screen view.
    auto root = std::make_shared<View>(mainScreenBounds());
    root->setBackgroundColor(Color::black().withAlphaComponent(0.4));
    const double width = 270;
    // y is the next free offset in the box and ends as its height: a title, a message and two
    // buttons give 16 + 26 + 26 + 88 = 156.
    double y = 16;
    auto box = std::make_shared<View>();
    box->setBackgroundColor(Color::white());
    box->accessibilityIdentifier = "alert";
    auto addLabel = [&](const std::optional<std::string>& text, bool bold) {
        if (!text) return;
        auto label = std::make_shared<Label>(Rect(16, y, width - 32, 22));
        label->setText(*text);
        label->textAlignment = TextAlignment::center;
        label->numberOfLines = 0;
        label->font = bold ? Font::boldSystemFont(17) : Font::systemFont(13);
        box->addSubview(label);
        y += 26;
    };
    addLabel(alertTitle_, true);
    addLabel(message_, false);
    for (auto& field : fields_) {
        field->setFrame(Rect(16, y, width - 32, 30));
        box->addSubview(field);
        y += 38;
    }
    // Weak, because the controller's own view holds the button closures and a strong pointer there
    // would form a cycle.
    std::weak_ptr<AlertController> weak = std::static_pointer_cast<AlertController>(weak_from_this().lock());
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        auto button = std::make_shared<Button>(Rect(0, y, width, 44));
        button->setTitle(actions_[i]->title());
        button->setEnabled(actions_[i]->isEnabled);
        button->addAction(ControlEvent::touchUpInside, [weak, i](const std::shared_ptr<Object>&) {
            if (auto a = weak.lock()) a->tapAction(i);
        });
        box->addSubview(button);
        y += 44;
    }
    Rect screen = mainScreenBounds();
    // An alert is centred, while a sheet ends 34 above the bottom. With a screen height of 800 and
    // y = 156, the box starts at 322 or at 610.
    double boxY = style_ == AlertStyle::alert ? (screen.height() - y) / 2 : screen.height() - y - 34;
    box->setFrame(Rect((screen.width() - width) / 2, boxY, width, y));
    root->addSubview(box);
    setView(root);
}

} // namespace platform
