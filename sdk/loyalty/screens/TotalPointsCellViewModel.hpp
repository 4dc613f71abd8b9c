#pragma once
// The point-total row of the create-voucher screen: the loyalty account's balance and money value
// from the loyalty service's cached profile, read anew on every access.
#include "sdk/ui_base/SectionViewModel.hpp"

#include <optional>
#include <string>

namespace vorek {

class TotalPointsCellViewModel : public RowViewModel {
public:
    TotalPointsCellViewModel() = default;

    /// The cached profile's loyalty-account balance; none without profile, account or balance.
    virtual std::optional<double> totalPoints() const;
    /// The same account's money value, as the server wrote it.
    virtual std::optional<std::string> monetaryValue() const;
    /// The configured currency, "EGP" when none is.
    virtual std::string currency() const;
    virtual std::string totalPointsTitle() const;
    virtual std::string totalPointsDescription() const;
    std::string cellIdentifier() const override;
    std::string rowDescription() const override;

    /// The balance as shown: a whole number (halves to even), 0 when absent or out of range.
    static std::string pointsText(std::optional<double> points);
    /// "<value> <currency>", with "0" for an absent value.
    static std::string moneyText(const std::optional<std::string>& value, const std::string& currency);
};

} // namespace vorek
