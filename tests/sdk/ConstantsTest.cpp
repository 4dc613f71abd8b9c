/*
 * Pins the texts and numbers behind the library's enumerations, its fixed texts and URLs, and the
 * lookup of its framework bundle. The enumeration tests run rawValue and fromRawValue against each
 * other, then check that JSON coding carries the same raw value. A templated helper walks a table
 * in step with EnumCases, so adding, removing or reordering a case means editing its table too.
 * The bundle test is the one that changes shared state, because it unregisters a bundle for the
 * whole process.
 */
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/core/LibraryNames.hpp"

#include <gtest/gtest.h>

using namespace vorek;

namespace {
// The table lists the pairs in the order in which the enumeration declares its cases. RawValueType
// picks the raw type, so the same helper serves text enumerations and the numeric status codes.
template <class E>
void expectRawValues(const std::vector<std::pair<E, RawValueType<E>>>& table) {
    // The size check must come first and be fatal, since the loop indexes EnumCases with the
    // table's positions and a longer table would read past the end. A failure leaves just this
    // helper; the calling test goes on with its next table.
    ASSERT_EQ(table.size(), std::size(EnumCases<E>::all));
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Row i has to name case i, so two swapped rows fail even when both pairs are right.
        EXPECT_EQ(EnumCases<E>::all[i], table[i].first) << "declaration order at " << i;
        EXPECT_EQ(rawValue(table[i].first), table[i].second);
        // The way back also shows that raw values are unique within the enumeration: if two cases
        // shared a text, the lookup could return just one of them and the other row would fail.
        EXPECT_EQ(fromRawValue<E>(table[i].second), table[i].first);
    }
}
} // namespace

