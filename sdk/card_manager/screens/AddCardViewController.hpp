#pragma once
// The add-card screen, the scene "AddCardViewController" of the "CardDetails" storyboard: a thin
// host around the card entry form. A card that passes the form's checks is saved at the gateway
// (or, in the pay-with-card mode, handed back unsaved); the card goes to the opener and to the
// host, and the screen closes. Failed checks and failed saves go to the opener's error callback.
#include "platform/rx/DisposeBag.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/card_manager/screens/AddCardController.hpp"
#include "sdk/card_manager/screens/AddCardView.hpp"
#include "sdk/merchant/PaymentChargeResponse.hpp"
#include "sdk/ui_base/BaseViewController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vorek {

/// What an opener hands to the add-card screen.
struct AddNewCardRequest {
    /// The card entry form's nib; empty for the library's own.
    std::string nibName = "";
    /// Called once, when the set-up is done.
    std::function<void()> successBlock = nullptr;
    /// Failed checks (code 110) and failed saves.
    std::function<void(std::shared_ptr<VorekError>)> errorBlock = nullptr;
    /// The card that was added.
    std::function<void(SavedCard)> addedNewCard = nullptr;
    /// Called when the customer closes the form, before the screen closes.
    std::function<void()> dismissBlock = nullptr;
};

class AddCardViewController : public BaseViewController {
public:
    std::shared_ptr<platform::View> backgroundView;

    /// The view model shared with the controller; an opener may set its `controllerType` first.
    virtual std::shared_ptr<CardDetailsViewModel> viewModel();
    virtual std::shared_ptr<AddCardController> controller();

    std::function<void()> successBlock;
    std::function<void(std::shared_ptr<VorekError>)> errorBlock;
    std::function<void(SavedCard)> addedNewCard;
    std::function<void()> dismissBlock;

    /// Stores the opener's callbacks and lays the card entry form over the screen.
    virtual void showAddNewCardView(AddNewCardRequest request);
    /// The unsaved card of the pay-with-card mode; none for an absent entry.
    virtual std::optional<SavedCard> getSavedCardForPayment(const std::shared_ptr<CardDetailsModel>& card);
    /// An alert with the reference number and amount of a clear-card payment.
    virtual void showPayWithClearCardResponse(const PaymentChargeResponse& response);
    /// The form shown on the screen, once set up.
    std::shared_ptr<AddCardView> cardEntryView() const { return addCardView_.lock(); }

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void setupTheme();
    void setupBindings();
    void handleResult(std::optional<std::string> errorText, const std::shared_ptr<CardDetailsModel>& card);

    std::shared_ptr<AddCardController> controller_;
    std::weak_ptr<AddCardView> addCardView_;
    platform::DisposeBag disposeBag_;
};

} // namespace vorek
