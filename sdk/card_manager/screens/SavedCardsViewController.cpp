/*
 * Runs the saved-cards screen: it loads the list, shows it, and changes it after a confirmed
 * delete or a newly saved card. Both changes go through `setCards`, which stores the whole list in
 * the view model; the observer there rebuilds the rows and tells the host, and the new rows in
 * turn reload the table. The remove button and the swipe meet in `removeCard`. Callbacks refer to
 * the screen weakly, but the answer to a delete keeps the view model and the route alive, so it
 * can finish after the screen is gone.
 */
#include "sdk/card_manager/screens/SavedCardsViewController.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/api/ErrorCode.hpp"
#include "sdk/card_manager/CardManagerConstants.hpp"
#include "sdk/card_manager/screens/AddCardViewController.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/ui_base/ScreenChrome.hpp"
#include "sdk/ui_base/DeletePopUpViewController.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/ui_base/HostStreams.hpp"
#include "sdk/ui_base/SceneLoader.hpp"
#include "sdk/ui_base/ThemeColors.hpp"

#include <algorithm>

PLATFORM_REGISTER_CLASS(vorek::SavedCardsViewController)

namespace vorek {

/// The builder's rows, with swipe-to-delete on every row.
class SavedCardsViewController::TableSource : public SectionTableSource {
public:
    using SectionTableSource::SectionTableSource;
    // Gets only the row's index; the screen finds the card that belongs to it.
    std::function<void(int row)> onDelete;
    bool canEditRow(platform::TableView&, platform::IndexPath) override { return true; }
    void commitEditing(platform::TableView&, platform::CellEditingStyle style, platform::IndexPath indexPath) override {
        if (style == platform::CellEditingStyle::deleteStyle && onDelete) onDelete(indexPath.row);
    }
};

SavedCardsViewController::SavedCardsViewController() : style(SDKInitializeModel::shared()->style) {}

std::shared_ptr<SavedCardsController> SavedCardsViewController::controller() {
    // Created on first use and then kept, so the bindings, the table source and the deletes all
    // work on one builder and one view model.
    if (!controller_) controller_ = std::make_shared<SavedCardsController>();
    return controller_;
}

std::shared_ptr<SavedCardsViewModel> SavedCardsViewController::viewModel() { return controller()->viewModel; }

void SavedCardsViewController::loadView() {
    auto chrome = makeScreenChrome("saved-cards-back", Localized::getString("saved_cards_title"));
    tableView = chrome.addTable("saved-cards-table");
    auto add = chrome.addBottomButton(Localized::getString("add_new_card"), "saved-cards-add");
    setView(chrome.root);

    backgroundView = chrome.background;
    headerView = chrome.header;
    labelHeader = chrome.title;
    backButton = chrome.back;
    addNewCardButton = add;
    // The targets need the screen's own shared pointer, which does not exist yet in the
    // constructor.
    auto self = sharedAs<SavedCardsViewController>();
    chrome.back->addTarget(self, &SavedCardsViewController::backButtonAction, platform::ControlEvent::touchUpInside);
    add->addTarget(self, &SavedCardsViewController::addNewCardButtonAction, platform::ControlEvent::touchUpInside);
}

void SavedCardsViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupTheme();
    registerCells();
    // Comes before the load below, so that the list, the loading state or a failure finds its
    // observer in place.
    setupBindings();
    // The list reaches this launch whatever becomes of the screen (SavedCardsViewModel).
    hostRoute->record([this] { viewModel()->getSavedCards(); });
}

void SavedCardsViewController::setupTheme() {
    if (backgroundView) backgroundView->setBackgroundColor(platform::Color::white());
    auto header = style ? style->headerColor() : std::nullopt;
    auto primary = style ? style->primaryColor() : std::nullopt;
    if (auto v = headerView.lock()) v->setBackgroundColor(header);
    if (auto l = labelHeader.lock()) l->textColor = customDarkTextColor();
    if (auto b = addNewCardButton.lock()) {
        b->setBackgroundColor(primary);
        b->layer()->cornerRadius = 15;
    }
    if (auto t = tableView.lock()) t->setBackgroundColor(platform::Color::white());
}

void SavedCardsViewController::registerCells() {
    auto table = tableView.lock();
    if (!table) return;
    auto builder = controller();
    // The source refers to the builder weakly, as the screen owns both; once the builder is gone
    // the table gets no sections.
    source_ = std::make_shared<TableSource>(std::weak_ptr<TableBuilder>(builder),
                                            [weak = std::weak_ptr(builder)] {
                                                auto b = weak.lock();
                                                return b ? b->sections() : SectionTableSource::Sections{};
                                            });
    // The index is looked up in the list as it stands at the swipe. This relies on the builder
    // making one row per card in list order, so row 2 is `cards[2]`.
    source_->onDelete = [weak = weakAs<SavedCardsViewController>()](int row) {
        auto self = weak.lock();
        if (!self) return;
        const auto& cards = self->viewModel()->cards.value();
        // The list may have changed before the table reloaded.
        if (row < 0 || static_cast<std::size_t>(row) >= cards.size()) return;
        self->removeCard(cards[row]);
    };
    source_->attach(*table);
}

