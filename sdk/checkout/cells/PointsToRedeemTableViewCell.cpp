/*
 * Lets the customer enter the money to pay with loyalty points, and keeps the labels, the order's
 * discount and the shared LoyaltyInfo in step with it. Each key passes shouldChangeCharacters, and
 * textFieldDidChange then refreshes the cost. Ending the edit runs checkAndAccept, which finishes
 * in accept or in clearPointsInCell. When loyalty is the chosen method, setup locks the field,
 * fills in the total and runs the same check itself. awakeFromNib has to come before any typing,
 * as it connects the field to the cell.
 */
#include "sdk/checkout/cells/PointsToRedeemTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/checkout/cells/DecimalText.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"

#include <utility>

PLATFORM_REGISTER_CLASS(vorek::PointsToRedeemTableViewCell)

namespace vorek {
namespace {

// Decides between two modes: the whole total paid in points, or a part chosen by the customer.
bool isFullPayment(const PointsToRedeemCellViewModel& row) {
    return row.paymentMethodCode() == rawValue(PaymentMethod::loyalty);
}

void setText(const std::weak_ptr<platform::Label>& label, std::optional<std::string> text) {
    if (auto l = label.lock()) l->setText(std::move(text));
}

} // namespace

PointsToRedeemTableViewCell::PointsToRedeemTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 100));
    selectionStyle = platform::CellSelectionStyle::none;
    auto box = std::make_shared<platform::View>(platform::Rect(16, 8, 200, 44));
    auto field = std::make_shared<platform::TextField>(platform::Rect(8, 2, 184, 40));
    field->accessibilityIdentifier = "redeem-points-amount";
    box->addSubview(field);
    auto cost = std::make_shared<platform::Label>(platform::Rect(224, 8, 135, 44));
    cost->accessibilityIdentifier = "redeem-points-cost";
    auto remaining = std::make_shared<platform::Label>(platform::Rect(16, 56, 343, 20));
    remaining->accessibilityIdentifier = "redeem-points-remaining";
    auto minimum = std::make_shared<platform::Label>(platform::Rect(16, 78, 343, 16));
    for (auto view : std::initializer_list<std::shared_ptr<platform::View>>{box, cost, remaining, minimum})
        contentView()->addSubview(view);
    textFieldRedeemPoints_ = field;
    labelAmountWithCurrency_ = cost;
    labelRemainingPoints = remaining;
    redeemFieldBaseView = box;
    minimumRedeemAmountLabel = minimum;
}

void PointsToRedeemTableViewCell::awakeFromNib() {
    TableViewCell::awakeFromNib();
    setupTheme();
    auto self = sharedAs<PointsToRedeemTableViewCell>();
    if (auto field = textFieldRedeemPoints_.lock()) {
        // The cell listens in two ways: as delegate it can refuse a key and sees an edit begin and
        // end, while as target it hears of a change once the text is in place.
        field->setDelegate(self);
        field->addTarget(self, &PointsToRedeemTableViewCell::textFieldDidChange, platform::ControlEvent::editingChanged);
    }
}

void PointsToRedeemTableViewCell::setupTheme() {
    auto box = redeemFieldBaseView.lock();
    if (!box) return;
    box->layer()->cornerRadius = 15;
    box->layer()->borderWidth = 1;
    box->layer()->borderColor = platform::Color::fromComponents(0.769, 0.776, 0.776, 1.0);
}

void PointsToRedeemTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<PointsToRedeemCellViewModel>(row);
    if (!model) return;
    viewModel = model;
    auto field = textFieldRedeemPoints_.lock();
    if (!field) return;
    field->keyboardType = model->keyBoardTypeRedeemPoints.value_or(platform::KeyboardType::defaultType);
    // The flag has three states. Absent stops here and leaves the field's text and state alone,
    // false keeps the text but still applies the payment mode below, and true resets the field
    // first.
    if (!model->shouldClear) return;
    if (*model->shouldClear) {
        // Cleared first: paying by points alone then fills in the total afresh and accepts it,
        // even when the field still shows that total from an earlier choice of the method.
        field->setText(std::string("0"));
        field->userInteractionEnabled = true;
        setText(labelAmountWithCurrency_, "0");
        setText(labelRemainingPoints, "-");
    }
    if (isFullPayment(*model)) {
        // Paying by points alone: the amount is the whole total, not the customer's to type.
        field->userInteractionEnabled = false;
        field->setAlpha(0.2);
        const double total = model->total.value_or(0);
        const std::string totalText = DecimalText::fixed(total, 2);
        std::string worth = "0";
        // Reads the account afresh from LoyaltyInfo, not from the copy the row model took when it
        // was built.
        if (auto info = LoyaltyInfo::shared()->customerInfo())
            if (auto account = info->getLoyaltyAccount()) worth = account->monetaryValue.value_or("0");
        // With a worth of 150 and a total of 200 the method returns here: the field stays locked
        // and dimmed, and nothing is filled in or accepted.
        if (DecimalText::strict(worth).value_or(0) < total) {
            // Once per choice of the method: rebuilding the table shows the same row again.
            auto& shown = model->balanceWarningShown;
            // Without a shared flag the message appears at each setup; with one, it appears once
            // for all rows that share it.
            if (!shown || !*shown) showToastWithMessage(std::string("You don't have enough balance"));
            if (shown) *shown = true;
            return;
        }
        // A field that already shows the total is left alone; otherwise each rebuild of the table
        // would apply the discount and clear the voucher again.
        if (field->text() != totalText) {
            field->setText(totalText);
            checkAndAccept(*field);
            // Comes after the check, because a refusal resets the field to "0" and the cost must
            // match the text that is left.
            showPointsCost(*field);
            return;
        }
    } else {
        // Undoes the locking and dimming that paying by points alone may have left on this cell.
        field->userInteractionEnabled = true;
        field->setAlpha(1.0);
    }
}

bool PointsToRedeemTableViewCell::shouldChangeCharacters(platform::TextField& field, platform::TextRange range,
                                                         const std::string& replacement) {
    const std::string& text = field.text();
    // The range counts UTF-16 units, not bytes, so the text is measured the same way. A range past
    // the end is refused before it is used for the replacement.
    if (range.location + range.length > platform::utf16Length(text)) return false;
    const std::string newText = platform::replacingUtf16Range(text, range, replacement);
    // A deletion has an empty replacement and passes this test, since there is no character to
    // object to.
    if (replacement.find_first_not_of("0123456789.") != std::string::npos) return false;
    // The field never holds more money than the balance is worth: the key is not taken, and the
    // field goes on showing what will be redeemed.
    const double amount = DecimalText::strict(newText).value_or(0);
    // With a balance worth 150, typing 0 after "15" gives 150 and is taken, while one more 0 would
    // give 1500 and is refused. Without a row model the limit is 0.
    return amount <= (viewModel ? viewModel->monetaryValue() : 0);
}

void PointsToRedeemTableViewCell::textFieldDidBeginEditing(platform::TextField& field) {
    // Kept for textFieldDidEndEditing, which compares it with the final text to tell an entry from
    // a mere touch.
    textAtEditStart_ = field.text();
}

void PointsToRedeemTableViewCell::textFieldDidChange(const std::shared_ptr<platform::Object>& sender) {
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(sender)) showPointsCost(*field);
}

void PointsToRedeemTableViewCell::showPointsCost(platform::TextField& field) {
    setText(labelAmountWithCurrency_, viewModel ? std::optional(viewModel->getMonetaryValueText(field.text())) : std::nullopt);
}

void PointsToRedeemTableViewCell::textFieldDidEndEditing(platform::TextField& field) {
    // What the field shows is the entry, a key refused on the way (one past the balance) left
    // out. A text the customer did not change in this edit (the field only touched) is no entry
    // of theirs, even when the checks refuse it.
    const bool changed = field.text() != textAtEditStart_;
    const bool refused = !field.text().empty() && !checkAndAccept(field);
    if (refused && changed) reportRefusal();
}

void PointsToRedeemTableViewCell::reportRefusal() {
    if (viewModel && viewModel->entryRefused) viewModel->entryRefused();
}

