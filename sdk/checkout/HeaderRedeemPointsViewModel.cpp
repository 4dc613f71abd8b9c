/*
 * Supplies the figures of the redeem-points header from a loyalty account copied when the section
 * is made. Later changes to the cached profile therefore show only in a newly built section, while
 * the currency is read from the configuration at each call. The money value arrives as text, and
 * leadingNumber extracts its number without regard to the device's locale.
 */
#include "sdk/checkout/HeaderRedeemPointsViewModel.hpp"

#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"

#include <cctype>
#include <charconv>

namespace vorek {
namespace {

/// The longest number at the start of `text` after white space; 0 when there is none.
double leadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    // The sign is taken by hand because std::from_chars rejects a leading plus. For " +12.50 EGP"
    // the space and the plus are skipped, 12.50 is read and the rest is ignored.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    double value = 0;
    auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value, std::chars_format::general);
    // A number too large or too small for a double also gives 0, not only a text without digits.
    if (ec != std::errc() || end == text.data() + i) return 0;
    return negative ? -value : value;
}

} // namespace

HeaderRedeemPointsViewModel::HeaderRedeemPointsViewModel(std::vector<std::shared_ptr<RowViewModel>> rowViewModels,
                                                         bool isEnable, float sectionHeight,
                                                         std::optional<SectionModel> sectionModel,
                                                         std::optional<SectionType> sectionType,
                                                         std::shared_ptr<ThemeStyle> themeStyle)
    : SectionViewModel(std::move(rowViewModels), isEnable, sectionHeight, std::move(sectionModel), sectionType,
                       std::move(themeStyle)) {
    // Without a cached profile the account stays unset, and the getters below handle that case.
    if (auto info = LoyaltyInfo::shared()->customerInfo()) loyaltyAccount = info->getLoyaltyAccount();
}

std::optional<double> HeaderRedeemPointsViewModel::points() const {
    return loyaltyAccount ? loyaltyAccount->balance.value_or(0.0) : 0.0;
}

std::optional<double> HeaderRedeemPointsViewModel::monetaryValue() const {
    // Keeps a missing value apart from a real 0: none means there is no account or text, while a
    // text without a number gives 0.
    if (!loyaltyAccount || !loyaltyAccount->monetaryValue) return std::nullopt;
    return leadingNumber(*loyaltyAccount->monetaryValue);
}

std::optional<std::string> HeaderRedeemPointsViewModel::currency() const {
    return VorekSDKConfigurationManager::shared()->currency;
}

} // namespace vorek
