#pragma once
// The cart screen, the scene "CartDetailsViewController" of the "CartDetails" storyboard: the
// customer's active orders with quantity steppers, then the subtotal, tax and total. It loads the
// lines once when its view loads and rebuilds the table whenever they change.
#include "platform/rx/DisposeBag.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "sdk/cart/screens/CartDetailsController.hpp"
#include "sdk/ui_base/BaseViewController.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

#include <memory>

namespace vorek {

class CartDetailsViewController : public BaseViewController {
public:
    std::shared_ptr<platform::View> backgroundView;
    std::weak_ptr<platform::View> headerView;
    std::weak_ptr<platform::Label> headerLabel;
    std::weak_ptr<platform::Button> placeOrderButton;
    std::weak_ptr<platform::TableView> tableView;

    /// The table builder, made on first use with a new view model.
    virtual std::shared_ptr<CartDetailsController> controller();
    virtual std::shared_ptr<CartDetailsViewModel> viewModel();

    void loadView() override;
    void viewDidLoad() override;
    using BaseViewController::backButtonAction;
    /// Back: dismisses the screen (or pops it).
    virtual void backButtonAction(const std::shared_ptr<platform::Object>& sender);
    /// Placing the order is not offered yet: the button does nothing.
    virtual void placeOrderButtonAction(const std::shared_ptr<platform::Object>& sender);

private:
    void setupTheme();
    void registerCells();
    void setupBindings();

    platform::DisposeBag disposeBag_;
    std::shared_ptr<CartDetailsController> controller_;
    std::shared_ptr<SectionTableSource> source_;
};

} // namespace vorek
