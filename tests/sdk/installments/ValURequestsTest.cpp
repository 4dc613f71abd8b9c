// The ValU verification and charge bodies: keys, presence rules, order and signatures.
// Expected digests are SHA-256 of the signature texts computed outside the library
// (printf '%s' TEXT | sha256sum, upper-cased).
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/RunReset.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/charge_fields/ChargeRequestSupport.hpp"
#include "sdk/installments/PayByValUParams.hpp"
#include "sdk/installments/ValUInstallmentsParams.hpp"
#include "sdk/installments/valUInstallmentsPlans.hpp"
#include "sdk/core/LaunchCustomerModel.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/shipping/ShippingInfo.hpp"

#include <gtest/gtest.h>

using namespace vorek;
using platform::Json;

namespace {

// M1 R1 P1 VALU 150.00 VC-9 K
const std::string kSigned150 = "ABE17D59A9E79DEE0F554E6E4FD3419497890F5C3314D05A0C25D00C6B1F882A";

// Returns the keys in the order the object holds them, so comparing with a list checks order as
// well as presence. The expected lists are not alphabetical, so this relies on Json keeping
// insertion order.
std::vector<std::string> keysOf(const Json& j) {
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

// Encodes a body and reports a failure as a test failure. EXPECT is used because ASSERT returns
// without a value and cannot stand in a function that returns one; after a failure the caller gets
// an empty Json.
template <class T>
Json encoded(const T& body) {
    auto j = platform::coding::encode(body);
    EXPECT_TRUE(j.hasValue());
    return j.hasValue() ? j.value() : Json();
}

// Only the customer code and the amount are passed in. Merchant, customer, currency, language and
// cart come from shared state when the body is built, so a test has to change that state before
// calling this.
Json verification(const std::string& code, std::optional<double> amount) {
    return encoded(ValUInstallmentsParams(code, nullptr, amount));
}

// Args is filled with named fields, so each test gives just the parts it is about and leaves the
// rest at their defaults.
Json valuCharge(PayByValUParams::Args args) { return encoded(PayByValUParams(args)); }

// Fills the shared state with a merchant and a customer whose values appear in the signature
// texts: M1, R1 and K from the merchant, P1 from the customer. The fixture keeps pointers to the
// same objects it puts into the state, so a test can alter them and the next body it builds shows
// the change. Bodies built earlier are plain Json and do not follow.
class ValURequests : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first; run after the assignments, it would undo them.
        platform::RunReset::resetAll();
        auto state = SDKInitializeModel::shared();
        merchant = std::make_shared<LaunchMerchantModel>("M1", "R1", "K");
        customer = std::make_shared<LaunchCustomerModel>("Mona", "mona@example.com", "0100");
        customer->setCustomerProfileId("P1");
        state->merchant = merchant;
        state->customer = customer;
        VorekSDKConfigurationManager::shared()->currency = "EGP";
    }
    void TearDown() override { platform::RunReset::resetAll(); }

    // A verification answer as the charge needs it: its reference number and transaction ID end up
    // in the bill data. The financed total of 1500 differs from the 150 paid, so mixing up the two
    // amounts would show.
    std::shared_ptr<valUInstallmentsPlans> answer() {
        auto plans = std::make_shared<valUInstallmentsPlans>();
        plans->referenceNumber = "7100001";
        plans->valUCustomer = ValUCustomer{"VTX-1", 1500.0, std::vector<TenureList>{{6, 275.0}}};
        return plans;
    }

    std::shared_ptr<LaunchMerchantModel> merchant;
    std::shared_ptr<LaunchCustomerModel> customer;
};

} // namespace

// Sets the two optional values, CIF and branch code, which come last among the keys. The signature
// still equals kSigned150, so neither of them is part of the signed text.
TEST_F(ValURequests, VerificationBodyHasItsKeysInOrderAndIsSigned) {
    customer->setCustomerCif("CIF-1");
    merchant->setBranchCode("BR-2");
    Json j = verification("VC-9", 150);
    EXPECT_EQ(keysOf(j), (std::vector<std::string>{"merchantCode", "merchantRefNum", "customerProfileId", "customerMobile",
                                                   "customerEmail", "customerName", "paymentMethod", "amount",
                                                   "currencyCode", "description", "signature", "valuCustomerCode",
                                                   "language", "customerCif", "branchCode"}));
    EXPECT_EQ(j["paymentMethod"], "VALU");
    EXPECT_EQ(j["amount"], 150.0);
    EXPECT_EQ(j["currencyCode"], "EGP");
    // Without a cart the description is still written, as an empty string.
    EXPECT_EQ(j["description"], "");
    EXPECT_EQ(j["language"], "EN");
    EXPECT_EQ(j["customerCif"], "CIF-1");
    EXPECT_EQ(j["branchCode"], "BR-2");
    EXPECT_EQ(j["signature"], kSigned150);
}

