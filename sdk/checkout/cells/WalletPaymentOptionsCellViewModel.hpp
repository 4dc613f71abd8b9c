#pragma once
// The mobile-wallet options: a notification to the wallet or a QR code.
#include "sdk/checkout/cells/RowText.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vorek {

class WalletPaymentOptionsCellViewModel : public RowViewModel {
public:
    WalletPaymentOptionsCellViewModel(std::optional<std::string> titleOptionA, std::optional<std::string> titleOptionB,
                                      WalletPaymentMethods selectedWalletPaymentMethod)
        : titleOptionA(std::move(titleOptionA)), titleOptionB(std::move(titleOptionB)),
          selectedWalletPaymentMethod(selectedWalletPaymentMethod) {}

    std::optional<std::string> titleOptionA;
    std::optional<std::string> titleOptionB;
    WalletPaymentMethods selectedWalletPaymentMethod;
    std::function<void(WalletPaymentMethods)> didSelectWalletPaymentType;

    std::string cellIdentifier() const override { return "WalletPaymentOptionsTableViewCell"; }
    std::string rowDescription() const override {
        return rowtext::quoted("a", titleOptionA) + " " + rowtext::quoted("b", titleOptionB) + " " +
               rowtext::quoted("selected", rawValue(selectedWalletPaymentMethod));
    }
};

} // namespace vorek