TEST(Constants, EveryRawValueOfEveryEnumeration) {
    // Raw texts can't be derived from the case names. For example, card is "PayUsingCC", while the
    // text "CARD" belongs to selectedCard.
    expectRawValues<PaymentMethod>({{PaymentMethod::payAtVorek, "PayAtVorek"},
                                    {PaymentMethod::card, "PayUsingCC"},
                                    {PaymentMethod::mWallet, "MWALLET"},
                                    {PaymentMethod::valu, "VALU"},
                                    {PaymentMethod::installment, "Installment"},
                                    {PaymentMethod::selectedCard, "CARD"},
                                    {PaymentMethod::loyalty, "Loyalty"},
                                    {PaymentMethod::cashOnDelivery, "CashOnDelivery"},
                                    {PaymentMethod::cashAccount, "CashAccount"}});
    // The empty text is a real raw value here, so an empty input selects none instead of failing
    // the lookup.
    expectRawValues<WalletPaymentMethods>({{WalletPaymentMethods::scanQR, "scanQR"},
                                           {WalletPaymentMethods::notification, "sendNotification"},
                                           {WalletPaymentMethods::none, ""}});
    expectRawValues<MessageCode>({{MessageCode::GetMerchantInfoRq, "GetMerchantInfoRq"},
                                  {MessageCode::GetGovLookupRq, "GetGovLookupRq"},
                                  {MessageCode::GetShippingFeesRq, "GetShippingFeesRq"},
                                  {MessageCode::BillUploadRq, "BillUploadRq"}});
    expectRawValues<RequestModelType>({{RequestModelType::BillRequestDataModel, "BillRequestDataModel"}});
    // These raw values are integers, running from 200 for success to 205 for launchRefused without
    // a gap.
    expectRawValues<VorekSDKStatusCode>({{VorekSDKStatusCode::success, 200},
                                         {VorekSDKStatusCode::userDidCancel, 201},
                                         {VorekSDKStatusCode::sdkNotIntitalized, 202},
                                         {VorekSDKStatusCode::paramterMissing, 203},
                                         {VorekSDKStatusCode::contollerNotFound, 204},
                                         {VorekSDKStatusCode::launchRefused, 205}});
    expectRawValues<VorekSDKStatusCodeMessages>(
        {{VorekSDKStatusCodeMessages::userDidCancel, "User Cancelled the Launch"},
         {VorekSDKStatusCodeMessages::controllerNotFound, "Requested Controller Not Found"},
         {VorekSDKStatusCodeMessages::customerMobileMissing, "Paramter missing: Customer mobile"},
         {VorekSDKStatusCodeMessages::customerPasswordMissing, "Paramter missing: Customer Password"},
         {VorekSDKStatusCodeMessages::merchantCodeMissing, "Paramter missing: Merchant Code"},
         {VorekSDKStatusCodeMessages::tokenMissing, "Paramter missing: Token"},
         {VorekSDKStatusCodeMessages::launchRefused, "Launch Refused: A Library Screen Is Already Open"}});
    // Capitalisation varies from case to case, as in "AddressManager" beside "addAddress", and
    // must be kept because lookups compare the text exactly.
    expectRawValues<SDKMode>({{SDKMode::addCard, "AddCardViewController"},
                              {SDKMode::choosePaymentMethod, "ChoosePaymentMethod"},
                              {SDKMode::addressManager, "AddressManager"},
                              {SDKMode::listAddresses, "ListAddresses"},
                              {SDKMode::addAddress, "addAddress"},
                              {SDKMode::savedCards, "SavedCardsViewController"},
                              {SDKMode::cartDetails, "CartDetailsViewController"},
                              {SDKMode::addressShipping, "AddressShipping"},
                              {SDKMode::myPoints, "myPoints"},
                              {SDKMode::createVoucher, "CreateVoucher"},
                              {SDKMode::selectAddress, "selectAddress"}});
    // Case names shared with SDKMode don't imply shared texts: createVoucher is "createVoucher"
    // here but "CreateVoucher" there. A raw value must therefore be looked up in the enumeration
    // it was written from.
    expectRawValues<ControllerType>({{ControllerType::addAddress, "addAddress"},
                                     {ControllerType::editAddress, "editAddress"},
                                     {ControllerType::shippingAddressAnonymous, "shippingAddressAnonymous"},
                                     {ControllerType::shippingAddressRegistered, "shippingAddressRegistered"},
                                     {ControllerType::paymentMethods, "paymentMethods"},
                                     {ControllerType::paymentWithAddress, "paymentWithAddress"},
                                     {ControllerType::myPoints, "myPoints"},
                                     {ControllerType::createVoucher, "createVoucher"}});
    expectRawValues<ViewControllerType>({{ViewControllerType::addCard, "AddCard"}, {ViewControllerType::payWithCard, "PayWithCard"}});
    expectRawValues<HistoryMode>({{HistoryMode::pointsHistory, "pointsHistory"}, {HistoryMode::vouchersHistory, "vouchersHistory"}});
    expectRawValues<AddCardErrorMessages>({{AddCardErrorMessages::invalidCardNumber, "invalidCardNumber"},
                                           {AddCardErrorMessages::invalidMonth, "invalidMonth"},
                                           {AddCardErrorMessages::invalidYear, "invalidYear"},
                                           {AddCardErrorMessages::invalidCVV, "invalidCVV"},
                                           {AddCardErrorMessages::cvvMismatch, "cvvMismatch"}});
    expectRawValues<VoucherStatus>({{VoucherStatus::active, "active"}, {VoucherStatus::consumed, "consumed"}, {VoucherStatus::expired, "expired"}});
    expectRawValues<DiscountType>({{DiscountType::percentage, "percentage"}, {DiscountType::fixed, "fixed"}});
}

