#pragma once
// The card entry form: card number (grouped by four), expiry (month "/" year), CVV and its
// confirmation, a terms check box, an add and a dismiss button. It formats what the customer
// types, recognises the branded prepaid card by its number (and then hides the CVV fields), runs
// the form's own checks on add and hands the validated card, or an error text, to its host.
#include "platform/rx/DisposeBag.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TextField.hpp"
#include "platform/uikit/View.hpp"
#include "sdk/card_manager/CardDetailsModel.hpp"
#include "sdk/card_manager/screens/AddCardViewModel.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vorek {

class AddCardView : public platform::View, public platform::TextFieldDelegate {
public:
    /// Receives (error text, none) for a refused card or (none, card) for an accepted one.
    using SaveCardAction = std::function<void(std::optional<std::string>, std::shared_ptr<CardDetailsModel>)>;

    /// A ready form from the nib `nib_name` (empty: the library's "AddCardView"), themed and
    /// bound; its frame is empty until the host sets it.
    static std::shared_ptr<AddCardView> create(const std::string& nib_name = "");

    // Outlets into the content view.
    std::weak_ptr<platform::Label> cvvLabel;
    std::weak_ptr<platform::Label> confirmCVVLabel;
    std::weak_ptr<platform::Button> termsCheckBox;
    std::weak_ptr<platform::View> headerView;
    std::weak_ptr<platform::Label> labelHeader;
    std::weak_ptr<platform::Label> labelCardDetailsHeader;

    /// The view holding the controls, the form's only direct subview.
    std::shared_ptr<platform::View> contentView;
    /// Digits per group of the card number.
    static constexpr int cardNumberLength = 4;
    static const std::string intervalString;
    /// Digits before the expiry separator.
    static constexpr int expiryLength = 2;
    static const std::string expiryString;
    /// The nib the form came from; empty for the library's own.
    std::string nibName;

    /// Set by the host; called by the dismiss button.
    std::function<void()> dismissAddCardViewView;
    /// The form's validation, made on first use.
    virtual std::shared_ptr<AddCardViewModel> viewModel();
    /// Set by the host.
    SaveCardAction saveCardAction;
    bool checkBoxState = false;
    /// Whether the number being typed starts with the branded prepaid card's "9818 00".
    bool isMirtalsCard = false;

    virtual void setupTheme();
    /// Ticks or unticks the terms box.
    virtual void checkBoxPressed(const std::shared_ptr<platform::Object>& sender);
    virtual void setUpView();
    virtual void dismissAddCardButtonAction(const std::shared_ptr<platform::Object>& sender);
    /// Terms, CVV confirmation, then the validation of the number, expiry and CVV.
    virtual void addNewCardButtonAction(const std::shared_ptr<platform::Object>& sender);
    virtual void initBinding();
    /// The month and year of an expiry text: the parts before and after the first "/", both
    /// empty when it has none.
    virtual std::pair<std::string, std::string> getValidUptoMonthAndYear(const std::string& validUpto);

    /// The typing rules of the four fields.
    bool shouldChangeCharacters(platform::TextField& textField, platform::TextRange range,
                                const std::string& replacement) override;
    bool canInsert(std::size_t location) const;
    bool canRemove(std::size_t location) const;
    bool canInsertForExpiry(std::size_t location) const;
    bool canRemoveForExpiry(std::size_t location) const;

    AddCardView();
    /// The content view follows the form's size.
    void setFrame(platform::Rect frame) override;

private:
    void connectOutlets();
    bool changeCardNumber(platform::TextField& field, platform::TextRange range, const std::string& replacement);
    bool changeExpiry(platform::TextField& field, platform::TextRange range, const std::string& replacement);
    void showCVVFields(bool shown);

    std::weak_ptr<platform::Button> buttonDismiss;
    std::weak_ptr<platform::TextField> creditCardNumberTextField;
    std::weak_ptr<platform::TextField> expirationDateTextField;
    std::weak_ptr<platform::TextField> cvvTextField;
    std::weak_ptr<platform::TextField> confirmPINTextField;
    std::weak_ptr<platform::Button> buttonAddCard;
    platform::DisposeBag disposeBag_;
    std::shared_ptr<AddCardViewModel> viewModel_;
};

} // namespace vorek
