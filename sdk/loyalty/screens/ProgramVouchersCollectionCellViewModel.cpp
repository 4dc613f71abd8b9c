/*
 * Derives a tile's texts from one voucher offer and passes the buy tap on with that offer. The
 * value and cost texts are put together from small getters, which read the offer's gift through
 * one helper and fall back to zero or empty when the gift or a field is missing. The type getters
 * decide which amount is shown, and the currency comes from the SDK configuration.
 */
#include "sdk/loyalty/screens/ProgramVouchersCollectionCellViewModel.hpp"

#include "sdk/core/Extensions.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/screens/ProgramVouchersCollectionViewCell.hpp"

namespace vorek {
namespace {
// Returns a pointer into the offer itself, null when the offer or its gift is missing. It is valid
// only while that offer stays in place, so the callers use it at once and do not store it.
const Gift* giftOf(const std::optional<ProgramVouchersModel>& offer) {
    return offer && offer->gift ? &*offer->gift : nullptr;
}
} // namespace

double ProgramVouchersCollectionCellViewModel::discountValue() const {
    auto gift = giftOf(programVouchersItem);
    return gift ? gift->discountValue.value_or(0) : 0;
}

std::int64_t ProgramVouchersCollectionCellViewModel::loyaltyPointCost() const {
    auto gift = giftOf(programVouchersItem);
    return gift ? gift->loyaltyPointCost.value_or(0) : 0;
}

std::string ProgramVouchersCollectionCellViewModel::attributedString() const {
    return Localized::getString("create_voucher_btn");
}

std::string ProgramVouchersCollectionCellViewModel::pointsTitle() const { return Localized::getString("Points"); }

std::string ProgramVouchersCollectionCellViewModel::forPointsTitle() const { return Localized::getString("forPoints"); }

std::string ProgramVouchersCollectionCellViewModel::cellIdentifier() const {
    return vorek::cellIdentifier<ProgramVouchersCollectionViewCell>();
}

std::string ProgramVouchersCollectionCellViewModel::currency() const {
    return VorekSDKConfigurationManager::shared()->currency.value_or(Currency::egp);
}

double ProgramVouchersCollectionCellViewModel::cashAmount() const {
    auto gift = giftOf(programVouchersItem);
    return gift ? gift->cashAmount.value_or(0) : 0;
}

void ProgramVouchersCollectionCellViewModel::createVoucherTapped() {
    if (!programVouchersItem) return;
    // Calls a copy of the callback, so a handler that replaces didClickCreateVoucher while it runs
    // does not destroy the function being executed.
    if (auto callback = didClickCreateVoucher) callback(*programVouchersItem);
}

std::string ProgramVouchersCollectionCellViewModel::discountType() const {
    auto gift = giftOf(programVouchersItem);
    return gift ? gift->discountType.value_or("") : std::string();
}

std::optional<std::string> ProgramVouchersCollectionCellViewModel::giftType() const {
    auto gift = giftOf(programVouchersItem);
    return gift ? gift->giftType : std::nullopt;
}

std::string ProgramVouchersCollectionCellViewModel::discountAmountLabelText() const {
    // The type stays optional here: a missing one equals neither literal and ends at the empty
    // text, as does an unknown type.
    auto type = giftType();
    if (type == "PURCHASE_VOUCHER") return decimalDescription(cashAmount()) + " " + currency();
    if (type == "DISCOUNT") {
        // Only a percentage reads discountValue: 10 gives "10.0% OFF", with no currency.
        if (discountType() == "PERCENTAGE") return decimalDescription(discountValue()) + "% OFF";
        // Any other discount type, a missing one included, counts as a fixed sum and shows the
        // cash amount: 50 with EGP configured gives "50.0 EGP".
        return decimalDescription(cashAmount()) + " " + currency();
    }
    return {};
}

std::string ProgramVouchersCollectionCellViewModel::pointsText() const {
    // The cost is an integer, so it prints without decimals: 500 stays "500", while the amounts
    // above go through decimalDescription().
    return forPointsTitle() + " " + std::to_string(loyaltyPointCost()) + " " + pointsTitle();
}

std::string ProgramVouchersCollectionCellViewModel::rowDescription() const {
    return "value=\"" + discountAmountLabelText() + "\" cost=\"" + pointsText() + "\"";
}

} // namespace vorek
