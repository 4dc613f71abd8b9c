#pragma once
// The library's fixed vocabulary: its resource bundle, the codes sent to the gateway, the status
// codes and texts given to the host, fixed URLs, and screen modes. The names only the library
// itself uses (storyboards, map web services) are in sdk/core/LibraryNames.hpp.
#include "platform/foundation/Json.hpp"
#include "sdk/core/RawValue.hpp"

#include <memory>
#include <string>

namespace vorek {

/// The identifier of the library's resource bundle.
inline const std::string kFrameworkBundleIdentifier = "com.app.VorekFramework";

struct AppLanguage {
    static inline const std::string English = "EN";
    static inline const std::string Arabic = "ar-eg";
};

struct Currency {
    static inline const std::string egp = "EGP";
};

// Declares an enumeration's raw-value function and its case list.
#define VOREK_RAW_ENUM(E, RawType, ...)                      \
    RawType rawValue(E value);                               \
    template <>                                              \
    struct EnumCases<E> {                                    \
        static constexpr E all[] = {__VA_ARGS__};            \
    };
// Adds JSON coding as the raw value.
#define VOREK_RAW_ENUM_CODING(E)                              \
    void to_json(platform::Json& j, const E& value);          \
    void from_json(const platform::Json& j, E& value);

/// The gateway's payment-method codes.
enum class PaymentMethod { payAtVorek, card, mWallet, valu, installment, selectedCard, loyalty, cashOnDelivery, cashAccount };
VOREK_RAW_ENUM(PaymentMethod, std::string, PaymentMethod::payAtVorek, PaymentMethod::card, PaymentMethod::mWallet,
               PaymentMethod::valu, PaymentMethod::installment, PaymentMethod::selectedCard, PaymentMethod::loyalty,
               PaymentMethod::cashOnDelivery, PaymentMethod::cashAccount)
VOREK_RAW_ENUM_CODING(PaymentMethod)

/// How a mobile-wallet payment is completed.
enum class WalletPaymentMethods { scanQR, notification, none };
VOREK_RAW_ENUM(WalletPaymentMethods, std::string, WalletPaymentMethods::scanQR, WalletPaymentMethods::notification,
               WalletPaymentMethods::none)
VOREK_RAW_ENUM_CODING(WalletPaymentMethods)

/// Message codes of the message-style request envelopes.
enum class MessageCode { GetMerchantInfoRq, GetGovLookupRq, GetShippingFeesRq, BillUploadRq };
VOREK_RAW_ENUM(MessageCode, std::string, MessageCode::GetMerchantInfoRq, MessageCode::GetGovLookupRq,
               MessageCode::GetShippingFeesRq, MessageCode::BillUploadRq)

enum class RequestModelType { BillRequestDataModel };
VOREK_RAW_ENUM(RequestModelType, std::string, RequestModelType::BillRequestDataModel)
VOREK_RAW_ENUM_CODING(RequestModelType)

/// The return URL of card charges, which the 3-D Secure web view watches for.
enum class PaymentURLs { return3DURL };
VOREK_RAW_ENUM(PaymentURLs, std::string, PaymentURLs::return3DURL)
VOREK_RAW_ENUM_CODING(PaymentURLs)

/// Status codes given to the host. `launchRefused`: a launch made while a screen of an earlier one
/// still shows changes nothing.
enum class VorekSDKStatusCode {
    success,
    userDidCancel,
    sdkNotIntitalized,
    paramterMissing,
    contollerNotFound,
    launchRefused
};
VOREK_RAW_ENUM(VorekSDKStatusCode, int, VorekSDKStatusCode::success, VorekSDKStatusCode::userDidCancel,
               VorekSDKStatusCode::sdkNotIntitalized, VorekSDKStatusCode::paramterMissing,
               VorekSDKStatusCode::contollerNotFound, VorekSDKStatusCode::launchRefused)

/// The English texts that go with the status codes. The last is also a key of the string table:
/// the host gets it in the customer's language.
enum class VorekSDKStatusCodeMessages {
    userDidCancel,
    controllerNotFound,
    customerMobileMissing,
    customerPasswordMissing,
    merchantCodeMissing,
    tokenMissing,
    launchRefused
};
VOREK_RAW_ENUM(VorekSDKStatusCodeMessages, std::string, VorekSDKStatusCodeMessages::userDidCancel,
               VorekSDKStatusCodeMessages::controllerNotFound, VorekSDKStatusCodeMessages::customerMobileMissing,
               VorekSDKStatusCodeMessages::customerPasswordMissing, VorekSDKStatusCodeMessages::merchantCodeMissing,
               VorekSDKStatusCodeMessages::tokenMissing, VorekSDKStatusCodeMessages::launchRefused)

/// The screen the mode launcher opens.
enum class SDKMode {
    addCard,
    choosePaymentMethod,
    addressManager,
    listAddresses,
    addAddress,
    savedCards,
    cartDetails,
    addressShipping,
    myPoints,
    createVoucher,
    selectAddress
};
VOREK_RAW_ENUM(SDKMode, std::string, SDKMode::addCard, SDKMode::choosePaymentMethod, SDKMode::addressManager,
               SDKMode::listAddresses, SDKMode::addAddress, SDKMode::savedCards, SDKMode::cartDetails,
               SDKMode::addressShipping, SDKMode::myPoints, SDKMode::createVoucher, SDKMode::selectAddress)

/// The mode of the address form, the checkout and the voucher screen.
enum class ControllerType {
    addAddress,
    editAddress,
    shippingAddressAnonymous,
    shippingAddressRegistered,
    paymentMethods,
    paymentWithAddress,
    myPoints,
    createVoucher
};
VOREK_RAW_ENUM(ControllerType, std::string, ControllerType::addAddress, ControllerType::editAddress,
               ControllerType::shippingAddressAnonymous, ControllerType::shippingAddressRegistered,
               ControllerType::paymentMethods, ControllerType::paymentWithAddress, ControllerType::myPoints,
               ControllerType::createVoucher)

/// The mode of the add-card screen.
enum class ViewControllerType { addCard, payWithCard };
VOREK_RAW_ENUM(ViewControllerType, std::string, ViewControllerType::addCard, ViewControllerType::payWithCard)

/// The tab of the loyalty history list.
enum class HistoryMode { pointsHistory, vouchersHistory };
VOREK_RAW_ENUM(HistoryMode, std::string, HistoryMode::pointsHistory, HistoryMode::vouchersHistory)

/// Card-entry validation failures.
enum class AddCardErrorMessages { invalidCardNumber, invalidMonth, invalidYear, invalidCVV, cvvMismatch };
VOREK_RAW_ENUM(AddCardErrorMessages, std::string, AddCardErrorMessages::invalidCardNumber,
               AddCardErrorMessages::invalidMonth, AddCardErrorMessages::invalidYear, AddCardErrorMessages::invalidCVV,
               AddCardErrorMessages::cvvMismatch)

enum class VoucherStatus { active, consumed, expired };
VOREK_RAW_ENUM(VoucherStatus, std::string, VoucherStatus::active, VoucherStatus::consumed, VoucherStatus::expired)

enum class DiscountType { percentage, fixed };
VOREK_RAW_ENUM(DiscountType, std::string, DiscountType::percentage, DiscountType::fixed)

#undef VOREK_RAW_ENUM
#undef VOREK_RAW_ENUM_CODING

} // namespace vorek
