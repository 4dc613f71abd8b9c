// The library as a host sees it: this binary links the installed library, which exports the host's
// API alone, not the developer copy the other tests use. Every record a callback hands over (and
// every record it holds) can be copied and survives a JSON round trip; the launcher's own types
// and helpers are there.
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/VorekVersion.hpp"
#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/charge_requests/PromoCodeResponseModel.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/core/ColorHex.hpp"
#include "sdk/core/VorekLaunchModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/launch/FrameworkHelper.hpp"
#include "sdk/merchant/Merchant.hpp"
#include "sdk/merchant/PaymentChargeResponse.hpp"
#include "sdk/merchant/PaymentMethods.hpp"

#include <any>
#include <gtest/gtest.h>

using platform::Json;
using namespace vorek;

namespace {

// Decodes `sample` as a host does, copies the record, encodes the copy and decodes that again:
// the two encodings agree, and every key of the sample is kept.
template <class Record> void expectRoundTrip(const char* name, const Json& sample) {
    SCOPED_TRACE(name);
    auto decoded = platform::coding::decode<Record>(sample);
    ASSERT_TRUE(decoded) << decoded.error().message;
    Record copy = *decoded;
    auto once = platform::coding::encode(copy);
    ASSERT_TRUE(once);
    auto again = platform::coding::decode<Record>(*once);
    ASSERT_TRUE(again) << again.error().message;
    auto twice = platform::coding::encode(*again);
    ASSERT_TRUE(twice);
    EXPECT_EQ(*once, *twice);
    for (const auto& [key, value] : sample.items()) EXPECT_TRUE(once->contains(key)) << key;
}

} // namespace

TEST(PublicApiTest, RecordsTheCallbacksCarryCopyAndRoundTrip) {
    expectRoundTrip<PaymentChargeResponse>(
        "PaymentChargeResponse", Json::parse(R"({"statusCode":200,"referenceNumber":"7000001","merchantRefNumber":"order-1",
            "orderAmount":150.5,"paymentAmount":150.5,"nextAction":{"redirectUrl":"https://acs.example/auth","type":"THREE_D_SECURE"}})"));
    expectRoundTrip<NextActionModel>("NextActionModel", Json::parse(R"({"redirectUrl":"https://acs.example/auth"})"));
    expectRoundTrip<SavedCard>("SavedCard", Json::parse(R"({"token":"ctok-1","cardNumber":"411111******1111","brand":"VISA"})"));
    expectRoundTrip<PromoCodeResponseModel>("PromoCodeResponseModel", Json::parse(R"({"discountAmount":10,"matchedItems":[{"itemSKU":"sku-1"}]})"));
    expectRoundTrip<AddressList>("AddressList", Json::parse(R"({"id":12,"address":"12 Nile St","city":{"id":3,"code":"CAI"}})"));
    expectRoundTrip<KeyDetails>("KeyDetails", Json::parse(R"({"id":3,"code":"CAI"})"));
    expectRoundTrip<Merchant>("Merchant", Json::parse(R"({"statusCode":200,
        "paymentMethods":[{"code":"CARD","enable":true}],"merchant":{"name":"Aswan Furniture"}})"));
    expectRoundTrip<PaymentMethods>("PaymentMethods", Json::parse(R"({"code":"CARD","enable":true})"));
    expectRoundTrip<VorekLaunchModel>("VorekLaunchModel", Json::parse(R"({"customer":{"name":"Mona Adel"},
        "merchant":{"merchantCode":"m-1","merchantRefNum":"order-1"},"skipReceipt":false,"skipCustomerInput":true})"));
}

TEST(PublicApiTest, AResultReachesTheHostAsItsOwnType) {
    auto response = std::make_shared<PaymentChargeResponse>();
    std::any carried = response;
    ASSERT_NE(std::any_cast<std::shared_ptr<PaymentChargeResponse>>(&carried), nullptr);
    EXPECT_EQ(std::any_cast<std::shared_ptr<PaymentChargeResponse>>(carried), response);

    auto error = VorekError::make(102, std::string("Response could not be parsed"), std::nullopt);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorCode(), 102);
    std::shared_ptr<VorekError> copy = std::make_shared<VorekError>(*error);
    EXPECT_EQ(copy->message(), error->message());
}

TEST(PublicApiTest, TheLauncherAndItsSettingsAreThere) {
    EXPECT_TRUE(FrameworkHelper::shared());
    auto configuration = VorekSDKConfigurationManager::shared();
    ASSERT_TRUE(configuration);
    configuration->serverAddress = "http://127.0.0.1:1/";
    EXPECT_EQ(VorekSDKConfigurationManager::shared()->serverAddress, std::optional<std::string>("http://127.0.0.1:1/"));
    EXPECT_EQ(rawValue(SDKMode::addCard), rawValue(EnumCases<SDKMode>::all[0]));
    EXPECT_FALSE(frameworkVersion().empty());
    EXPECT_EQ(colorFromHexString("#FF0000"), colorFromHexString("ff0000"));
}
