/*
 * Supplies the point-total row by asking a new TotalPointsCellViewModel on every access, so it
 * caches nothing itself.
 */
#include "sdk/loyalty/screens/AccountTotalPointsCellViewModel.hpp"

#include "sdk/loyalty/screens/AccountTotalPointsTableViewCell.hpp"
#include "sdk/loyalty/screens/TotalPointsCellViewModel.hpp"

namespace vorek {

// The same figures as the create-voucher screen's point-total row.
std::optional<double> AccountTotalPointsCellViewModel::totalPoints() const { return TotalPointsCellViewModel().totalPoints(); }

std::optional<std::string> AccountTotalPointsCellViewModel::monetaryValue() const {
    return TotalPointsCellViewModel().monetaryValue();
}

std::string AccountTotalPointsCellViewModel::currency() const { return TotalPointsCellViewModel().currency(); }

std::string AccountTotalPointsCellViewModel::cellIdentifier() const {
    // The qualification is needed: inside this class the bare name finds the member function, not
    // the template.
    return vorek::cellIdentifier<AccountTotalPointsTableViewCell>();
}

void AccountTotalPointsCellViewModel::goToCreateVoucherTapped() {
    // Calls a local copy, which stays alive even if the callback replaces goToCreateVoucher or
    // releases this row.
    if (auto go = goToCreateVoucher) go();
}

} // namespace vorek
