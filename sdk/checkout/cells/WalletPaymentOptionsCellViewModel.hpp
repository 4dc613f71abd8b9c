#pragma once
// The two ways a wallet payment can go, offered as a pair of radio buttons: a payment request sent
// to the customer's wallet (first) or a QR code (second). The pick goes back to the checkout,
// whose next row model carries it.
#include "sdk/core/Constants.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vorek {

class WalletPaymentOptionsCellViewModel : public RowViewModel {
public:
    WalletPaymentOptionsCellViewModel(std::optional<std::string> titleOptionA, std::optional<std::string> titleOptionB,
                                      std::optional<WalletPaymentMethods> selectedWalletPaymentMethod);

    /// The first button's title (the notification).
    std::optional<std::string> titleOptionA;
    /// The second button's title (the QR code).
    std::optional<std::string> titleOptionB;
    std::optional<WalletPaymentMethods> selectedWalletPaymentMethod;
    std::function<void(WalletPaymentMethods)> didSelectWalletPaymentType;

    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
    /// 0 for the notification, 1 for the QR code, -1 while neither is picked.
    virtual int selectedIndex() const;
};

} // namespace vorek
