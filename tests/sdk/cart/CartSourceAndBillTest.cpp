// The cart data sources and the bill-upload envelope.
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "sdk/cart/BillUploadRequestParams.hpp"
#include "sdk/cart/CartDetailsAPI.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/shipping/ShippingInfo.hpp"

#include <gtest/gtest.h>

using namespace vorek;
using platform::Json;

namespace {
// What a cart source handed to its callback. The count tells an answer that has not come yet from
// one that came with neither lines nor an error, and it exposes a second call.
struct Answer {
    int calls = 0;
    std::optional<std::vector<CartItems>> lines;
    std::shared_ptr<VorekError> error;
};

// Makes a bill line with a fixed id; price and quantity may be absent so the tests can show what
// the total does without them.
BillItems item(std::optional<double> price, std::optional<std::int64_t> quantity) {
    BillItems i;
    i.itemId = "i";
    i.price = price;
    i.quantity = quantity;
    return i;
}

// Makes a courier with one delivery option for each fee, in the given order. A nullopt fee still
// makes an option, just without a fee, whereas an empty list gives a courier with no options.
std::shared_ptr<Courier> courierWithFees(std::vector<std::optional<double>> fees) {
    std::vector<std::shared_ptr<DeliveryDataModel>> options;
    for (auto fee : fees) {
        auto option = std::make_shared<DeliveryDataModel>();
        option->shippingFees = fee;
        options.push_back(option);
    }
    return std::make_shared<Courier>("C", "Courier", options);
}
} // namespace

TEST(CartSources, MockSourceAnswersFromTheBundleResourceBeforeReturning) {
    Answer answer;
    MockCartDetailsAPIViewModel().getCartItems([&](auto lines, auto error) {
        ++answer.calls;
        answer.lines = lines;
        answer.error = error;
    });
    // No queue is drained before this check, so the mock source must have called back inside
    // getCartItems.
    ASSERT_EQ(answer.calls, 1);
    ASSERT_EQ(answer.error, nullptr);
    ASSERT_TRUE(answer.lines.has_value());
    ASSERT_EQ(answer.lines->size(), 4u);
    EXPECT_EQ(answer.lines->at(0).productTitle, "Butter croissant");
    EXPECT_EQ(answer.lines->at(1).price, 65.5);
    EXPECT_EQ(answer.lines->at(3).price, 2.675);
}

TEST(CartSources, OrdinarySourceAnswersOnceWithAnEmptyCart) {
    Answer answer;
    CartDetailsAPIViewModel().getCartItems([&](auto lines, auto error) {
        ++answer.calls;
        answer.lines = lines;
        answer.error = error;
    });
    // This source answers through the main queue, so nothing has arrived until the queue is
    // drained. The drain must also happen inside the test, because the callback holds a reference
    // to the local answer.
    EXPECT_EQ(answer.calls, 0);
    platform::MainQueue::shared().drain();
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.lines && answer.lines->empty());
    EXPECT_EQ(answer.error, nullptr);
}

TEST(BillUploadEnvelope, TotalAddsTheFirstOptionFeeOfTheSelectedCourier) {
    auto shipping = ShippingInfo::shared();
    // A missing quantity counts as one: 10.0 * 3 + 2.5 * 1 = 32.5.
    EXPECT_DOUBLE_EQ(BillUploadRequestParams::getTotalAmount(std::vector{item(10.0, 3), item(2.5, std::nullopt)}), 32.5);
    // A missing price counts as zero whatever the quantity, and a negative price is not clamped: 0
    // * 5 + -1.0 * 2 = -2.
    EXPECT_DOUBLE_EQ(BillUploadRequestParams::getTotalAmount(std::vector{item(std::nullopt, 5), item(-1.0, 2)}), -2);

    shipping->setSelectedCourier(courierWithFees({15.0, 99.0}));
    // The fee is added even to an empty bill, and the second option's 99.0 plays no part.
    EXPECT_DOUBLE_EQ(BillUploadRequestParams::getTotalAmount(std::vector<BillItems>{}), 15);
    // When the first option has no fee, the total adds zero and does not move on to the next
    // option. An absent item list adds zero as well.
    shipping->setSelectedCourier(courierWithFees({std::nullopt, 99.0}));
    EXPECT_DOUBLE_EQ(BillUploadRequestParams::getTotalAmount(std::nullopt), 0);
    // A courier without options must not be indexed; the total is then the items alone.
    shipping->setSelectedCourier(courierWithFees({}));
    EXPECT_DOUBLE_EQ(BillUploadRequestParams::getTotalAmount(std::vector{item(1.0, 1)}), 1);
}

