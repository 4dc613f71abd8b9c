#pragma once
// One row of the points history: a points transaction with its reference, status, points and
// their value, date and branch. A row without its transaction (its page has not arrived yet) is
// a placeholder. Every text is computed on each read.
#include "sdk/loyalty/CustomerPointsHistoryModel.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <optional>
#include <string>

namespace vorek {

class PointsTableViewCellViewModel : public RowViewModel {
public:
    explicit PointsTableViewCellViewModel(std::optional<LoyaltyTransactionModels> historyPointsItem = std::nullopt)
        : historyPointsItem(std::move(historyPointsItem)) {}

    std::optional<LoyaltyTransactionModels> historyPointsItem;

    /// "# 1234" ("# 0" without an id).
    virtual std::string referenceNumber() const;
    /// The status name in the display language.
    virtual std::string redeemedTitle() const;
    /// "150.0 points = 15.0 EGP".
    virtual std::string redeemedValue() const;
    virtual std::string dateTimeTitle() const;
    virtual std::string dateTimeValue() const;
    virtual std::string branchNameTitle() const;
    /// The branch name in the display language.
    virtual std::string branchNameValue() const;
    virtual std::string serviceNameTitle() const { return {}; }
    virtual std::string serviceNameValue() const { return {}; }
    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
};

/// Whether the history rows show the Arabic names: the configured language contains "AR" (upper
/// case); "ar-eg" and "EN" show the English ones.
bool historyNamesInArabic();

} // namespace vorek
