// The courier-search body and the shipping-fee envelope, built from the run state.
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/shipping/FindCourierParams.hpp"
#include "sdk/shipping/ShippingFeeRequestParamsModel.hpp"
#include "tests/sdk/shipping/ShippingTestSupport.hpp"

#include <gtest/gtest.h>

using namespace vorek;
using platform::Json;

namespace {
// Builds a bill line with a fixed item id. An empty add-on list leaves the field unset, and a
// missing original price stays absent, which matters because a present one replaces the price in
// the order amount.
std::shared_ptr<ChargeItemsParamsModel> line(double price, long long quantity, std::optional<double> original = {},
                                             std::vector<std::shared_ptr<ChargeItemsParamsModel>> addons = {}) {
    auto item = std::make_shared<ChargeItemsParamsModel>("item", std::nullopt, price, quantity);
    item->originalPrice = original;
    if (!addons.empty()) item->addons = addons;
    return item;
}

std::shared_ptr<AddressList> addressIn(std::optional<std::string> governorateCode) {
    auto address = std::make_shared<AddressList>();
    // Only the governorate is filled in; passing nullopt gives an address whose governorate has no
    // code.
    address->governorate = KeyDetails{1, governorateCode, "Cairo", "القاهرة"};
    return address;
}

// A null address is valid input. The rest of the body is taken from the shared run, so the tests
// set that up first.
Json findBody(const std::shared_ptr<AddressList>& address) {
    return platform::coding::encode(FindCourierParams(address)).value();
}
} // namespace