// Lookup does no case folding and no trimming. "card" is the name of a case but not its raw text,
// "payusingcc" differs in capitals alone, and " PayUsingCC" has a leading space, so none of them
// matches.
TEST(Constants, RawValuesMatchExactly) {
    EXPECT_FALSE(fromRawValue<PaymentMethod>("card"));
    EXPECT_FALSE(fromRawValue<PaymentMethod>("payusingcc"));
    EXPECT_FALSE(fromRawValue<PaymentMethod>(" PayUsingCC"));
    // 207 lies just outside the declared range of 200 to 205, and an unknown number gives an empty
    // result, not a nearby or default status.
    EXPECT_FALSE(fromRawValue<VorekSDKStatusCode>(207));
    // Comparing with the case itself tells a match on the empty text apart from a failed lookup.
    EXPECT_EQ(fromRawValue<WalletPaymentMethods>(""), WalletPaymentMethods::none);
}

TEST(Constants, EncodableEnumerationsCodeAsTheirRawValue) {
    using platform::Json;
    EXPECT_EQ(platform::coding::decode<PaymentMethod>(Json("MWALLET")).value(), PaymentMethod::mWallet);
    // Decoding has no fallback case. A text with the wrong capitals, an empty text, a number and a
    // null are each reported as a failure, so a caller has to check the result before taking its
    // value.
    for (Json bad : {Json("mWallet"), Json(""), Json(3), Json(nullptr)})
        EXPECT_FALSE(platform::coding::decode<PaymentMethod>(bad).hasValue()) << bad.dump();
    // An enumeration encodes to a bare JSON string, with no object around it.
    EXPECT_EQ(platform::coding::encode(WalletPaymentMethods::notification).value(), Json("sendNotification"));
    EXPECT_EQ(platform::coding::encode(RequestModelType::BillRequestDataModel).value(), Json("BillRequestDataModel"));
}

TEST(Constants, FixedTextsAndUrls) {
    // The two language texts differ in form, one a capital code and the other a lower-case code
    // with a region, so neither can be built from the pattern of the other.
    EXPECT_EQ(AppLanguage::English, "EN");
    EXPECT_EQ(AppLanguage::Arabic, "ar-eg");
    EXPECT_EQ(Currency::egp, "EGP");
    EXPECT_EQ(StoryBoard::merchant, "Merchant");
    EXPECT_EQ(StoryBoard::createVoucher, "CreateVoucher");
    EXPECT_EQ(MerchantConstants::NO_SHIPPMENT, "No_Shippment");
    auto ret = rawValue(PaymentURLs::return3DURL);
    // With a start position of 0, rfind can match at the front alone, which makes this a prefix
    // test. The host between the prefix and the ending is left unchecked.
    EXPECT_EQ(ret.rfind("http://", 0), 0u);
    // "/returnpage" has 11 characters. A URL shorter than that would make the subtraction wrap
    // around and substr throw, so the count must follow any change to the ending.
    EXPECT_EQ(ret.substr(ret.size() - 11), "/returnpage");
    EXPECT_NE(GoogleAPIs::geoCode.find("https://"), std::string::npos);
    // The order of the placeholders is part of the contract: two floating-point numbers for
    // latitude and longitude, then the key. Arguments have to be supplied in that order when the
    // text is filled in.
    EXPECT_NE(GoogleAPIs::geoCode.find("maps/api/geocode/json?latlng=%f,%f&key=%@"), std::string::npos);
    EXPECT_NE(GoogleAPIs::autoComplete.find(
                  "maps/api/place/autocomplete/json?input==%@&location=%@&radius=500&sensor=true&language=en&key=%@"),
              std::string::npos);
}

TEST(Constants, FrameworkBundleIsLookedUpOnEveryRead) {
    // The bundle has to be registered before this test starts. Seeing it here first shows that the
    // null below comes from unregistering it and not from a bundle that was absent all along.
    ASSERT_NE(frameworkBundle(), nullptr);
    platform::Bundle::unregister(kFrameworkBundleIdentifier);
    // A pointer cached by the first read would still be non-null here. The test doesn't register
    // the bundle again, so code that runs later in the same process and needs it must do so
    // itself.
    EXPECT_EQ(frameworkBundle(), nullptr);
}
