#pragma once
// The saved-cards screen, the scene "SavedCardsViewController" of the "CardDetails" storyboard:
// the customer's saved cards, deleted after a confirmation, added through the add-card screen.
// Every change of the list goes to the host as the whole list, and into the card service's cache.
#include "platform/rx/DisposeBag.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "sdk/card_manager/screens/SavedCardsController.hpp"
#include "sdk/core/Style.hpp"
#include "sdk/ui_base/BaseViewController.hpp"

#include <memory>
#include <optional>

namespace vorek {

class SavedCardsViewController : public BaseViewController {
public:
    using BaseViewController::backButtonAction;

    std::shared_ptr<platform::View> backgroundView;
    std::weak_ptr<platform::View> headerView;
    std::weak_ptr<platform::Label> labelHeader;
    std::weak_ptr<platform::Button> backButton;
    std::weak_ptr<platform::Button> addNewCardButton;
    std::weak_ptr<platform::TableView> tableView;

    virtual std::shared_ptr<SavedCardsViewModel> viewModel();
    virtual std::shared_ptr<SavedCardsController> controller();
    /// The run's style, read when the screen is created.
    std::optional<Style> style;

    SavedCardsViewController();
    void loadView() override;
    void viewDidLoad() override;

    virtual void backButtonAction(const std::shared_ptr<platform::Object>& sender);
    /// Asks for confirmation, then deletes the card.
    virtual void removeCard(const SavedCard& card);
    /// Deletes the card at the gateway; a confirmed delete takes it out of the list.
    virtual void deleteCard(const SavedCard& card);
    /// Opens the add-card screen; a saved card joins the end of the list.
    virtual void addNewCardButtonAction(const std::shared_ptr<platform::Object>& sender);

private:
    class TableSource;
    void setupTheme();
    void registerCells();
    void setupBindings();
    /// The screen's list becomes `cards`; the card cache too while `route`'s launch is the latest.
    static void setCards(SavedCardsViewModel& model, const HostRoute& route, std::vector<SavedCard> cards);

    std::shared_ptr<SavedCardsController> controller_;
    std::shared_ptr<TableSource> source_;
    platform::DisposeBag disposeBag_;
};

} // namespace vorek
