/*
 * Connects the entry form, the shared card view model and the opener's callbacks. Results from the
 * form go through handleResult, which reports an error, starts a save, or hands the card back
 * unsaved, depending on the controller type. A save answers later through the bindings made in
 * viewDidLoad, and these tell the host and, if the screen is still showing, the opener. The
 * callbacks are stored by showAddNewCardView and read when an event occurs, so a later request
 * replaces the earlier ones.
 */
#include "sdk/card_manager/screens/AddCardViewController.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/api/ErrorCode.hpp"
#include "sdk/core/Extensions.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/MinorUnit.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/ui_base/HostStreams.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

#include <cstdio>

PLATFORM_REGISTER_CLASS(vorek::AddCardViewController)

namespace vorek {

// Made on first use and then kept, so that the bindings, the form's callbacks and an opener
// setting controllerType all reach the same view model.
std::shared_ptr<AddCardController> AddCardViewController::controller() {
    if (!controller_) controller_ = std::make_shared<AddCardController>();
    return controller_;
}

std::shared_ptr<CardDetailsViewModel> AddCardViewController::viewModel() { return controller()->viewModel; }

void AddCardViewController::loadView() {
    auto root = std::make_shared<platform::View>(platform::mainScreenBounds());
    auto background = std::make_shared<platform::View>(root->bounds());
    background->setBackgroundColor(platform::Color::white());
    background->accessibilityIdentifier = "add-card-background";
    root->addSubview(background);
    backgroundView = background;
    setView(root);
    title = Localized::getString("add_card_title");
}

void AddCardViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // Bindings are made here and not in viewWillAppear, which can run many times and would add a
    // second set of observers.
    setupBindings();
}

void AddCardViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Opened on its own (the mode launcher sets nothing up), the screen still offers the form; its
    // saved card then reaches the host alone.
    if (!addCardView_.lock()) showAddNewCardView({});
}

void AddCardViewController::setupTheme() {
    if (backgroundView) backgroundView->setBackgroundColor(darkBackgroundColor());
}

// Takes over the callbacks, replaces a form already on screen and connects the new one. The
// success callback comes last, when the form is in place; it reports the set-up, not a saved card.
void AddCardViewController::showAddNewCardView(AddNewCardRequest request) {
    successBlock = std::move(request.successBlock);
    errorBlock = std::move(request.errorBlock);
    addedNewCard = std::move(request.addedNewCard);
    dismissBlock = std::move(request.dismissBlock);
    // A save answered once this screen is gone fails where the opener sends its failures.
    viewModel()->failedWhileClosed = errorBlock;

    // Without this a second request would leave two forms stacked on each other.
    if (auto previous = addCardView_.lock()) previous->removeFromSuperview();
    auto form = AddCardView::create(request.nibName);
    auto root = view();
    form->setFrame(root->bounds());
    root->addSubview(form);
    // Kept weakly because the root view owns the form. Once the form is gone the pointer is empty,
    // which is what viewWillAppear tests.
    addCardView_ = form;

    auto weak = weakAs<AddCardViewController>();
    // The form is held by this screen's view, so a strong capture of the screen would form a
    // cycle.
    form->saveCardAction = [weak](std::optional<std::string> errorText, std::shared_ptr<CardDetailsModel> card) {
        if (auto self = weak.lock()) self->handleResult(std::move(errorText), card);
    };
    form->dismissAddCardViewView = [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (self->dismissBlock) self->dismissBlock();
        self->backButtonAction();
    };
    if (successBlock) successBlock();
}

// An error text wins over a card. In addCard mode the screen stays open after the save starts, and
// the savedCard binding closes it. In other modes nothing is sent: the opener gets the converted
// card and the screen closes here.
void AddCardViewController::handleResult(std::optional<std::string> errorText,
                                         const std::shared_ptr<CardDetailsModel>& card) {
    if (errorText) {
        // The customer learns why the card was refused, whoever opened the screen.
        showToastWithMessage(errorText);
        if (errorBlock) errorBlock(VorekError::make(rawValue(ErrorCode::validationFailed), *errorText));
        return;
    }
    if (!card) return;
    if (viewModel()->controllerType == ViewControllerType::addCard) {
        viewModel()->saveCard(card);
        return;
    }
    auto unsaved = getSavedCardForPayment(card);
    if (!unsaved) return;
    // The opener gets the card before the screen starts to close.
    if (addedNewCard) addedNewCard(*unsaved);
    backButtonAction();
}