TEST(FindCourierBody, OrderAmountRules) {
    struct Case {
        const char* name;
        ChargeItems items;
        double expected;
    };
    // A line counts only if its price is above 0. Its unit amount is then the original price if
    // there is one, otherwise the price, times the quantity. Add-ons are summed by the same rule
    // at each depth, even under a line that does not count, and the parent's quantity is not
    // applied to them: 10 x 2 plus 4 x 1 is 24, not 28. The line priced 0 ignores its original
    // price of 50 and adds just 5 x 2 = 10.
    const Case cases[] = {
        {"price times quantity", {line(10, 3)}, 30},
        {"original price is the unit amount", {line(10, 3, 8)}, 24},
        {"priced at 0 adds only its add-ons", {line(0, 1, 50, {line(5, 2)})}, 10},
        {"add-ons not multiplied by the parent", {line(10, 2, {}, {line(4, 1)})}, 24},
        {"negative price adds nothing", {line(-3, 2, {}, {line(1, 1)})}, 1},
        {"negative quantity lowers the total", {line(10, 2), line(5, -1)}, 15},
        {"add-ons to any depth", {line(1, 1, {}, {line(2, 1, {}, {line(3, 1)})})}, 6},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(FindCourierParams::getOrderAmount(c.items), c.expected) << c.name;
    // No item list at all gives 0, as if nothing were ordered.
    EXPECT_EQ(FindCourierParams::getOrderAmount(std::nullopt), 0);
}

TEST(FindCourierBody, FullDeliverySearchHasAllSevenKeys) {
    auto run = SDKInitializeModel::shared();
    run->merchant = shiptest::merchant("M-1", "DELIVERY", "BR-9");
    run->chargeItems = ChargeItems{line(10, 3)};
    shiptest::setLanguage("AR_EG");
    auto body = findBody(addressIn("CAI"));
    EXPECT_EQ(body["merchantAccountNumber"], "M-1");
    EXPECT_EQ(body["language"], "AR_EG");
    EXPECT_EQ(body["billItems"], Json::parse(R"([{"itemId":"item","price":10.0,"quantity":3}])"));
    EXPECT_EQ(body["governorateCode"], "CAI");
    EXPECT_EQ(body["branchCode"], "BR-9");
    EXPECT_EQ(body["serviceTypeCode"], "DELIVERY");
    EXPECT_EQ(body["orderAmount"], 30.0);
    // Guards against extra keys, which the checks by key above would not notice.
    EXPECT_EQ(body.size(), 7u);
}

TEST(FindCourierBody, GovernorateOnlyForDeliveryToAnAddressWithACode) {
    auto run = SDKInitializeModel::shared();
    // The service type must be exactly DELIVERY; lower-case text and a missing type both leave the
    // governorate out, even though the address has a code.
    for (std::optional<std::string> type : {std::optional<std::string>("PICKUP"), std::optional<std::string>("DINING_IN"),
                                            std::optional<std::string>("delivery"), std::optional<std::string>()}) {
        run->merchant = shiptest::merchant("M-1", type);
        EXPECT_FALSE(findBody(addressIn("CAI")).contains("governorateCode")) << type.value_or("<none>");
    }
    run->merchant = shiptest::merchant("M-1", "DELIVERY");
    // Even for a delivery, an address without a governorate code, or without a governorate, leaves
    // the key out instead of sending an empty one.
    EXPECT_FALSE(findBody(addressIn(std::nullopt)).contains("governorateCode"));
    EXPECT_FALSE(findBody(std::make_shared<AddressList>()).contains("governorateCode"));
    EXPECT_FALSE(findBody(nullptr).contains("governorateCode"));  // a pick-up search
}

TEST(FindCourierBody, EmptyRunAndLanguageCodes) {
    // Expects the shared run to hold no merchant, items or language yet, so it has to come before
    // the assignments below. The account number and order amount are written even then.
    auto body = findBody(nullptr);
    EXPECT_EQ(body, Json::parse(R"({"merchantAccountNumber":"","orderAmount":0.0})"));
    SDKInitializeModel::shared()->chargeItems = ChargeItems{};
    // An empty item list is sent as [], whereas with no list the key is missing, as in the body
    // above.
    EXPECT_EQ(findBody(nullptr)["billItems"], Json::array());

    struct Case {
        std::optional<std::string> language;
        bool arabic;
    };
    // The match is on particular codes, not on a prefix or without regard to case: "ar-eg" counts
    // as Arabic but plain "ar" does not.
    for (const auto& c : {Case{"AR", true}, Case{"AR_EG", true}, Case{"ar-eg", true}, Case{"EN", false},
                          Case{std::nullopt, false}, Case{"ar", false}}) {
        shiptest::setLanguage(c.language);
        EXPECT_EQ(findBody(nullptr).contains("language"), c.arabic) << c.language.value_or("<none>");
    }
}

TEST(ShippingFeeEnvelope, SnapshotOfTheRun) {
    auto run = SDKInitializeModel::shared();
    run->merchant = shiptest::merchant("M-1");
    run->customer = std::make_shared<LaunchCustomerModel>("Mona", "mona@example.com", std::nullopt);
    // Add-ons are nested two levels deep here, and the line has an original price of 12, so the
    // expected body shows what the envelope leaves out.
    auto withAddons = line(10, 2, 12, {line(3, 1, {}, {line(1, 1)}), line(4, 2)});
    withAddons->charge_description = "Tea";
    withAddons->imageUrl = "https://img/tea.png";
    withAddons->width = 4;
    run->chargeItems = ChargeItems{withAddons, line(5, 1)};
    shiptest::setLanguage("ar-eg");

    ShippingFeeRequestParamsModel envelope(MessageCode::GetShippingFeesRq, RequestModelType::BillRequestDataModel);
    // Only one level of add-ons is written: the add-on inside the first add-on disappears. A
    // top-level line without add-ons gets an empty array, while an add-on gets no addons key.
    // originalPrice is 0.0 even for the line with 12, and the width is not sent. The language is
    // en-gb although the run is set to ar-eg. Keys are compared letter for letter, including
    // recieverCode and messagCode.
    EXPECT_EQ(platform::coding::encode(envelope).value(), Json::parse(R"({
        "type":"BillRequestDataModel","senderCode":"M-1","recieverCode":"VOREK","messagCode":"GetShippingFeesRq",
        "language":"en-gb","merchant":{"accountNumber":"M-1"},
        "customerData":{"email":"mona@example.com","mobileNumber":""},
        "billData":{"billItems":[
          {"itemId":"item","productSKU":"item","quantity":2,"price":10.0,"description":"Tea",
           "imageUrl":"https://img/tea.png","addons":[
             {"itemId":"item","productSKU":"item","quantity":1,"price":3.0,"originalPrice":0.0},
             {"itemId":"item","productSKU":"item","quantity":2,"price":4.0,"originalPrice":0.0}],
           "originalPrice":0.0},
          {"itemId":"item","productSKU":"item","quantity":1,"price":5.0,"addons":[],"originalPrice":0.0}]}})"));
}

// Needs a shared run with no merchant, customer or items. The envelope keeps its shape and sends
// empty texts and an empty list, unlike the courier search, which drops billItems.
TEST(ShippingFeeEnvelope, EmptyRunGivesEmptyTexts) {
    ShippingFeeRequestParamsModel envelope(MessageCode::GetShippingFeesRq, RequestModelType::BillRequestDataModel);
    auto body = platform::coding::encode(envelope).value();
    EXPECT_EQ(body["senderCode"], "");
    EXPECT_EQ(body["merchant"], Json::parse(R"({"accountNumber":""})"));
    EXPECT_EQ(body["customerData"], Json::parse(R"({"email":"","mobileNumber":""})"));
    EXPECT_EQ(body["billData"], Json::parse(R"({"billItems":[]})"));

    auto item = platform::coding::decode<BillItems>(Json::parse(R"({"description":"D","billDescription":"x"})"));
    ASSERT_TRUE(item.hasValue());
    // The billDescription field is filled from "description"; a key with the field's own name is
    // skipped.
    EXPECT_EQ(item->billDescription, "D");
    // A decoded item keeps a missing original price absent, while an item built from the run
    // carries 0.0.
    EXPECT_FALSE(item->originalPrice.has_value());
    EXPECT_EQ(platform::coding::encode(item.value()).value().dump(), R"({"description":"D"})");
    EXPECT_FALSE(platform::coding::decode<BillItems>(Json::parse(R"({"price":"1"})")).hasValue());
}
