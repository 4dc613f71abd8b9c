#pragma once
// The frame of the two screens a finished charge opens (the receipt and the wallet QR code): the
// shared screen frame with its title, the charge's table and a Done button, the table served by
// the screen's builder and reloaded with its sections, the loader and the error toast bound.
// Each screen names its builder and says what back and Done do.
#include "platform/rx/DisposeBag.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "sdk/checkout/ChargeResultViewModel.hpp"
#include "sdk/ui_base/BaseViewController.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

#include <memory>
#include <optional>
#include <string>

namespace vorek {

class ChargeResultViewController : public BaseViewController {
public:
    using BaseViewController::backButtonAction;

    std::weak_ptr<platform::Button> doneButton;
    std::weak_ptr<platform::Label> labelHeader;
    std::weak_ptr<platform::Button> backBtn;
    std::weak_ptr<platform::TableView> tableView;

    void loadView() override;
    /// Registers the cells and binds the view model; the screen builds its table after.
    void viewDidLoad() override;

    virtual void registerCells();
    virtual void setupBindings();
    virtual void backButtonAction(const std::shared_ptr<platform::Object>& sender) = 0;
    virtual void doneButtonAction(const std::shared_ptr<platform::Object>& sender) = 0;

protected:
    /// `identifierPrefix` names the controls ("<prefix>-back", "<prefix>-table", "<prefix>-done");
    /// `titleKey` is the title's text key.
    ChargeResultViewController(std::string identifierPrefix, std::string titleKey);

    virtual std::shared_ptr<TableBuilder> tableBuilder() = 0;
    virtual std::shared_ptr<ChargeResultViewModel> chargeResultViewModel() = 0;
    /// The Done button in the run's primary colour, rounded; the title in that colour too, or in
    /// `titleColorWithoutStyle` when the run has none (absent: the title keeps its colour).
    void applyTheme(const std::optional<platform::Color>& titleColorWithoutStyle);

    platform::DisposeBag disposeBag_;

private:
    std::string identifierPrefix_;
    std::string titleKey_;
    std::shared_ptr<SectionTableSource> source_;
};

} // namespace vorek