// Shows what enters the signed text when parts are missing. No customer drops the profile ID, no
// merchant drops the code, the reference and the key, and no amount is signed as 0.00. Amounts are
// signed with two decimals, so 99.5 becomes 99.50, while the body carries the plain number.
TEST_F(ValURequests, VerificationSignatureCases) {
    struct Case {
        const char* name;
        std::string code;
        std::optional<double> amount;
        bool withCustomer, withMerchant;
        // A bare pointer; the last case points into kSigned150, which outlives the table because
        // it is a namespace constant.
        const char* digest;
    };
    const Case cases[] = {
        // M1 R1 VALU 150.00 VC-9 K
        {"no customer", "VC-9", 150, false, true, "903131F27583BCF5FDD34BDAD46287779A0F4D4BE0A7E4FE2AE9788EBB529105"},
        // M1 R1 P1 VALU 0.00 VC-9 K
        {"no amount", "VC-9", std::nullopt, true, true, "7F6B35535B08D59DC918221F420C88BFD5670E806A1D7FDF329A3F79F2DB2EDB"},
        // M1 R1 P1 VALU 99.50 VC-9 K
        {"99.5", "VC-9", 99.5, true, true, "266F904FA7835597C2E3BFEC86E765DBD567C157D907EEF53B9F4AC2DC8C6644"},
        // P1 VALU 150.00 VC-9
        {"no merchant", "VC-9", 150, true, false, "5FF5BE7DF45E204D9EE15F7286F371F6E8CA679A731E33175FD7F28C507D62C4"},
        // trimmed like the charge: M1 R1 P1 VALU 150.00 VC-9 K
        {"blanks around the code", " \tVC-9\n ", 150, true, true, kSigned150.c_str()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both pointers are set in each round, so an object removed for one case is back for the
        // next. The fixture members keep the objects alive meanwhile.
        SDKInitializeModel::shared()->customer = c.withCustomer ? customer : nullptr;
        SDKInitializeModel::shared()->merchant = c.withMerchant ? merchant : nullptr;
        Json j = verification(c.code, c.amount);
        EXPECT_EQ(j["signature"], c.digest);
        // The code is sent without its surrounding blanks, just as it is signed; otherwise body
        // and signature would disagree.
        EXPECT_EQ(j["valuCustomerCode"], "VC-9");
        EXPECT_EQ(j["amount"], c.amount.value_or(0));
        // A missing customer removes the profile ID key altogether, whereas a missing merchant
        // leaves its two keys in place with empty strings.
        EXPECT_EQ(j.contains("customerProfileId"), c.withCustomer);
        EXPECT_EQ(j["merchantCode"], c.withMerchant ? "M1" : "");
        EXPECT_EQ(j["merchantRefNum"], c.withMerchant ? "R1" : "");
        // The charge signs the same text the same way.
        EXPECT_EQ(valuCharge({.valuCustomerCode = c.code, .amount = c.amount})["signature"], c.digest);
    }
    // Name, mobile and e-mail behave like the merchant keys: they stay in the body as empty
    // strings when there is no customer.
    SDKInitializeModel::shared()->customer = nullptr;
    Json j = verification("VC-9", 150);
    EXPECT_EQ(j["customerName"], "");
    EXPECT_EQ(j["customerMobile"], "");
    EXPECT_EQ(j["customerEmail"], "");
}

// A signature supplied in the shared state is sent as it stands, whatever the code and amount are.
// An empty string counts as none, and the digest is computed again.
TEST_F(ValURequests, ReadySignatureReplacesTheDigestOnlyWhenNotEmpty) {
    SDKInitializeModel::shared()->signature = "HOST-SIGNED";
    EXPECT_EQ(verification("other", 1)["signature"], "HOST-SIGNED");
    EXPECT_EQ(valuCharge({.valuCustomerCode = "other"})["signature"], "HOST-SIGNED");
    SDKInitializeModel::shared()->signature = "";
    EXPECT_EQ(verification("VC-9", 150)["signature"], kSigned150);
    EXPECT_EQ(valuCharge({.valuCustomerCode = "VC-9", .amount = 150})["signature"], kSigned150);
}

// Builds both bodies from the same cart, time and language and expects the same treatment in each.
TEST_F(ValURequests, CartLinesScheduledTimeAndLanguage) {
    auto first = std::make_shared<ChargeItemsParamsModel>("i1", std::nullopt, 10.0, 2);
    auto second = std::make_shared<ChargeItemsParamsModel>("i2", "second", 5.0, 1);
    SDKInitializeModel::shared()->chargeItems = ChargeItems{first, second};
    // The time is in seconds with a fraction; 1709647629.120 is written in UTC with three
    // decimals, as 2024-03-05T14:07:09.120Z.
    SDKInitializeModel::shared()->scheduledTime = platform::Date{1709647629.120};
    VorekSDKConfigurationManager::shared()->appLanguage = "ar-eg";
    VorekSDKConfigurationManager::shared()->currency = std::nullopt;
    Json v = verification("VC-9", 150);
    Json c = valuCharge({.valuCustomerCode = "VC-9", .amount = 150});
    for (const Json* j : {&v, &c}) {
        // The description is taken from the first cart line alone. That line has none, so the
        // result is empty even though the second line has a text.
        EXPECT_EQ((*j)["description"], "");
        ASSERT_EQ((*j)["chargeItems"].size(), 2u);
        EXPECT_EQ((*j)["chargeItems"][1]["description"], "second");
        EXPECT_EQ((*j)["scheduledTime"], "2024-03-05T14:07:09.120Z");
        EXPECT_EQ((*j)["language"], "ar-eg");
        // An unset currency leaves the key out instead of sending an empty value.
        EXPECT_FALSE(j->contains("currencyCode"));
    }
    // The cart shares this object, so editing it is enough to change the next bodies. The charge
    // repeats the same text as purchaseDesc in its bill data.
    first->charge_description = "first";
    EXPECT_EQ(verification("VC-9", 1)["description"], "first");
    EXPECT_EQ(valuCharge({.valuCustomerCode = "VC-9"})["valUBillData"]["purchaseDesc"], "first");

    // An empty cart and no cart are different: the first sends an empty array, the second sends no
    // key.
    SDKInitializeModel::shared()->chargeItems = ChargeItems{};
    EXPECT_EQ(verification("VC-9", 1)["chargeItems"], Json::array());
    SDKInitializeModel::shared()->chargeItems = std::nullopt;
    EXPECT_FALSE(verification("VC-9", 1).contains("chargeItems"));
}

// Follows each input to its place in the charge. The reference number becomes orderRefNo, the
// transaction ID becomes transactionId, and the chosen tenure gives its month count but not its
// instalment. The CIF is set here and still missing from the expected keys, since the charge,
// unlike the verification, does not send it.
TEST_F(ValURequests, ChargeBodyCarriesTheAnswersReferencesTheTenureAndTheOTP) {
    customer->setCustomerCif("CIF-1");
    auto address = std::make_shared<AddressList>();
    // The $#!$ between the address parts is replaced when the body is encoded: "Flat 2$#!$Tahrir
    // St" goes out as "Flat 2,Tahrir St".
    address->address = "Flat 2$#!$Tahrir St";
    Json j = valuCharge({.valuCustomerCode = " VC-9 ", .valUCharge = answer(), .selectedPlan = TenureList{6, 275.0},
                         .otp = "482913", .amount = 150, .address = address});
    EXPECT_EQ(keysOf(j), (std::vector<std::string>{"merchantCode", "merchantRefNum", "customerProfileId", "customerMobile",
                                                   "customerEmail", "customerName", "paymentMethod", "amount",
                                                   "currencyCode", "description", "valuCustomerCode", "valUBillData",
                                                   "language", "signature", "selectedShippingAddress"}));
    EXPECT_EQ(j["valUBillData"], (Json{{"tenure", 6},
                                       {"otpValue", "482913"},
                                       {"orderRefNo", "7100001"},
                                       {"customerCode", "VC-9"},
                                       {"transactionId", "VTX-1"},
                                       {"amountPaid", 150.0},
                                       {"purchaseDesc", ""}}));
    EXPECT_EQ(keysOf(j["valUBillData"]), (std::vector<std::string>{"tenure", "otpValue", "orderRefNo", "customerCode",
                                                                   "transactionId", "amountPaid", "purchaseDesc"}));
    EXPECT_EQ(j["valuCustomerCode"], "VC-9");
    // The same digest as for the verification, so the OTP, the tenure and the address have no part
    // in the signed text.
    EXPECT_EQ(j["signature"], kSigned150);
    EXPECT_EQ(j["selectedShippingAddress"]["address"], "Flat 2,Tahrir St");
}

// Three bill keys do not depend on the answer or the tenure: the customer code, the amount, which
// falls back to 0, and the description, which falls back to an empty string. The others are left
// out when they have no source.
TEST_F(ValURequests, ChargeBillDataWithoutAnswerTenureOrAmount) {
    Json bill = valuCharge({.valuCustomerCode = "VC-9"})["valUBillData"];
    EXPECT_EQ(bill, (Json{{"customerCode", "VC-9"}, {"amountPaid", 0.0}, {"purchaseDesc", ""}}));

    // An answer whose fields are all empty has to act like no answer at all, and an absent tenure
    // like no selection.
    auto empty = std::make_shared<valUInstallmentsPlans>();
    empty->valUCustomer = ValUCustomer{};
    bill = valuCharge({.valuCustomerCode = "VC-9", .valUCharge = empty, .selectedPlan = TenureList::absent()})["valUBillData"];
    EXPECT_FALSE(bill.contains("tenure"));
    EXPECT_FALSE(bill.contains("orderRefNo"));
    EXPECT_FALSE(bill.contains("transactionId"));
}

// The courier stays selected throughout, so the service type alone decides here whether its option
// is sent. Both PICKUP and an unset type leave it out.
TEST_F(ValURequests, ChargeSendsTheCourierOptionOnlyForDelivery) {
    auto option = std::make_shared<DeliveryDataModel>();
    option->code = "EXPRESS";
    ShippingInfo::shared()->setSelectedCourier(std::make_shared<Courier>("C1", "Courier", std::vector{option}));
    merchant->setServiceType("DELIVERY");
    EXPECT_EQ(valuCharge({.valuCustomerCode = "VC-9"})["selectedDeliveryType"]["code"], "EXPRESS");
    merchant->setServiceType("PICKUP");
    EXPECT_FALSE(valuCharge({.valuCustomerCode = "VC-9"}).contains("selectedDeliveryType"));
    merchant->setServiceType(std::nullopt);
    EXPECT_FALSE(valuCharge({.valuCustomerCode = "VC-9"}).contains("selectedDeliveryType"));
    // The verification never carries one.
    merchant->setServiceType("DELIVERY");
    EXPECT_FALSE(verification("VC-9", 1).contains("selectedDeliveryType"));
}

// Decoding does not fill gaps from shared state: the fixture has a merchant M1, yet merchantCode
// stays empty, and no signature is computed.
TEST_F(ValURequests, DecodingReadsOnlyWhatIsThere) {
    auto v = platform::coding::decode<ValUInstallmentsParams>(std::string_view(R"({"valuCustomerCode":"VC-9"})"));
    ASSERT_TRUE(v.hasValue());
    EXPECT_EQ(v->valuCustomerCode, "VC-9");
    EXPECT_FALSE(v->signature);
    EXPECT_FALSE(v->amount);
    EXPECT_FALSE(v->merchantCode);
    EXPECT_FALSE(platform::coding::decode<ValUInstallmentsParams>(std::string_view(R"({"amount":"150"})")).hasValue());

    auto c = platform::coding::decode<PayByValUParams>(
        std::string_view(R"({"valuCustomerCode":"VC-9","customerCif":"C","valUBillData":{"tenure":6}})"));
    ASSERT_TRUE(c.hasValue());
    // The body does contain a customerCif; the charge ignores the key when reading, in line with
    // not writing it.
    EXPECT_FALSE(c->customerCif);
    EXPECT_FALSE(c->signature);
    EXPECT_EQ(c->valUBillData->tenure, 6);
    EXPECT_FALSE(c->valUBillData->otpValue);
    // A fractional tenure inside the bill data fails the whole charge, not just that field.
    EXPECT_FALSE(platform::coding::decode<PayByValUParams>(std::string_view(R"({"valUBillData":{"tenure":6.5}})")).hasValue());
}
