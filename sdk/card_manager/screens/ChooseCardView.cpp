/*
 * Shows the saved cards in a panel and reports a choice, an error, a dismissal or the wish to add
 * a card through the caller's callbacks. createView loads the panel, and setup wires the buttons,
 * table and bindings before it asks the view model for the cards. A card list that arrives is
 * stored, sizes the table and is turned into rows; publishing the rows reloads the table. A tapped
 * row goes through its view model and the helper to selectCard, which marks the card and tells the
 * caller.
 */
#include "sdk/card_manager/screens/ChooseCardView.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "platform/uikit/Nib.hpp"
#include "sdk/card_manager/screens/CardListCellViewModel.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/ui_base/ThemeColors.hpp"
#include "sdk/ui_base/ViewExtensions.hpp"

PLATFORM_REGISTER_CLASS(vorek::ChooseCardView)

namespace vorek {

ChooseCardView::ChooseCardView() : platform::View(platform::Rect(0, 0, 375, 480)) {
    auto panel = std::make_shared<platform::View>(bounds());
    auto title = std::make_shared<platform::Label>(platform::Rect(16, 20, 280, 28));
    title->setText(Localized::getString("choose_card_title"));
    auto close = std::make_shared<platform::Button>(platform::Rect(319, 14, 40, 40));
    close->setImage(ImageClass::getImage("ic_close"));
    close->accessibilityIdentifier = "choose-card-close";
    auto table = std::make_shared<platform::TableView>(platform::Rect(0, 64, 375, heightTableView),
                                                       platform::TableViewStyle::plain);
    table->accessibilityIdentifier = "choose-card-table";
    auto add = std::make_shared<platform::Button>(platform::Rect(16, 64 + heightTableView + 16, 343, 48));
    add->setTitle(Localized::getString("add_new_card"));
    add->setTitleColor(platform::Color::white());
    add->accessibilityIdentifier = "choose-card-add";
    for (auto v : std::initializer_list<std::shared_ptr<platform::View>>{title, close, table, add}) panel->addSubview(v);
    // A strong reference: until awakeFromNib attaches the panel, nothing else keeps it and its
    // subviews, which the weak fields only point at.
    panel_ = panel;
    baseView = panel;
    labelHeader = title;
    tableView = table;
    addNewCardButton = add;
    dismissButton_ = close;
    setupTheme();
}

void ChooseCardView::awakeFromNib() {
    // createView calls this itself, and the superview check keeps a further call from adding the
    // panel twice.
    if (panel_ && panel_->superview().get() != this) addSubview(panel_);
}

void ChooseCardView::setupTheme() {
    if (auto panel = baseView.lock()) panel->setBackgroundColor(lightBackgroundColor());
    if (auto l = labelHeader.lock()) l->textColor = customDarkTextColor();
    if (auto b = addNewCardButton.lock()) {
        auto& style = SDKInitializeModel::shared()->style;
        // Without an SDK style the button gets no background colour.
        b->setBackgroundColor(style ? style->primaryColor() : std::nullopt);
        b->layer()->cornerRadius = 15;
    }
}

void ChooseCardView::createView(ChooseCardRequest request) {
    std::shared_ptr<ChooseCardView> panel;
    if (auto nib = platform::Nib::load("ChooseCardView", frameworkBundle())) {
        auto objects = nib->instantiate();
        if (!objects.empty()) panel = std::dynamic_pointer_cast<ChooseCardView>(objects.front());
    }
    if (panel) {
        panel->awakeFromNib();
        // The frame must come before setup, which sizes the inner panel from bounds().
        panel->setFrame(request.frame);
        panel->setup();
        panel->errorCardBlock = std::move(request.errorBlock);
        panel->successCardBlock = std::move(request.selectedCard);
        panel->selectAddNewCard = std::move(request.selectAddNewCard);
        panel->selectDismissView = std::move(request.selectDismissView);
    }
    // Runs in either case; a null panel tells the caller that the nib gave none.
    if (request.completionBlock) request.completionBlock(panel);
}

void ChooseCardView::setup() {
    if (auto panel = baseView.lock()) {
        panel->setFrame(bounds());
        roundCorners(*panel, platform::RectCorner::topLeft | platform::RectCorner::topRight, 20);
    }
    auto self = sharedAs<ChooseCardView>();
    if (auto b = addNewCardButton.lock())
        b->addTarget(self, &ChooseCardView::addNewCardButtonAction, platform::ControlEvent::touchUpInside);
    if (auto b = dismissButton_.lock())
        b->addTarget(self, &ChooseCardView::dismissButtonAction, platform::ControlEvent::touchUpInside);
    registerCells();
    setupBindings();
    // The fetch comes last, so that the bindings are in place to receive the cards, the loading
    // state and an error.
    viewModel()->fetchSavedCards();
}

void ChooseCardView::registerCells() {
    auto table = tableView.lock();
    if (!table) return;
    // The source holds the helper weakly and shows no sections once it is gone.
    source_ = std::make_shared<SectionTableSource>(std::weak_ptr<TableBuilder>(helper), [weak = std::weak_ptr(helper)] {
        auto h = weak.lock();
        return h ? h->sections() : SectionTableSource::Sections{};
    });
    // A tap anywhere on a row is the row's own select action.
    source_->onSelectRow = [](platform::IndexPath, const std::shared_ptr<RowViewModel>& row) {
        if (auto card = std::dynamic_pointer_cast<CardListCellViewModel>(row)) card->cardActionTapped();
    };
    source_->attach(*table);
}

void ChooseCardView::setupBindings() {
    auto model = viewModel();
    auto weak = weakAs<ChooseCardView>();
    model->cards.observeOnMain([weak](const std::vector<SavedCard>& cards) {
        auto self = weak.lock();
        if (!self) return;
        // Stored first, since the height and the rows are both worked out from savedCards. The
        // rebuilt rows then reach the table through the rowViewModels observer below.
        self->viewModel()->savedCards = cards;
        self->setTableHeight();
        self->helper->buildViewModels();
    }) | disposeBag_;
    model->rowViewModels.addObserver(true, [weak](const std::vector<std::shared_ptr<RowViewModel>>&) {
        auto self = weak.lock();
        if (!self) return;
        if (auto table = self->tableView.lock()) table->reloadData();
    });
    model->isLoading.addObserver(true, [](const bool& loading) {
        if (loading) appLoader()->showLoader();
        else appLoader()->dismissLoader();
    });
    model->error.observeOnMain([weak](const std::shared_ptr<VorekError>& failure) {
        // The toast does not depend on the panel; the caller's block is reached only while the
        // panel is alive.
        showToastWithMessage(failure ? failure->message() : std::nullopt);
        auto self = weak.lock();
        if (self && self->errorCardBlock) self->errorCardBlock(failure);
    }) | disposeBag_;
    helper->didSelectCard = [weak](SavedCard card) {
        if (auto self = weak.lock()) self->selectCard(card);
    };
}

void ChooseCardView::selectCard(const SavedCard& card) {
    // The choice is set before the rebuild, since each new row copies selectedCard to decide its
    // mark. With card A chosen and card B tapped, the mark moves from A to B.
    viewModel()->selectedCard = card;
    helper->buildViewModels();
    if (successCardBlock) successCardBlock(card);
}

// Picks the height by the number of cards and keeps the add button 16 below the table. With the
// table's top at 64, no cards put the button at 80, one card at 230, and two or more at 380.
void ChooseCardView::setTableHeight() {
    const auto count = viewModel()->savedCards.size();
    heightTableView = count == 0 ? 0 : count == 1 ? 150 : 300;
    if (auto table = tableView.lock()) {
        auto f = table->frame();
        table->setFrame(platform::Rect(f.origin.x, f.origin.y, f.width(), heightTableView));
        if (auto add = addNewCardButton.lock()) {
            auto a = add->frame();
            add->setFrame(platform::Rect(a.origin.x, f.origin.y + heightTableView + 16, a.width(), a.height()));
        }
    }
}

void ChooseCardView::addNewCardButtonAction(const std::shared_ptr<platform::Object>&) {
    if (selectAddNewCard) selectAddNewCard();
}

void ChooseCardView::dismissButtonAction(const std::shared_ptr<platform::Object>&) {
    // This only starts the fade, so the caller hears of the dismissal without waiting for the
    // panel to leave its superview.
    removeCardView();
    if (selectDismissView) selectDismissView();
}

void ChooseCardView::removeCardView() {
    auto self = sharedAs<ChooseCardView>();
    // The closures hold the panel strongly, which keeps it alive until the fade has ended and it
    // is removed.
    platform::View::animate(
        0.3, [self] { self->setAlpha(0); }, [self](bool) { self->removeFromSuperview(); });
}

} // namespace vorek
