#pragma once
// The view model of the loyalty screens: the customer's loyalty profile, the points and voucher
// histories loaded page by page, the program's voucher offers and the purchase of a voucher. Each
// screen owns one; two instances share only the loyalty service's cached profile.
#include "platform/rx/PublishSubject.hpp"
#include "platform/uikit/IndexPath.hpp"
#include "sdk/api/VorekError.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/loyalty/CustomerLoyaltyInfo.hpp"
#include "sdk/loyalty/CustomerPointsHistoryModel.hpp"
#include "sdk/loyalty/CustomerVouchersHistoryModel.hpp"
#include "sdk/loyalty/HistoryItemProtocol.hpp"
#include "sdk/loyalty/ProgramVouchersModel.hpp"
#include "sdk/loyalty/VoucherSubmitionResponse.hpp"
#include "sdk/loyalty/WalletAccounts.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vorek {

class LoyaltyViewModel : public platform::Object {
public:
    LoyaltyViewModel() = default;

    /// True while a request that shows the progress indicator runs; one flag for all requests.
    Observable<bool> isLoading{false};
    Observable<std::vector<std::shared_ptr<SectionViewModel>>> sectionViewModels{{}};
    /// Which history the points screen shows.
    Observable<HistoryMode> historyMode{HistoryMode::pointsHistory};
    /// Every failed request.
    const platform::PublishSubject<std::shared_ptr<VorekError>> error;
    /// The points transactions loaded so far, pages in request order.
    Observable<std::vector<LoyaltyTransactionModels>> customerPointsHistory{{}};
    /// The vouchers loaded so far, pages in request order.
    Observable<std::vector<Vouchers>> customerVouchersHistory{{}};
    Observable<std::vector<ProgramVouchersModel>> programVouchers{{}};
    /// The whole history's length as the server reported it with the last page.
    std::optional<std::int64_t> vouchersHistoryElementsCount;
    std::optional<std::int64_t> pointsHistoryElementsCount;
    Observable<CustomerLoyaltyInfo> customerInfo{CustomerLoyaltyInfo{}};
    /// Each successful voucher purchase.
    const platform::PublishSubject<std::shared_ptr<VoucherSubmitionResponse>> voucherSubmitionResponse;
    /// The next page of each history to ask for, counted from 0.
    std::int64_t pointsPage = 0;
    std::int64_t voucherPage = 0;
    std::vector<std::shared_ptr<HistoryItemProtocol>> historyItems;
    /// The tag of the history tab pressed last.
    Observable<std::int64_t> selectedTabTag{1};
    bool isVouchersFetchInProgress = false;
    bool isPointsFetchInProgress = false;
    std::optional<std::vector<platform::IndexPath>> indexPathToReload;

    /// Loads the next page of the points history.
    virtual void fetchCustomerPointsHistory();
    /// Loads the next page of the voucher history.
    virtual void fetchCustomerVouchersHistory();
    virtual void fetchProgramVouchers();
    /// Fills `customerInfo` from the service's cache, or from the gateway (and caches it).
    virtual void fetchCustomerInfo();
    /// Loads the profile from the gateway again after a purchase; a failure leaves `customerInfo`
    /// as it was and is not published on `error` (the purchase itself succeeded).
    virtual void reloadCustomerInfoQuietly();
    /// Buys `with` from the points account `wallet`; ignored while a purchase is waiting for its answer.
    virtual void createVoucher(const ProgramVouchersModel& with, const WalletAccounts& wallet);
    /// Whether a purchase is waiting for its answer.
    bool isPurchaseInProgress() const { return purchaseInProgress_; }

    /// Whether the last page request of that history failed (it then starts again from page 0).
    bool pointsPageFailed() const { return pointsPageFailed_; }
    bool vouchersPageFailed() const { return vouchersPageFailed_; }
    /// Whether that history has ended: a page came back empty, so no further page is asked for.
    bool pointsPagingEnded() const { return pointsPagingEnded_; }
    bool vouchersPagingEnded() const { return vouchersPagingEnded_; }

private:
    void loadCustomerInfo(bool reportsFailure);
    bool purchaseInProgress_ = false;
    bool pointsPageFailed_ = false;
    bool vouchersPageFailed_ = false;
    /// A page came back empty: that history asks for no more pages.
    bool pointsPagingEnded_ = false;
    bool vouchersPagingEnded_ = false;
};

} // namespace vorek
