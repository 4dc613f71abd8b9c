/*
 * Copies the shared state of a run into a plain snapshot and derives from it the fields and the
 * signature that charge bodies send. capture does the reading; the delivery, loyalty and signature
 * rules work on the snapshot they are given, so results taken from one snapshot agree with each
 * other. Amounts go through the same rounding for the body and for the signed text, because a
 * different figure in either would break the match between them. serverAddress stands apart and
 * reads the configuration at the time of the call.
 */
#include "sdk/charge_fields/ChargeRequestSupport.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "platform/crypto/Sha256.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/DecimalAmount.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/MinorUnit.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/charge_fields/PromoCodeParams.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/shipping/Courier.hpp"
#include "sdk/shipping/ShippingInfo.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace vorek {
namespace {

constexpr const char* kDeliveryServiceType = "DELIVERY";

// Encodes the value at once, so the snapshot holds the JSON of that moment rather than a link to
// the live model. A failed encoding becomes null, which then looks the same as an absent value.
template <class T>
std::shared_ptr<platform::Json> encoded(const T& value) {
    auto j = platform::coding::encode(value);
    return j ? std::make_shared<platform::Json>(std::move(*j)) : nullptr;
}

ChargeLoyaltyState loyaltyState() {
    const auto info = LoyaltyInfo::shared();
    ChargeLoyaltyState state;
    state.loyaltyPoints = info->loyaltyPoints();
    state.loyaltyPointsMonetary = info->loyaltyPointsMonetary();
    // Both accounts depend on a customer profile, while the voucher below is taken with or without
    // one.
    if (const auto profile = info->customerInfo()) {
        if (const auto account = profile->getLoyaltyAccount()) state.loyaltyAccount = encoded(*account);
        if (const auto account = profile->getCashAccount()) state.cashAccount = encoded(*account);
    }
    if (const auto voucher = info->voucher()) state.voucher = encoded(*voucher);
    return state;
}

ChargeShippingState shippingState() {
    ChargeShippingState state;
    if (const auto courier = ShippingInfo::shared()->selectedCourier()) {
        // Set apart from the option so that a chosen courier without delivery options (true and
        // null) differs from no courier at all (false and null).
        state.hasSelectedCourier = true;
        if (const auto option = courier->firstDeliveryOption()) state.firstDeliveryOption = encoded(*option);
    }
    return state;
}

} // namespace

ChargeRunState ChargeRunState::capture() {
    ChargeRunState run;
    const auto state = SDKInitializeModel::shared();
    if (const auto& merchant = state->merchant) {
        // The flag tells a missing merchant from one whose fields are all absent; in both cases
        // the optionals below stay empty.
        run.hasMerchant = true;
        run.merchantCode = merchant->merchantCode();
        run.merchantRefNum = merchant->merchantRefNum();
        run.secureKey = merchant->secureKey();
        run.branchCode = merchant->branchCode();
        run.serviceType = merchant->serviceType();
        if (merchant->paymentMethod()) run.paymentMethod = rawValue(*merchant->paymentMethod());
    }
    if (const auto& customer = state->customer) {
        run.hasCustomer = true;
        run.customerProfileId = customer->customerProfileId();
        run.customerName = customer->customerName();
        run.customerMobile = customer->customerMobile();
        run.customerEmail = customer->customerEmail();
        run.customerCif = customer->customerCif();
    }
    // The list is copied but its items are shared: lines added to the run later do not show up
    // here, while a change inside an existing item does. An absent list stays absent and does not
    // become an empty one.
    if (state->chargeItems) run.chargeItems.emplace(state->chargeItems->begin(), state->chargeItems->end());
    if (state->scheduledTime) run.scheduledTime = ChargeRequestSupport::scheduledTimeText(state->scheduledTime->timeIntervalSince1970);
    run.readySignature = state->signature;
    run.currency = VorekSDKConfigurationManager::shared()->currency;
    run.loyalty = loyaltyState();
    run.shipping = shippingState();
    return run;
}

std::string ChargeRequestSupport::selectedCardMethod() { return rawValue(PaymentMethod::selectedCard); }

std::string ChargeRequestSupport::cardChargeLanguage() { return "en-gb"; }

std::string ChargeRequestSupport::returnURL() { return rawValue(PaymentURLs::return3DURL); }

// Nothing is added between this address and a path, so any slash needed has to be in one of the
// two.
std::string ChargeRequestSupport::serverAddress() { return VorekSDKConfigurationManager::shared()->getServerAddress(); }