void AddCardViewController::setupBindings() {
    auto model = viewModel();
    auto weak = weakAs<AddCardViewController>();
    model->error.observeOnMain([weak](const std::shared_ptr<VorekError>& failure) {
        auto self = weak.lock();
        if (!self) return;
        // A failure without an object still reaches both the toast and the opener, as nullopt and
        // null.
        showToastWithMessage(failure ? failure->message() : std::nullopt);
        if (self->errorBlock) self->errorBlock(failure);
    }) | disposeBag_;
    model->isLoading.addObserver(true, [](const bool& loading) {
        if (loading) appLoader()->showLoader();
        else appLoader()->dismissLoader();
    });
    controller()->goBack = [weak] {
        if (auto self = weak.lock()) self->backButtonAction();
    };
    attachToScreen(*model);
    // The route is captured on its own, so the host learns of a saved card even when the screen no
    // longer exists. The opener's callback and the closing need the screen to be alive and in a
    // window; otherwise going back could act on a screen the customer has already left. hostRoute
    // is read when this binding is made and is used without a null check, so it must be set by
    // then.
    model->savedCard.observeOnMain([weak, route = hostRoute](const SavedCard& card) {
        route->success(std::any(card));
        auto self = weak.lock();
        if (!self || !self->isViewInWindow()) return;
        if (self->addedNewCard) self->addedNewCard(card);
        self->backButtonAction();
    }) | disposeBag_;
}

// Fills a SavedCard from typed data alone: the brand is empty and the creation date 0, as no
// gateway reply exists. For "9818001234567890" the last four digits are "7890". The full number
// and the CVV are carried along, and absent parts stay absent.
std::optional<SavedCard> AddCardViewController::getSavedCardForPayment(const std::shared_ptr<CardDetailsModel>& card) {
    if (!card) return std::nullopt;
    SavedCard saved;
    saved.brand = std::string();
    saved.creationDate = 0;
    if (card->cardNumber) saved.lastFourDigits = onlyLastCharacters(*card->cardNumber, 4);
    saved.cardNumber = card->cardNumber;
    saved.cardExpiryMonth = card->cardExpiryMonth;
    saved.cardExpiryYear = card->cardExpiryYear;
    saved.cvv = card->cvv;
    return saved;
}

void AddCardViewController::showPayWithClearCardResponse(const PaymentChargeResponse& response) {
    // snprintf cuts the text at 63 characters, so a long currency text is shortened and cannot
    // overrun the buffer.
    char amount[64];
    std::snprintf(amount, sizeof amount, "%.2f %s", roundedToMinorUnit(response.paymentAmount.value_or(0)),
                  VorekSDKConfigurationManager::shared()->currency.value_or("").c_str());
    // The table's text names its two values with "%@", filled in order.
    std::string message = Localized::getString("success_clear_card_mesaage");
    // The order matters: the first "%@" takes the reference number, the second the amount with its
    // currency.
    const std::string values[] = {response.referenceNumber.value_or(""), amount};
    std::size_t at = 0;
    for (const auto& value : values) {
        at = message.find("%@", at);
        if (at == std::string::npos) break;
        message.replace(at, 2, value);
        // Moves past the inserted value, so a "%@" inside it is not filled in turn. With "Ref %@,
        // paid %@" and reference "77", the mark at 4 is replaced and the next search starts at 6.
        at += value.size();
    }
    auto weak = weakAs<AddCardViewController>();
    showAlert({.message = message, .options = {"OK"}, .completion = [weak](int) {
                   if (auto self = weak.lock()) self->popToRootController();
               }});
}

} // namespace vorek
