/*
 * Draws one plan tile and reports taps on it. The constructor builds the box, its labels and a
 * covering button, waking from the nib adds the border and the tap target, and setup copies texts
 * and border colour from a bank or ValU model. The copied values don't follow the model, so a
 * changed choice shows only when setup runs again. A tap goes to the bound model, which passes its
 * plan on.
 */
#include "sdk/checkout/cells/InstallmentsCollectionViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"

PLATFORM_REGISTER_CLASS(vorek::InstallmentsCollectionViewCell)

namespace vorek {

InstallmentsCollectionViewCell::InstallmentsCollectionViewCell() {
    setFrame(platform::Rect(0, 0, 160, 160));
    // The strip's layout puts no space between tiles, so the inset makes the gap: 160 - 6 - 6
    // leaves a box of 148, and neighbouring boxes stand 12 points apart.
    auto box = std::make_shared<platform::View>(platform::Rect(6, 6, 148, 148));
    auto duration = std::make_shared<platform::Label>(platform::Rect(8, 12, 132, 40));
    duration->numberOfLines = 2;
    auto price = std::make_shared<platform::Label>(platform::Rect(8, 60, 132, 28));
    auto interest = std::make_shared<platform::Label>(platform::Rect(8, 96, 132, 24));
    for (auto& label : {duration, price, interest}) box->addSubview(label);
    // The button fills the box and is added after the labels, so it lies on top and a tap anywhere
    // in the box reaches it.
    auto tap = std::make_shared<platform::Button>(platform::Rect(0, 0, 148, 148));
    tap->accessibilityIdentifier = "installment-tile";
    box->addSubview(tap);
    contentView()->addSubview(box);
    // The members are weak; the view tree owns the views, which is why each use locks its pointer
    // first.
    baseView = box;
    durationLabel = duration;
    priceLabel = price;
    interestLabel = interest;
    tapTarget_ = tap;
}

void InstallmentsCollectionViewCell::awakeFromNib() {
    CollectionViewCell::awakeFromNib();
    if (auto box = baseView.lock()) {
        // Only the shape of the border is set here. Its colour depends on the plan and comes with
        // setup.
        box->layer()->cornerRadius = 5;
        box->layer()->borderWidth = 1;
    }
    if (auto tap = tapTarget_.lock())
        tap->addTarget(sharedAs<InstallmentsCollectionViewCell>(), &InstallmentsCollectionViewCell::didSelectPlan,
                       platform::ControlEvent::touchUpInside);
}

void InstallmentsCollectionViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    // Both kinds of model fill the same locals, so the labels are written in one place below.
    std::string duration, price, interest;
    platform::Color border;
    if (auto bank = std::dynamic_pointer_cast<InstallmentsCollectionCellViewModel>(row)) {
        viewModel = bank;
        duration = bank->duration(), price = bank->price(), interest = bank->interest(), border = bank->borderColor();
    } else if (auto valU = std::dynamic_pointer_cast<ValUInstallmentCellViewModel>(row)) {
        valUInstallmentsViewModel = valU;
        duration = valU->duration(), price = valU->price(), interest = valU->interest(), border = valU->borderColor();
    } else {
        // A row of another kind leaves the texts, the border and the bound model as they were.
        return;
    }
    if (auto label = durationLabel.lock()) label->setText(duration);
    if (auto label = priceLabel.lock()) label->setText(price);
    if (auto label = interestLabel.lock()) label->setText(interest);
    if (auto box = baseView.lock()) box->layer()->borderColor = border;
}

void InstallmentsCollectionViewCell::didSelectPlan(const std::shared_ptr<platform::Object>&) {
    if (viewModel)
        viewModel->updateSelectedPaymentMethod();
    else if (valUInstallmentsViewModel)
        valUInstallmentsViewModel->updateSelectedPaymentMethod();
}

} // namespace vorek
