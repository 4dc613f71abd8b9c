/*
 * Loads loyalty data through the shared LoyaltyInfo service and publishes it in observable values.
 * Each callback holds the view model strongly, so it lives until the answer comes, and lowers
 * isLoading before it publishes anything. The two histories grow page by page, whereas the offers
 * and the profile are replaced whole. The profile is also stored in LoyaltyInfo, which lets a
 * later fetchCustomerInfo answer without a request. A purchase is held to one at a time by a flag,
 * and its answer goes out as an event.
 */
#include "sdk/loyalty/screens/LoyaltyViewModel.hpp"

#include "sdk/loyalty/LoyaltyInfo.hpp"

namespace vorek {

// Loads the next page of points and appends it to the list. It can be called repeatedly, as the
// checks below drop calls that come after the end or during a running fetch.
void LoyaltyViewModel::fetchCustomerPointsHistory() {
    // A successful empty page means the server has nothing more, whatever its total says.
    if (pointsPagingEnded_) return;
    // A failed page emptied the list: start again from the first page, so that entries land in
    // their own rows.
    if (pointsPageFailed_ && pointsPage > 0) pointsPage = 0;
    const auto loaded = static_cast<std::int64_t>(customerPointsHistory.value().size());
    // Stops only when more entries are loaded than the server counted. With a count of 25 and 25
    // loaded, one more page is requested, and its empty answer sets pointsPagingEnded_. A missing
    // count is stored as 0, so 10 loaded entries stop the paging.
    if (pointsPage > 0 && pointsHistoryElementsCount.value_or(0) < loaded) return;
    // Only the first page raises the shared loading flag; later pages load without it.
    if (pointsPage == 0) isLoading.setValue(true);
    if (isPointsFetchInProgress) return;
    isPointsFetchInProgress = true;
    LoyaltyInfo::shared()->fetchCustomerPointsHistory(
        pointsPage, [self = sharedAs<LoyaltyViewModel>()](std::optional<CustomerPointsHistoryModel> page,
                                                          std::shared_ptr<VorekError> failure) {
            self->isLoading.setValue(false);
            // Both flags are settled before anything is published, so an observer that reacts by
            // fetching again isn't turned away and starts from the first page after a failure.
            self->isPointsFetchInProgress = false;
            self->pointsPageFailed_ = static_cast<bool>(failure);
            if (failure) {
                self->error.onNext(failure);
                self->customerPointsHistory.setValue({});
                return;
            }
            const bool empty = !page || !page->loyaltyTransactionModels || page->loyaltyTransactionModels->empty();
            if (empty) self->pointsPagingEnded_ = true;
            self->customerPointsHistory.modify([&](std::vector<LoyaltyTransactionModels>& list) {
                if (!empty)
                    list.insert(list.end(), page->loyaltyTransactionModels->begin(), page->loyaltyTransactionModels->end());
            });
            self->pointsHistoryElementsCount = page ? page->resultCount.value_or(0) : 0;
            // Advances only after a success. A failure returns earlier, and the next call goes
            // back to page 0.
            ++self->pointsPage;
        });
}

// Works like the points history, but with its own page, count and flags, so a failure or the end
// of one list doesn't stop the other. The total comes from totalElements here.
void LoyaltyViewModel::fetchCustomerVouchersHistory() {
    if (vouchersPagingEnded_) return;
    if (vouchersPageFailed_ && voucherPage > 0) voucherPage = 0;
    const auto loaded = static_cast<std::int64_t>(customerVouchersHistory.value().size());
    if (voucherPage > 0 && vouchersHistoryElementsCount.value_or(0) < loaded) return;
    if (voucherPage == 0) isLoading.setValue(true);
    if (isVouchersFetchInProgress) return;
    isVouchersFetchInProgress = true;
    LoyaltyInfo::shared()->fetchCustomerVouchersHistory(
        voucherPage, [self = sharedAs<LoyaltyViewModel>()](std::optional<CustomerVouchersHistoryModel> page,
                                                           std::shared_ptr<VorekError> failure) {
            self->isLoading.setValue(false);
            self->isVouchersFetchInProgress = false;
            self->vouchersPageFailed_ = static_cast<bool>(failure);
            if (failure) {
                self->error.onNext(failure);
                self->customerVouchersHistory.setValue({});
                return;
            }
            const bool empty = !page || !page->vouchers || page->vouchers->empty();
            if (empty) self->vouchersPagingEnded_ = true;
            self->customerVouchersHistory.modify([&](std::vector<Vouchers>& list) {
                if (!empty) list.insert(list.end(), page->vouchers->begin(), page->vouchers->end());
            });
            self->vouchersHistoryElementsCount = page ? page->totalElements.value_or(0) : 0;
            ++self->voucherPage;
        });
}

void LoyaltyViewModel::fetchProgramVouchers() {
    isLoading.setValue(true);
    LoyaltyInfo::shared()->fetchProgramVouchers(
        [self = sharedAs<LoyaltyViewModel>()](std::optional<std::vector<ProgramVouchersModel>> offers,
                                              std::shared_ptr<VorekError> failure) {
            self->isLoading.setValue(false);
            if (failure) {
                self->error.onNext(failure);
                // A failure also clears offers loaded before, so none of them stays on sale; a
                // success without a list gives an empty one too.
                self->programVouchers.setValue({});
                return;
            }
            self->programVouchers.setValue(offers.value_or(std::vector<ProgramVouchersModel>{}));
        });
}

// A cached profile is published at once, before this method returns and without touching
// isLoading. Otherwise it is loaded, and a failure is reported.
void LoyaltyViewModel::fetchCustomerInfo() {
    auto service = LoyaltyInfo::shared();
    if (auto cached = service->customerInfo()) {
        customerInfo.setValue(*cached);
        return;
    }
    loadCustomerInfo(true);
}

void LoyaltyViewModel::reloadCustomerInfoQuietly() { loadCustomerInfo(false); }

// Shared by the first load and the quiet reload, which differ only in whether a failure reaches
// `error`. Either way a failure leaves customerInfo and the cached profile as they were.
void LoyaltyViewModel::loadCustomerInfo(bool reportsFailure) {
    isLoading.setValue(true);
    LoyaltyInfo::shared()->fetchCustomerInfo([self = sharedAs<LoyaltyViewModel>(), reportsFailure](
                                                 std::optional<CustomerLoyaltyInfo> profile, std::shared_ptr<VorekError> failure) {
        self->isLoading.setValue(false);
        if (failure) {
            if (reportsFailure) self->error.onNext(failure);
            return;
        }
        auto value = profile.value_or(CustomerLoyaltyInfo{});
        self->customerInfo.setValue(value);
        LoyaltyInfo::shared()->setCustomerInfo(value);
    });
}

void LoyaltyViewModel::createVoucher(const ProgramVouchersModel& with, const WalletAccounts& wallet) {
    // One purchase at a time: a second tap while the first is answered would spend points twice.
    if (purchaseInProgress_) return;
    purchaseInProgress_ = true;
    isLoading.setValue(true);
    LoyaltyInfo::shared()->createVoucher(
        with, wallet, [self = sharedAs<LoyaltyViewModel>()](std::shared_ptr<VoucherSubmitionResponse> response,
                                                            std::shared_ptr<VorekError> failure) {
            // Released on every answer, failures included, and before publishing, so that a
            // handler can start the next purchase.
            self->purchaseInProgress_ = false;
            self->isLoading.setValue(false);
            // An answer that still names the bought coupon code is shown, even when the rest of
            // it could not be read: the points are spent.
            if (response) self->voucherSubmitionResponse.onNext(response);
            else if (failure) self->error.onNext(failure);
        });
}

} // namespace vorek
