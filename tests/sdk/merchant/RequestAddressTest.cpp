/*
 * Checks the two request addresses that carry the merchant's account number: one for merchant
 * info, one for installment plans. Each table row writes a server address and a merchant into
 * shared SDK state, then asks both builders for their address and compares the full text. The rows
 * cover missing and empty codes, characters that need escaping, and unusual server addresses.
 */
#include "sdk/installments/GetInstallmentParams.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/merchant/MerchantInfo.hpp"

#include <gtest/gtest.h>

#include <ostream>

using namespace vorek;

namespace {

struct AddressCase {
    const char* name;
    std::string server;
    // Separates having no merchant from having a merchant without a code; both must give the same
    // addresses.
    bool hasMerchant;
    std::optional<std::string> code;
    std::string merchantInfo;
    std::string plans;
};

/// A failing case names itself in the test's output.
void PrintTo(const AddressCase& c, std::ostream* out) { *out << c.name; }

class RequestAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(RequestAddress, EscapesTheMerchantCodeOnce) {
    const auto& c = GetParam();
    // Both shared objects outlive a case, so each case sets the server and the merchant again,
    // with nullptr clearing what an earlier row left.
    VorekSDKConfigurationManager::shared()->serverAddress = c.server;
    SDKInitializeModel::shared()->merchant = c.hasMerchant ? std::make_shared<LaunchMerchantModel>(c.code, std::nullopt, std::nullopt) : nullptr;
    EXPECT_EQ(MerchantInfo::shared()->urlToGetMerchantInfo(), c.merchantInfo);
    EXPECT_EQ(GetInstallmentParams::urlToGetInstallments(), c.plans);
}

// Ends without "=" because the info address drops it when there is no code, while an empty code
// keeps it. The plans address has the "=" in either case.
const std::string kInfo = "https://gw.example/dodeduvo-api/api/merchant/info?accountNumber";
const std::string kPlans = "https://gw.example/ECommerceWeb/api/merchant/installment-plans?accountNumber";

// The two builders escape differently: for AB+12/x both turn + into %2B, but only the info address
// turns / into %2F. A percent sign becomes %25 once; escaping twice would give %2525. An empty
// server leaves a relative address, and a server with a space in its host gives an empty string
// from both.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequestAddress,
    ::testing::Values(
        AddressCase{"NoMerchant", "https://gw.example/", false, std::nullopt, kInfo, kPlans + "="},
        AddressCase{"NoCode", "https://gw.example/", true, std::nullopt, kInfo, kPlans + "="},
        AddressCase{"EmptyCode", "https://gw.example/", true, "", kInfo + "=", kPlans + "="},
        AddressCase{"PlusAndSlash", "https://gw.example/", true, "AB+12/x", kInfo + "=AB%2B12%2Fx", kPlans + "=AB%2B12/x"},
        AddressCase{"SpacePercentEquals", "https://gw.example/", true, "a b%c=d", kInfo + "=a%20b%25c%3Dd",
                    kPlans + "=a%20b%25c%3Dd"},
        AddressCase{"EmptyServerAddress", "", true, "M1", "dodeduvo-api/api/merchant/info?accountNumber=M1",
                    "ECommerceWeb/api/merchant/installment-plans?accountNumber=M1"},
        AddressCase{"ServerAddressDoesNotParse", "https://gw example/", true, "M1", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
