/*
 * Supplies the raw values, texts or integers, behind the enumerations of the header.
 * VOREK_RAW_TABLE defines a rawValue overload that looks a value up in a static table, and
 * VOREK_RAW_CODING defines the JSON functions that hand over to rawValueToJson and
 * rawValueFromJson. The tables hold no keys, so order alone ties an entry to its enumerator.
 */
#include "sdk/core/Constants.hpp"

#include "sdk/core/RawValueCoding.hpp"

namespace vorek {

// The index is the enumerator's integer value, which works because the enumerators count up from 0
// without gaps. A new enumerator needs its entry at the same position here; reordering just one of
// the two lists gives other cases the wrong value.
#define VOREK_RAW_TABLE(E, RawType, ...)                       \
    RawType rawValue(E value) {                                \
        static const RawType table[] = {__VA_ARGS__};          \
        return table[static_cast<int>(value)];                 \
    }
// Goes with the header's VOREK_RAW_ENUM_CODING. The JSON library finds both functions by
// argument-dependent lookup, so they must stay in the enumeration's own namespace.
#define VOREK_RAW_CODING(E)                                                              \
    void to_json(platform::Json& j, const E& value) { rawValueToJson(j, value); }      \
    void from_json(const platform::Json& j, E& value) { rawValueFromJson(j, value); }

// Position 1 is card and position 5 is selectedCard, so card is written "PayUsingCC" and
// selectedCard "CARD".
VOREK_RAW_TABLE(PaymentMethod, std::string, "PayAtVorek", "PayUsingCC", "MWALLET", "VALU", "Installment", "CARD",
                "Loyalty", "CashOnDelivery", "CashAccount")
VOREK_RAW_CODING(PaymentMethod)

VOREK_RAW_TABLE(WalletPaymentMethods, std::string, "scanQR", "sendNotification", "")
VOREK_RAW_CODING(WalletPaymentMethods)

VOREK_RAW_TABLE(MessageCode, std::string, "GetMerchantInfoRq", "GetGovLookupRq", "GetShippingFeesRq", "BillUploadRq")

VOREK_RAW_TABLE(RequestModelType, std::string, "BillRequestDataModel")
VOREK_RAW_CODING(RequestModelType)

// A placeholder merchant page: the 3-D Secure step ends when the web view is sent here.
VOREK_RAW_TABLE(PaymentURLs, std::string, "http://merchant.vorek.example/returnpage")
VOREK_RAW_CODING(PaymentURLs)

VOREK_RAW_TABLE(VorekSDKStatusCode, int, 200, 201, 202, 203, 204, 205)

VOREK_RAW_TABLE(VorekSDKStatusCodeMessages, std::string, "User Cancelled the Launch", "Requested Controller Not Found",
                "Paramter missing: Customer mobile", "Paramter missing: Customer Password",
                "Paramter missing: Merchant Code", "Paramter missing: Token",
                "Launch Refused: A Library Screen Is Already Open")

VOREK_RAW_TABLE(SDKMode, std::string, "AddCardViewController", "ChoosePaymentMethod", "AddressManager", "ListAddresses",
                "addAddress", "SavedCardsViewController", "CartDetailsViewController", "AddressShipping", "myPoints",
                "CreateVoucher", "selectAddress")

VOREK_RAW_TABLE(ControllerType, std::string, "addAddress", "editAddress", "shippingAddressAnonymous",
                "shippingAddressRegistered", "paymentMethods", "paymentWithAddress", "myPoints", "createVoucher")

VOREK_RAW_TABLE(ViewControllerType, std::string, "AddCard", "PayWithCard")

VOREK_RAW_TABLE(HistoryMode, std::string, "pointsHistory", "vouchersHistory")

VOREK_RAW_TABLE(AddCardErrorMessages, std::string, "invalidCardNumber", "invalidMonth", "invalidYear", "invalidCVV",
                "cvvMismatch")

VOREK_RAW_TABLE(VoucherStatus, std::string, "active", "consumed", "expired")

VOREK_RAW_TABLE(DiscountType, std::string, "percentage", "fixed")

} // namespace vorek