TEST(BillUploadEnvelope, ANewLaunchDoesNotBillTheEarlierRunsCourier) {
    auto shipping = ShippingInfo::shared();
    shipping->setSelectedCourier(courierWithFees({15.0}));
    EXPECT_DOUBLE_EQ(BillUploadRequestParams::getTotalAmount(std::vector{item(10.0, 1)}), 25);

    // Starting a launch drops the courier chosen earlier, so the bill falls from 10 + 15 = 25 to
    // 10.
    SDKInitializeModel::shared()->initializeLaunchSDK(nullptr, false);
    EXPECT_EQ(shipping->selectedCourier(), nullptr);
    EXPECT_DOUBLE_EQ(BillUploadRequestParams::getTotalAmount(std::vector{item(10.0, 1)}), 10);

    // The pointer taken before the launch still reaches the object the total reads: the new fee
    // gives 10 + 7 = 17.
    shipping->setSelectedCourier(courierWithFees({7.0}));
    EXPECT_DOUBLE_EQ(BillUploadRequestParams::getTotalAmount(std::vector{item(10.0, 1)}), 17);
}

TEST(BillUploadEnvelope, EightKeysFromTheRunAndTheConfiguration) {
    SDKInitializeModel::shared()->merchant = std::make_shared<LaunchMerchantModel>("M-1", "REF-77", "secret");
    VorekSDKConfigurationManager::shared()->currency = "EGP";
    VorekSDKConfigurationManager::shared()->appLanguage = "ar-eg";
    BillUploadRequestParams envelope(MessageCode::BillUploadRq, RequestModelType::BillRequestDataModel,
                                     std::vector{item(100.0, 1)});
    // Whole objects are compared, so an extra, missing or renamed key fails. The merchant code M-1
    // fills both senderCode and accountNumber, and a line without an original price sends 0.0.
    EXPECT_EQ(platform::coding::encode(envelope).value(), Json::parse(R"({
        "billData":{"billItems":[{"itemId":"i","quantity":1,"price":100.0,"originalPrice":0.0}],
                    "currencyCode":"EGP","merchantRefNum":"M-1","totalAmount":100.0},
        "customerData":{"email":"","mobileNumber":""},"language":"ar-eg","merchant":{"accountNumber":"M-1"},
        "messagCode":"BillUploadRq","recieverCode":"VOREK","senderCode":"M-1","type":"BillRequestDataModel"})"));

    // Without a merchant its keys stay in the body as empty strings, without a currency the
    // currencyCode key disappears, and without an app language the body says EN.
    SDKInitializeModel::shared()->merchant = nullptr;
    VorekSDKConfigurationManager::shared()->currency.reset();
    VorekSDKConfigurationManager::shared()->appLanguage.reset();
    auto bare = platform::coding::encode(BillUploadRequestParams(MessageCode::BillUploadRq,
                                                                 RequestModelType::BillRequestDataModel,
                                                                 std::vector<BillItems>{}))
                    .value();
    EXPECT_EQ(bare["billData"], Json::parse(R"({"billItems":[],"merchantRefNum":"","totalAmount":0.0})"));
    EXPECT_EQ(bare["senderCode"], "");
    EXPECT_EQ(bare["language"], "EN");
}