std::string ChargeRequestSupport::digest(const std::string& signatureText) {
    std::string hex = platform::sha256Hex(signatureText);
    // Only the letters a to f are shifted and digits stay as they are, so "9f0a" becomes "9F0A".
    // The comparison does not depend on the locale.
    for (char& c : hex)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return hex;
}

std::string ChargeRequestSupport::firstLineDescription(
    const std::optional<std::vector<std::shared_ptr<ChargeItemsParamsModel>>>& chargeItems) {
    // The checks run in this order because front() is undefined on an empty list, and the first
    // entry itself may be null.
    if (!chargeItems || chargeItems->empty() || !chargeItems->front()) return "";
    return chargeItems->front()->charge_description.value_or("");
}

std::string ChargeRequestSupport::amountText(double amount) {
    // The amount as the gateway reads the body's number: rounded on its decimal value, so that a
    // 2.675 is signed as the 2.68 it is charged (not as the 2.67 its double's binary value gives).
    // to_chars is locale-independent, unlike printf under a non-C locale.
    char buffer[64];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, roundedToMinorUnit(amount), std::chars_format::fixed, 2);
    // A number whose fixed notation does not fit in the 64 characters gives empty text instead of
    // a cut-off figure.
    if (ec != std::errc()) return "";
    // to_chars writes no terminator, so the end pointer it returns sets the length of the text.
    return std::string(buffer, end);
}

double ChargeRequestSupport::chargedAmount(double amount) {
    // Exactness is checked on the amount as passed in, before rounding, so a refused amount never
    // comes back as a plausible figure.
    if (!isExactInMinorUnit(amount)) return std::numeric_limits<double>::quiet_NaN();
    return roundedToMinorUnit(amount);
}

std::optional<std::string> ChargeRequestSupport::scheduledTimeText(double secondsSince1970) {
    // NaN and the infinities have no calendar date, so they are turned away before the formatter
    // sees them.
    if (!std::isfinite(secondsSince1970)) return std::nullopt;
    // The device's wall-clock time, as the checkout shows it; the POSIX locale keeps a gateway's
    // reading of it free of the device's digits and calendar.
    platform::DateFormatter formatter;
    formatter.locale = platform::Locale("en_US_POSIX");
    // The quoted T and Z are copied as letters and do not convert the time: on a device two hours
    // ahead of UTC, 0 seconds gives "1970-01-01T02:00:00.000Z".
    formatter.dateFormat = "yyyy-MM-dd'T'HH:mm:ss.SSS'Z'";
    auto text = formatter.string(platform::Date{secondsSince1970});
    if (text.empty()) return std::nullopt;
    return text;
}

std::shared_ptr<platform::Json> ChargeRequestSupport::deliveryOption(const ChargeRunState& run) {
    // An absent service type compares unequal to the constant, so it ends here like any other
    // type. The comparison is case-sensitive.
    if (run.serviceType != std::optional<std::string>(kDeliveryServiceType)) return nullptr;
    if (!run.shipping.hasSelectedCourier) return nullptr;
    return run.shipping.firstDeliveryOption;
}

ChargeRequestSupport::LoyaltyFields ChargeRequestSupport::loyaltyFields(const ChargeRunState& run) {
    LoyaltyFields fields;
    const double points = run.loyalty.loyaltyPoints.value_or(0);
    // Absent, negative and NaN points all fail this test and leave both the points and the account
    // unset. Points of 120.2 go out as 121.
    if (points > 0) {
        // The redeem-points row stores the whole points it showed; a figure set otherwise goes
        // out rounded up to whole points.
        fields.loyaltyPoints = LoyaltyInfo::wholePoints(points);
        fields.loyaltyAccount = run.loyalty.loyaltyAccount;
    }
    // Tested apart from the points, so the money value can be set while the points are not, and
    // the other way round.
    const double monetary = run.loyalty.loyaltyPointsMonetary.value_or(0);
    if (monetary > 0) fields.loyaltyPointsMonetary = monetary;
    return fields;
}

bool ChargeRequestSupport::hasReadySignature(const ChargeRunState& run) {
    return run.readySignature && !run.readySignature->empty();
}

// A ready signature is returned as it stands, without a change of case or a comparison with the
// text, and signatureText is then not used.
std::string ChargeRequestSupport::signature(const ChargeRunState& run, const std::string& signatureText) {
    if (hasReadySignature(run)) return *run.readySignature;
    return digest(signatureText);
}

} // namespace vorek
