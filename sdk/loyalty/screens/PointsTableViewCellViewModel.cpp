/*
 * Turns one optional points transaction into the texts of a history row. Each text is worked out
 * from the stored item when asked for, and a missing item or field becomes a default (zero, or an
 * empty name) instead of an error. Status and branch names share one helper, which picks the
 * language from the SDK configuration.
 */
#include "sdk/loyalty/screens/PointsTableViewCellViewModel.hpp"

#include "sdk/core/Extensions.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/screens/PointsTableViewCell.hpp"

namespace vorek {

// A language carrying "AR" (upper case) asks for the Arabic names; any other, the library's
// lower-case "ar-eg" among them, shows the English ones.
bool historyNamesInArabic() {
    return VorekSDKConfigurationManager::shared()->getAppLanguage().find("AR") != std::string::npos;
}

namespace {
// Works for any type with optional nameAr and nameEn. A missing object and a missing name both
// give an empty text; there is no fallback to the other language.
template <class Named>
std::string displayName(const std::optional<Named>& named) {
    if (!named) return {};
    return (historyNamesInArabic() ? named->nameAr : named->nameEn).value_or("");
}
} // namespace

std::string PointsTableViewCellViewModel::referenceNumber() const {
    std::int64_t id = historyPointsItem ? historyPointsItem->id.value_or(0) : 0;
    return "# " + std::to_string(id);
}

std::string PointsTableViewCellViewModel::redeemedTitle() const {
    return historyPointsItem ? displayName(historyPointsItem->transactionStatus) : std::string();
}

std::string PointsTableViewCellViewModel::redeemedValue() const {
    // Points and amount default separately, so a transaction with 150 points and no amount still
    // shows its points, beside a zero amount.
    double points = historyPointsItem ? historyPointsItem->points.value_or(0) : 0;
    double amount = historyPointsItem ? historyPointsItem->amount.value_or(0) : 0;
    return decimalDescription(points) + " " + Localized::getString("points") + " = " + decimalDescription(amount) +
           " EGP";
}

std::string PointsTableViewCellViewModel::dateTimeTitle() const { return Localized::getString("dateTimeTitle"); }

std::string PointsTableViewCellViewModel::dateTimeValue() const {
    // A missing date is passed on as 0 and formatted like any other, not left blank.
    auto date = historyPointsItem ? historyPointsItem->transactionDate.value_or(0) : 0;
    return getDateStringFromUTC(static_cast<double>(date), "dd MM yyyy HH:mm a");
}

std::string PointsTableViewCellViewModel::branchNameTitle() const { return Localized::getString("branchName"); }

std::string PointsTableViewCellViewModel::branchNameValue() const {
    // An empty result also steers the layout: the cell hides both branch labels for it.
    return historyPointsItem ? displayName(historyPointsItem->branch) : std::string();
}

std::string PointsTableViewCellViewModel::cellIdentifier() const { return vorek::cellIdentifier<PointsTableViewCell>(); }

std::string PointsTableViewCellViewModel::rowDescription() const {
    // Checked first because the text methods have defaults of their own and would describe an
    // empty row as "# 0" with zero points.
    if (!historyPointsItem) return "placeholder";
    return "reference=\"" + referenceNumber() + "\" status=\"" + redeemedTitle() + "\" value=\"" + redeemedValue() +
           "\" date=\"" + dateTimeValue() + "\" branch=\"" + branchNameValue() + "\"";
}

} // namespace vorek
