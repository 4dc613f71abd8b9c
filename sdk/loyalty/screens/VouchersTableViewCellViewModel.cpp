/*
 * Turns one voucher record into the texts, colour and image of its history row. The raw status and
 * discount type pass through status() and discountType(), which lower-case the server's text and
 * match it to an enum; the display methods then branch on the result. With no voucher, or a
 * missing field, the methods fall back to fixed values instead of failing, so they can be called
 * on a placeholder row.
 */
#include "sdk/loyalty/screens/VouchersTableViewCellViewModel.hpp"

#include "sdk/core/Extensions.hpp"
#include "sdk/core/Localized.hpp"
#include "sdk/loyalty/screens/VouchersTableViewCell.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"

#include <cctype>

namespace vorek {
namespace {
std::string lowercased(std::string text) {
    // The cast to unsigned char is required: std::tolower is undefined for negative values other
    // than EOF, which a plain char holding a non-ASCII byte can be.
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
} // namespace

VouchersTableViewCellViewModel::VouchersTableViewCellViewModel(const HistoryItemProtocol* historyVouchersItem) {
    // The cast gives null for a null pointer as well as for another record type, and the member
    // then stays empty. A matching voucher is copied, so the caller's record need not outlive the
    // row.
    if (auto voucher = dynamic_cast<const Vouchers*>(historyVouchersItem)) this->historyVouchersItem = *voucher;
}

std::string VouchersTableViewCellViewModel::voucherId() const {
    // A missing voucher and a voucher without an id both read "0".
    return std::to_string(historyVouchersItem ? historyVouchersItem->couponId.value_or(0) : 0);
}

std::string VouchersTableViewCellViewModel::voucherCodeTitle() const { return Localized::getString("voucherCodeTitle"); }

std::string VouchersTableViewCellViewModel::voucherCodeValue() const {
    return historyVouchersItem ? historyVouchersItem->maskedCode.value_or("") : std::string();
}

std::shared_ptr<platform::Image> VouchersTableViewCellViewModel::statusImage() const {
    auto named = [](const std::string& name) {
        // An image that cannot be found is replaced by the empty image, the same result as for an
        // unknown status.
        auto image = ImageClass::getImage(name);
        return image ? image : platform::Image::empty();
    };
    auto state = status();
    if (!state) return platform::Image::empty();
    switch (*state) {
    case VoucherStatus::active: return named("available_voucher");
    case VoucherStatus::consumed: return named("consumed_voucher");
    case VoucherStatus::expired: return named("expired_voucher");
    }
    return platform::Image::empty();
}

platform::Color VouchersTableViewCellViewModel::statusColor() const {
    auto state = status();
    if (!state) return platform::Color::white();
    switch (*state) {
    case VoucherStatus::active: return platform::Color::rgb(249, 237, 233);
    case VoucherStatus::consumed: return platform::Color::rgb(244, 248, 235);
    case VoucherStatus::expired: return platform::Color::rgb(196, 198, 198);
    }
    return platform::Color::white();
}

std::optional<VoucherStatus> VouchersTableViewCellViewModel::status() const {
    // The nullopt here covers both a placeholder and a voucher without a status; callers cannot
    // tell these from an unrecognised text.
    if (!historyVouchersItem || !historyVouchersItem->status) return std::nullopt;
    // "ACTIVE" and "Active" both become "active" before the lookup, so the enum's raw values have
    // to be lower case to match.
    return fromRawValue<VoucherStatus>(lowercased(*historyVouchersItem->status));
}

std::string VouchersTableViewCellViewModel::statusString() const {
    auto state = status();
    if (!state) return "N/A";
    switch (*state) {
    // Only an active voucher shows a date: the translated label, a space, then the expiry day.
    case VoucherStatus::active: return Localized::getString("expiresOn") + " " + couponExpiryDateString();
    case VoucherStatus::consumed: return Localized::getString("Redeemed");
    case VoucherStatus::expired: return Localized::getString("Expired");
    }
    return "N/A";
}

std::string VouchersTableViewCellViewModel::couponExpiryDateString() const {
    auto expiry = historyVouchersItem ? historyVouchersItem->couponExpiry.value_or(0) : 0;
    return getDateStringFromUTC(static_cast<double>(expiry), "dd MM yyyy");
}

std::string VouchersTableViewCellViewModel::voucherValueTitle() const {
    return Localized::getString("voucherValueTitle");
}

std::optional<DiscountType> VouchersTableViewCellViewModel::discountType() const {
    if (!historyVouchersItem || !historyVouchersItem->discountType) return std::nullopt;
    return fromRawValue<DiscountType>(lowercased(*historyVouchersItem->discountType));
}

std::string VouchersTableViewCellViewModel::voucherValueValue() const {
    auto amount = decimalDescription(historyVouchersItem ? historyVouchersItem->discountAmount.value_or(0) : 0);
    // Comparing an empty optional with a value is false, so a missing or unknown discount type
    // takes the "EGP" branch. An amount of 10 reads "10.0%" for a percentage and "10.0 EGP"
    // otherwise.
    return discountType() == DiscountType::percentage ? amount + "%" : amount + " EGP";
}

std::string VouchersTableViewCellViewModel::createdOnTitle() const { return Localized::getString("createdOnTitle"); }

std::string VouchersTableViewCellViewModel::createdOnValue() const {
    auto created = historyVouchersItem ? historyVouchersItem->creationDate.value_or(0) : 0;
    return getDateStringFromUTC(static_cast<double>(created), "dd MM yyyy HH:mm a");
}

std::string VouchersTableViewCellViewModel::cellIdentifier() const {
    // The namespace qualifier is needed because this member function hides the free template of
    // the same name.
    return vorek::cellIdentifier<VouchersTableViewCell>();
}

std::string VouchersTableViewCellViewModel::rowDescription() const {
    // Checked first so that the fallback texts do not appear as if they described a voucher.
    if (!historyVouchersItem) return "placeholder";
    return "id=\"" + voucherId() + "\" status=\"" + statusString() + "\" value=\"" + voucherValueValue() +
           "\" created=\"" + createdOnValue() + "\"";
}

} // namespace vorek
