#pragma once
// The loyalty-points redemption cell: one amount field that never takes more than the balance is
// worth, the points the amount costs shown while typing, and the checks when editing ends (the
// account's minimum, the order total, the full total when paying by points alone).
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableViewCell.hpp"
#include "platform/uikit/TextField.hpp"
#include "sdk/checkout/cells/PointsToRedeemCellViewModel.hpp"

#include <memory>

namespace vorek {

class PointsToRedeemTableViewCell : public platform::TableViewCell,
                                    public CellConfigurable,
                                    public platform::TextFieldDelegate {
public:
    PointsToRedeemTableViewCell();

    std::weak_ptr<platform::Label> labelRemainingPoints;
    /// The bordered box around the field.
    std::weak_ptr<platform::View> redeemFieldBaseView;
    std::shared_ptr<PointsToRedeemCellViewModel> viewModel;
    std::weak_ptr<platform::Label> minimumRedeemAmountLabel;

    void awakeFromNib() override;
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override;

    bool shouldChangeCharacters(platform::TextField& field, platform::TextRange range,
                                const std::string& replacement) override;
    void textFieldDidBeginEditing(platform::TextField& field) override;
    /// The live points text, at every change of the field's text.
    virtual void textFieldDidChange(const std::shared_ptr<platform::Object>& sender);
    void textFieldDidEndEditing(platform::TextField& field) override;
    /// Resets the field and labels and reports that no points are redeemed.
    virtual void clearPointsInCell(const std::shared_ptr<platform::Object>& sender);

private:
    void setupTheme();
    /// The checks of an ended edit, then the acceptance; false when a check refused the amount.
    bool checkAndAccept(platform::TextField& field);
    void accept(const std::string& text);
    void showPointsCost(platform::TextField& field);
    void reportRefusal();

    /// The field's text when the edit under way began.
    std::string textAtEditStart_;

    std::weak_ptr<platform::TextField> textFieldRedeemPoints_;
    std::weak_ptr<platform::Label> labelAmountWithCurrency_;
};

} // namespace vorek
