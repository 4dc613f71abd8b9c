#pragma once
// Alerts and action sheets: a title, a message, text fields and buttons. Tapping a button closes
// the alert (without animation) and then runs the button's handler.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TextField.hpp"
#include "platform/uikit/ViewController.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class AlertStyle { alert, actionSheet };
enum class AlertActionStyle { defaultStyle, cancel, destructive };

class AlertAction {
public:
    using Handler = std::function<void(AlertAction&)>;
    AlertAction(std::optional<std::string> title, AlertActionStyle style, Handler handler)
        : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}
    static std::shared_ptr<AlertAction> make(std::optional<std::string> title, AlertActionStyle style, Handler handler = {}) {
        return std::make_shared<AlertAction>(std::move(title), style, std::move(handler));
    }
    const std::optional<std::string>& title() const { return title_; }
    AlertActionStyle style() const { return style_; }
    bool isEnabled = true;

private:
    friend class AlertController;
    std::optional<std::string> title_;
    AlertActionStyle style_;
    Handler handler_;
};

class AlertController : public ViewController {
public:
    static std::shared_ptr<AlertController> create(std::optional<std::string> title, std::optional<std::string> message,
                                                   AlertStyle style);

    const std::optional<std::string>& alertTitle() const { return alertTitle_; }
    const std::optional<std::string>& message() const { return message_; }
    AlertStyle preferredStyle() const { return style_; }

    void addAction(const std::shared_ptr<AlertAction>& action);
    const std::vector<std::shared_ptr<AlertAction>>& actions() const { return actions_; }
    /// Adds a text field, configured by `configure` when given. Only alerts (not sheets) take fields.
    void addTextField(const std::function<void(TextField&)>& configure = {});
    const std::vector<std::shared_ptr<TextField>>& textFields() const { return fields_; }

    /// A person taps the button at `index`: the alert closes, then the handler runs. Returns
    /// whether there was such an enabled button.
    bool tapAction(std::size_t index);
    /// The same for the first button titled `title`.
    bool tapAction(const std::string& title);

    void loadView() override;

private:
    std::optional<std::string> alertTitle_;
    std::optional<std::string> message_;
    AlertStyle style_ = AlertStyle::alert;
    std::vector<std::shared_ptr<AlertAction>> actions_;
    std::vector<std::shared_ptr<TextField>> fields_;
};

} // namespace platform
