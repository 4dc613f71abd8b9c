/*
 * Runs a charge result screen with a title, a back button, a section table and a done button.
 * loadView creates the views and connects the buttons, then viewDidLoad attaches the table source
 * and observes the view model. From there the model's sections reload the table, its loading flag
 * drives the loader, and its errors go to a toast and the host route.
 */
#include "sdk/checkout/ChargeResultViewController.hpp"

#include "sdk/core/Localized.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"
#include "sdk/ui_base/HostStreams.hpp"
#include "sdk/ui_base/ScreenChrome.hpp"

namespace vorek {

ChargeResultViewController::ChargeResultViewController(std::string identifierPrefix, std::string titleKey)
    : identifierPrefix_(std::move(identifierPrefix)), titleKey_(std::move(titleKey)) {}

void ChargeResultViewController::loadView() {
    // The prefix keeps identifiers apart between screens: "receipt" gives "receipt-back",
    // "receipt-table" and "receipt-done".
    auto chrome = makeScreenChrome(identifierPrefix_ + "-back", Localized::getString(titleKey_));
    chrome.root->setBackgroundColor(platform::Color::white());
    auto table = chrome.addTable(identifierPrefix_ + "-table");
    auto done = chrome.addBottomButton(Localized::getString("done"), identifierPrefix_ + "-done");
    setView(chrome.root);

    auto back = chrome.back;
    labelHeader = chrome.title;
    backBtn = back;
    tableView = table;
    doneButton = done;
    auto self = sharedAs<ChargeResultViewController>();
    back->addTarget(self, &ChargeResultViewController::backButtonAction, platform::ControlEvent::touchUpInside);
    done->addTarget(self, &ChargeResultViewController::doneButtonAction, platform::ControlEvent::touchUpInside);
}

void ChargeResultViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // The source is attached before the bindings, as the sections observer reloads the table and
    // needs it there.
    registerCells();
    setupBindings();
}

void ChargeResultViewController::registerCells() {
    auto table = tableView.lock();
    if (!table) return;
    auto builder = tableBuilder();
    // The closure holds the model weakly and returns no sections once the model is gone.
    source_ = std::make_shared<SectionTableSource>(std::weak_ptr<TableBuilder>(builder),
                                                   [weak = std::weak_ptr(chargeResultViewModel())] {
                                                       auto model = weak.lock();
                                                       return model ? model->sectionViewModels.value()
                                                                    : SectionTableSource::Sections{};
                                                   });
    source_->attach(*table);
    table->sectionHeaderHeight = platform::TableView::automaticDimension;
}

void ChargeResultViewController::setupBindings() {
    // The model is used without a null check, so it must exist before the view loads.
    auto model = chargeResultViewModel();
    auto weak = weakAs<ChargeResultViewController>();
    model->sectionViewModels.addObserver(true, [weak](const ChargeResultViewModel::Sections&) {
        auto self = weak.lock();
        if (!self) return;
        if (auto table = self->tableView.lock()) table->reloadData();
    });
    // The flag starts false: opening the screen hides a progress indicator left by the checkout.
    model->isLoading.addObserver(true, [](const bool& loading) {
        if (loading) appLoader()->showLoader();
        else appLoader()->dismissLoader();
    });
    // Captures a copy of the route and not the controller. A null failure shows a toast without a
    // message, yet still reaches the route.
    model->error.observeOnMain([route = hostRoute](const std::shared_ptr<VorekError>& failure) {
        showToastWithMessage(failure ? failure->message() : std::nullopt);
        route->error(failure);
    }) | disposeBag_;
}

void ChargeResultViewController::applyTheme(const std::optional<platform::Color>& titleColorWithoutStyle) {
    auto& style = SDKInitializeModel::shared()->style;
    const auto primary = style ? style->primaryColor() : std::nullopt;
    if (auto b = doneButton.lock()) {
        b->layer()->cornerRadius = 15;
        b->setBackgroundColor(primary);
    }
    // The style's primary colour wins over the argument; with neither, the title keeps its colour.
    const auto titleColor = primary ? primary : titleColorWithoutStyle;
    if (auto l = labelHeader.lock(); l && titleColor) l->textColor = *titleColor;
}

} // namespace vorek
