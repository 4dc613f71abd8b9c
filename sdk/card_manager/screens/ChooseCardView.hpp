#pragma once
// The card chooser: a panel the checkout lays over itself to pick one of the customer's saved
// cards, go on to add a card, or close. It reports through the callbacks the checkout gives.
#include "platform/rx/DisposeBag.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/View.hpp"
#include "sdk/api/VorekError.hpp"
#include "sdk/card_manager/screens/ChooseCardHelper.hpp"

#include <functional>
#include <memory>

namespace vorek {

class ChooseCardView;

/// What the checkout hands to a new chooser.
struct ChooseCardRequest {
    platform::Rect frame{};
    /// Receives the new panel, or null when the nib yields none.
    std::function<void(std::shared_ptr<ChooseCardView>)> completionBlock = nullptr;
    std::function<void(std::shared_ptr<VorekError>)> errorBlock = nullptr;
    /// The tapped card; the panel stays open.
    std::function<void(SavedCard)> selectedCard = nullptr;
    std::function<void()> selectAddNewCard = nullptr;
    /// Called as the panel starts to fade out.
    std::function<void()> selectDismissView = nullptr;
};

class ChooseCardView : public platform::View {
public:
    ChooseCardView();

    std::weak_ptr<platform::View> baseView;
    std::weak_ptr<platform::TableView> tableView;
    std::weak_ptr<platform::Label> labelHeader;
    /// The table's height: 0 without cards, 150 for one, 300 for more.
    double heightTableView = 150;
    std::weak_ptr<platform::Button> addNewCardButton;

    /// The panel's own view model (each panel has a fresh one).
    std::shared_ptr<ChooseCardViewModel> viewModel() const { return helper->viewModel; }
    std::shared_ptr<ChooseCardHelper> helper = std::make_shared<ChooseCardHelper>();

    std::function<void(SavedCard)> successCardBlock;
    std::function<void(std::shared_ptr<VorekError>)> errorCardBlock;
    std::function<void()> selectAddNewCard;
    std::function<void()> selectDismissView;

    /// Puts the panel into the view (once): a view can adopt subviews only once it is shared.
    void awakeFromNib() override;
    void layoutSubviews() override { awakeFromNib(); }
    virtual void setupTheme();
    /// A panel from the nib "ChooseCardView", set up and loading the cards.
    static void createView(ChooseCardRequest request);
    virtual void setup();
    virtual void addNewCardButtonAction(const std::shared_ptr<platform::Object>& sender);
    virtual void dismissButtonAction(const std::shared_ptr<platform::Object>& sender);
    /// Fades the panel out over 0.3 seconds, then removes it.
    virtual void removeCardView();
    virtual void registerCells();
    virtual void setupBindings();
    virtual void setTableHeight();

private:
    void selectCard(const SavedCard& card);

    std::shared_ptr<platform::View> panel_;
    std::weak_ptr<platform::Button> dismissButton_;
    std::shared_ptr<SectionTableSource> source_;
    platform::DisposeBag disposeBag_;
};

} // namespace vorek