void SavedCardsViewController::setupBindings() {
    auto model = viewModel();
    auto weak = weakAs<SavedCardsViewController>();
    attachToScreen(*model);
    model->isLoading.addObserver(true, [](const bool& loading) {
        if (loading) appLoader()->showLoader();
        else appLoader()->dismissLoader();
    });
    model->error.observeOnMain([](const std::shared_ptr<VorekError>& failure) {
        showToastWithMessage(failure ? failure->message() : std::nullopt);
    }) | disposeBag_;
    // The route is copied here, so `hostRoute` must be set before the view loads. With that copy
    // the host still hears of a new list after the screen has gone; only the rebuilding of the
    // rows needs the screen.
    model->cards.addObserver(true, [weak, route = hostRoute](const std::vector<SavedCard>& cards) {
        if (auto self = weak.lock()) self->controller()->buildViewModels();
        route->success(std::any(cards));
    });
    // Separate from the observer above, so the table reloads after the new rows are stored and
    // `sections` returns them.
    model->rowViewModels.addObserver(true, [weak](const std::vector<std::shared_ptr<RowViewModel>>&) {
        auto self = weak.lock();
        if (!self) return;
        if (auto table = self->tableView.lock()) table->reloadData();
    });
    controller()->removeSelectedCard = [weak](SavedCard card) {
        if (auto self = weak.lock()) self->removeCard(card);
    };
}

void SavedCardsViewController::removeCard(const SavedCard& card) {
    auto weak = weakAs<SavedCardsViewController>();
    // The confirm callback keeps its own copy of the card, because the list may change while the
    // popup is open. For a card ending in 1234 the message reads "xxxx - 1234".
    DeletePopUpViewController::show(sharedAs<BaseViewController>(),
                                    {.title = Localized::getString("delete_card_title"),
                                     .message = "xxxx - " + card.lastFourDigits.value_or(""),
                                     .buttonTitle = Localized::getString("remove_card"),
                                     .didTappedButton = [weak, card] {
                                         if (auto self = weak.lock()) self->deleteCard(card);
                                     }});
}

void SavedCardsViewController::deleteCard(const SavedCard& card) {
    // The customer's tap deletes the card from the account of the launch that opened the screen,
    // also when the host closes the screen and launches another customer's order before the
    // answer: the list is kept for it, and that launch hears the new list once.
    auto weak = weakAs<SavedCardsViewController>();
    auto model = viewModel();
    auto route = hostRoute;
    // The outer block borrows the locals by reference, so `record` has to run it before this
    // method returns. The inner callback outlives the method and therefore copies all it uses.
    route->record([&] {
        model->deleteCard(card, [weak, model, route, card](std::optional<VorekSDKStatusCode>,
                                                           std::shared_ptr<VorekError> failure) {
            // After a failure the list and the cache stay as they were, and the message appears
            // only if the screen still exists.
            if (failure) {
                if (weak.lock()) showToastWithMessage(failure->message());
                return;
            }
            // Starts from the list at the time of the answer, not of the tap, so a card added in
            // between is kept. If tokens a, b, c are listed and b was deleted, a and c are stored.
            auto cards = model->cards.value();
            auto found = std::find_if(cards.begin(), cards.end(), [&card](const SavedCard& c) { return c.token == card.token; });
            // The card has already left the list, so there is no change to store or to report to
            // the host.
            if (found == cards.end()) return;
            cards.erase(found);
            setCards(*model, *route, std::move(cards));
        });
    });
}

void SavedCardsViewController::setCards(SavedCardsViewModel& model, const HostRoute& route, std::vector<SavedCard> cards) {
    // Passes a copy, since the list is needed again for the cache below. The observers of `cards`
    // rebuild the rows and inform the host from here.
    model.cards.setValue(cards);
    // Kept for the route's launch alone: the cache takes nothing from a launch that is no longer
    // the latest, so another customer's list never goes into it (see LaunchRun).
    route.send([&] { CardInfo::shared()->setSavedCards(std::move(cards)); });
}

void SavedCardsViewController::addNewCardButtonAction(const std::shared_ptr<platform::Object>&) {
    auto screen = instantiateScene<AddCardViewController>(StoryBoard::cardDetails, ViewControllerIdentifier::addCard);
    if (!screen) return;
    auto weak = weakAs<SavedCardsViewController>();
    // Both screens then report to the same launch.
    screen->hostRoute = hostRoute;
    screen->showAddNewCardView({.errorBlock = [route = hostRoute](std::shared_ptr<VorekError> failure) {
                                    // The add-card screen shows a refused card's reason itself.
                                    const bool shown = failure && failure->errorCode() ==
                                                                      rawValue(ErrorCode::validationFailed);
                                    if (!shown) showToastWithMessage(failure ? failure->message() : std::nullopt);
                                    // The host is told of the failure even when no toast was shown
                                    // for it.
                                    route->error(failure);
                                },
                                .addedNewCard = [weak](SavedCard card) {
                                    auto self = weak.lock();
                                    if (!self) return;
                                    // Takes the list as it is when the card is saved and stores it
                                    // whole: a, b and the new c become a, b, c.
                                    auto cards = self->viewModel()->cards.value();
                                    cards.push_back(std::move(card));
                                    setCards(*self->viewModel(), *self->hostRoute, std::move(cards));
                                }});
    present(screen, true);
}

// The button's target passes a sender; the work is done by the base class's overload without one.
void SavedCardsViewController::backButtonAction(const std::shared_ptr<platform::Object>&) { backButtonAction(); }

} // namespace vorek