// Returns true when the text was accepted and false when it was refused and the field cleared.
// Telling the model about a refusal is left to the caller, so the check started by setup does not
// count as a customer's entry.
bool PointsToRedeemTableViewCell::checkAndAccept(platform::TextField& field) {
    const std::string text = field.text();
    if (!viewModel) {
        accept(text);
        return true;
    }
    const double entered = DecimalText::strict(text).value_or(0);
    // The entry is money but the minimum is in points, so it is converted first: at 0.1 a point,
    // 12.5 needs 125 points and fails a minimum of 200.
    const double pointsNeeded = viewModel->getPointsValue(entered);
    const double minimum = viewModel->minimumPoints();
    // The total goes through the same two-decimal text that setup writes into the field, so the
    // exact comparisons below see two numbers read in the same way.
    const double roundedTotal = DecimalText::strict(DecimalText::fixed(viewModel->total.value_or(0), 2)).value_or(0);
    std::optional<std::string> refusal;
    // The order picks the message, as only the first failed check is reported. An entry above the
    // total gets the full-payment message when loyalty is the method, and the last one otherwise.
    if (pointsNeeded < minimum)
        refusal = "Minimum redemption amount is " + DecimalText::shortest(minimum) + " points";
    else if (entered != roundedTotal && isFullPayment(*viewModel))
        refusal = "Entered number must be the same amount of total to be fully paid in loyalty points";
    else if (roundedTotal < entered)
        refusal = "Entered number can't be more than total amount";
    if (refusal) {
        // The customer sees the reason first; clearing then also withdraws an amount accepted
        // earlier.
        showToastWithMessage(refusal);
        clearPointsInCell(nullptr);
        return false;
    }
    accept(text);
    return true;
}

// Publishes an amount in four places: the row model, the remaining label, the discount callback
// and LoyaltyInfo. It checks nothing itself, so callers go through checkAndAccept.
void PointsToRedeemTableViewCell::accept(const std::string& text) {
    auto loyalty = LoyaltyInfo::shared();
    if (viewModel && isFullPayment(*viewModel)) {
        // Uses the model's unrounded total and ignores the text, which holds only two decimals, so
        // the discount equals the total exactly.
        const double fullTotal = viewModel->total.value_or(0);
        viewModel->numberOfPointsToRedeem = DecimalText::shortest(fullTotal);
        // Reads the member set on the line above, so the two lines must stay in this order.
        setText(labelRemainingPoints, viewModel->getRemainingPointsText(viewModel->numberOfPointsToRedeem));
        if (viewModel->applyPointsDiscount) viewModel->applyPointsDiscount(fullTotal);
        loyalty->setLoyaltyPoints(viewModel->pointsRedeemed(fullTotal));
        loyalty->setLoyaltyPointsMonetary(fullTotal);
        if (viewModel->clearVoucher) viewModel->clearVoucher();
        return;
    }
    // Stays absent when the text does not read: the discount and the points then use 0, while the
    // money amount is stored as absent.
    const auto amount = DecimalText::strict(text);
    if (viewModel) {
        viewModel->numberOfPointsToRedeem = text;
        setText(labelRemainingPoints, viewModel->getRemainingPointsText(text));
        if (viewModel->applyPointsDiscount) viewModel->applyPointsDiscount(amount.value_or(0));
        // Stores whole points beside the typed money: at 0.1 a point, "12.55" stores 126 points
        // here and 12.55 as the money amount below.
        loyalty->setLoyaltyPoints(viewModel->pointsRedeemed(amount.value_or(0)));
    } else {
        setText(labelRemainingPoints, std::nullopt);
        // Without a row model there is no ratio to turn money into points, so none are stored.
        loyalty->setLoyaltyPoints(std::nullopt);
    }
    loyalty->setLoyaltyPointsMonetary(amount);
    if (viewModel && viewModel->clearVoucher) viewModel->clearVoucher();
}

// The sender is not used, which is why checkAndAccept can pass null.
void PointsToRedeemTableViewCell::clearPointsInCell(const std::shared_ptr<platform::Object>&) {
    if (auto field = textFieldRedeemPoints_.lock()) field->setText(std::string("0"));
    setText(labelAmountWithCurrency_, "0");
    setText(labelRemainingPoints, "");
    // No charge may redeem points that the field no longer shows.
    LoyaltyInfo::shared()->setLoyaltyPoints(std::nullopt);
    LoyaltyInfo::shared()->setLoyaltyPointsMonetary(std::nullopt);
    // A discount of 0 takes back the one that an earlier accepted amount applied to the order.
    if (viewModel && viewModel->applyPointsDiscount) viewModel->applyPointsDiscount(0);
}

} // namespace vorek
