// The bank installment plan list: strict decoding of the whole list and the plan constructor.
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/installments/GetInstallmentParams.hpp"
#include "sdk/installments/InstallmentPlansData.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

#include <gtest/gtest.h>

using namespace vorek;
using platform::Json;

namespace {
using Plans = std::vector<std::shared_ptr<InstallmentPlansData>>;
// Turns a raw JSON body into either the full plan list or a decoding error, so a test can check
// failure through hasValue() without exceptions.
platform::Expected<Plans, platform::DecodingError> decodePlans(const std::string& body) {
    return platform::coding::decode<Plans>(std::string_view(body));
}
} // namespace

// Covers a full entry, an entry without a plan and an entry whose plan is null. The unknown key is
// skipped, and an absent plan and a null one both end as an empty pointer.
TEST(InstallmentPlansList, DecodesEveryEntryAsSent) {
    auto plans = decodePlans(R"([
        {"id":101,"applyTo":"ALL","requiredItemsValidation":true,"unknown":1,
         "installmentPlan":{"id":7,"nameAr":"x","nameEn":"6 months","rate":12,"noOfMonths":6,"minAmount":500,
           "maxAmount":50000.5,"startDate":1704067200000,"endDate":1767225600000,"type":"BANK",
           "status":{"id":1,"code":"ACTIVE","nameAr":"a","nameEn":"Active"}}},
        {"id":102},
        {"installmentPlan":null}])");
    ASSERT_TRUE(plans.hasValue()) << plans.error().message;
    // The size has to hold before the entries are indexed below.
    ASSERT_EQ(plans->size(), 3u);
    const auto& plan = *(*plans)[0]->installmentPlan;
    EXPECT_EQ(plan.rate, 12.0);
    EXPECT_EQ(plan.startDate, 1704067200000);
    EXPECT_EQ(plan.status->code, "ACTIVE");
    EXPECT_EQ((*plans)[0]->requiredItemsValidation, true);
    EXPECT_FALSE((*plans)[1]->installmentPlan);
    EXPECT_FALSE((*plans)[2]->installmentPlan);
    // An empty array is a valid answer with no plans, unlike the empty object in the next test.
    EXPECT_TRUE(decodePlans("[]")->empty());
}

// Values are not converted: "12" is no rate, 1 is no boolean and 6.5 is no month count. In the
// last body the first entry is fine and the second is wrong, and still no partial list comes back.
TEST(InstallmentPlansList, OneWrongValueFailsTheWholeList) {
    const char* bad[] = {
        R"({})",
        R"([null])",
        R"([1])",
        R"([{"installmentPlan":{"rate":"12"}}])",
        R"([{"installmentPlan":{"startDate":"2024-01-01"}}])",
        R"([{"installmentPlan":{"noOfMonths":6.5}}])",
        R"([{"requiredItemsValidation":1}])",
        R"([{"installmentPlan":{"status":"ACTIVE"}}])",
        R"([{"id":1},{"installmentPlan":[]}])",
    };
    for (const char* body : bad) EXPECT_FALSE(decodePlans(body).hasValue()) << body;
}

// A plan built without an id gets 0, and encoding writes that 0 while leaving out the fields that
// are empty.
TEST(InstallmentPlansList, PlanConstructorGivesIdZeroByDefaultAndNoStatus) {
    InstallmentPlans full(InstallmentPlans::Fields{});
    EXPECT_EQ(full.id, 0);
    EXPECT_FALSE(full.rate || full.noOfMonths || full.status || full.type || full.nameEn);
    InstallmentPlans plan({.rate = 12.0, .noOfMonths = 6});
    EXPECT_EQ(plan.id, 0);
    EXPECT_EQ(platform::coding::encode(plan).value().dump(), R"({"id":0,"rate":12.0,"noOfMonths":6})");
    // Passing an explicit nullopt differs from leaving the id out: it stays empty instead of
    // becoming 0.
    EXPECT_FALSE(InstallmentPlans({.id = std::nullopt}).id);
}

// The URL is put together from the shared server address and merchant code. A plus sign is escaped
// in the path as well as in the query: a+b becomes a%2Bb and x+y becomes x%2By.
TEST(InstallmentPlansList, PlusSignsOfTheWholeURLAreEscaped) {
    VorekSDKConfigurationManager::shared()->serverAddress = "https://gw.example/a+b/";
    SDKInitializeModel::shared()->merchant = std::make_shared<LaunchMerchantModel>("x+y", std::nullopt, std::nullopt);
    EXPECT_EQ(GetInstallmentParams::urlToGetInstallments(),
              "https://gw.example/a%2Bb/ECommerceWeb/api/merchant/installment-plans?accountNumber=x%2By");
    // Address and path are joined with nothing between them, so the slash has to come from
    // serverAddress.
    VorekSDKConfigurationManager::shared()->serverAddress = "https://gw.example";
    EXPECT_EQ(GetInstallmentParams::urlToGetInstallments(),
              "https://gw.exampleECommerceWeb/api/merchant/installment-plans?accountNumber=x%2By");

    auto decoded = platform::coding::decode<GetInstallmentParams>(Json::object());
    ASSERT_TRUE(decoded.hasValue());
    EXPECT_FALSE(decoded->accountNumber);  // no default from the run state
    // The default constructor does read the shared merchant, and keeps the code unescaped;
    // escaping belongs to the URL.
    EXPECT_EQ(GetInstallmentParams().accountNumber, "x+y");
}
