#pragma once
// The loyalty service: the customer's loyalty profile, the points and voucher histories page by
// page, the program's voucher offers and the voucher purchase; and the checkout's redemption state
// (cached profile, points to redeem and their value, the validated promo voucher) that the charge
// bodies read when they are built.
#include "sdk/api/VorekError.hpp"
#include "sdk/loyalty/CustomerLoyaltyInfo.hpp"
#include "sdk/loyalty/CustomerPointsHistoryModel.hpp"
#include "sdk/loyalty/CustomerVouchersHistoryModel.hpp"
#include "sdk/loyalty/ProgramVouchersModel.hpp"
#include "sdk/loyalty/VoucherSubmitionResponse.hpp"
#include "sdk/loyalty/WalletAccounts.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorek {

class PromoCodeParams;

class LoyaltyInfo : public std::enable_shared_from_this<LoyaltyInfo> {
public:
    /// Exactly one of the two is present, except for a salvaged purchase (see createVoucher).
    template <class T>
    using Completion = std::function<void(std::optional<T>, std::shared_ptr<VorekError>)>;
    using PurchaseCompletion = std::function<void(std::shared_ptr<VoucherSubmitionResponse>, std::shared_ptr<VorekError>)>;

    /// The one loyalty service; RunReset returns it to its first state.
    static std::shared_ptr<LoyaltyInfo> shared();
    LoyaltyInfo() = default;
    virtual ~LoyaltyInfo() = default;

    // Redemption state. It belongs to one run: values stored before the current launch read as
    // absent.
    virtual std::optional<CustomerLoyaltyInfo> customerInfo() const;
    virtual void setCustomerInfo(std::optional<CustomerLoyaltyInfo> info);
    /// The whole points the next charge redeems, as the redeem-points row showed them.
    virtual std::optional<double> loyaltyPoints() const;
    virtual void setLoyaltyPoints(std::optional<double> points);
    virtual std::optional<double> loyaltyPointsMonetary() const;
    virtual void setLoyaltyPointsMonetary(std::optional<double> monetary);
    virtual std::shared_ptr<PromoCodeParams> voucher() const;
    virtual void setVoucher(std::shared_ptr<PromoCodeParams> voucher);
    virtual std::optional<double> discountAmount() const;
    virtual void setDiscountAmount(std::optional<double> amount);

    /// After a completed payment: the voucher and the redeemed points (with their value) are spent.
    virtual void clearRedemption();
    /// The points a charge redeems for `points` chosen: points go out whole, rounded up; 0 for
    /// none or fewer.
    static double wholePoints(double points);
    /// The customer took the applied voucher off, or its validation failed: no later charge
    /// carries it, and its discount no longer counts.
    virtual void removeVoucher();

    // Gateway operations. Each completes exactly once, on the main queue, never before it returns.
    virtual void fetchCustomerPointsHistory(std::int64_t page, Completion<CustomerPointsHistoryModel> completion);
    virtual void fetchCustomerVouchersHistory(std::int64_t page, Completion<CustomerVouchersHistoryModel> completion);
    virtual void fetchProgramVouchers(Completion<std::vector<ProgramVouchersModel>> completion);
    /// Always asks the gateway; storing the profile in `customerInfo` is the caller's choice.
    virtual void fetchCustomerInfo(Completion<CustomerLoyaltyInfo> completion);
    /// Buys `with` from the points account `andWallet`. While a purchase of the same launch is in
    /// flight a second one is not sent: it completes with error 9944. An answer that fails strict decoding but names a
    /// coupon code completes with that code's record and error 102 together. Any answer clears the
    /// cached profile, whose balance it changed.
    virtual void createVoucher(const ProgramVouchersModel& with, const WalletAccounts& andWallet,
                               PurchaseCompletion completion);
    /// Whether a purchase of the launch the caller works for is waiting for its answer.
    bool isPurchaseInFlight() const { return state().purchaseInFlight; }

private:
    struct RunState {
        std::optional<CustomerLoyaltyInfo> customerInfo;
        std::optional<double> loyaltyPoints;
        std::optional<double> loyaltyPointsMonetary;
        std::shared_ptr<PromoCodeParams> voucher;
        std::optional<double> discountAmount;
        bool purchaseInFlight = false;
    };
    /// The state of the current run (an earlier run's is dropped first).
    RunState& state() const;
    template <class T>
    static void fetch(const std::string& url, Completion<T> completion);

    mutable RunState state_;
    mutable std::uint64_t stateRun_ = 0;
};

} // namespace vorek
