#pragma once
// The redeem-points section: its rows and header fields, plus the customer's loyalty account as
// it was when the section was made.
#include "sdk/loyalty/WalletAccounts.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <optional>
#include <string>

namespace vorek {

class HeaderRedeemPointsViewModel : public SectionViewModel {
public:
    /// Reads the loyalty account of the loyalty service's cached profile, once, now.
    HeaderRedeemPointsViewModel(std::vector<std::shared_ptr<RowViewModel>> rowViewModels, bool isEnable,
                                float sectionHeight, std::optional<SectionModel> sectionModel,
                                std::optional<SectionType> sectionType, std::shared_ptr<ThemeStyle> themeStyle);

    /// The account's balance; 0 without an account or balance.
    virtual std::optional<double> points() const;
    /// The account's money-value text read as a number (its leading number, 0 when it has none);
    /// none without an account or text.
    virtual std::optional<double> monetaryValue() const;
    /// The configured currency code.
    virtual std::optional<std::string> currency() const;

private:
    std::optional<WalletAccounts> loyaltyAccount;
};

} // namespace vorek
