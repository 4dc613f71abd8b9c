// The receipt's table for the answers a checkout ends with, in English and in Arabic: the
// thank-you line, the break-up, the order number and the closing message per payment method.
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/RunReset.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "sdk/checkout/PaymentReceiptController.hpp"
#include "sdk/core/LaunchMerchantModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"

#include <gtest/gtest.h>

using namespace vorek;

namespace {

// Drives a receipt from shared run state to a text dump. A test fills the configuration, style and
// merchant through run(), then receipt() hands a gateway answer to a fresh controller, builds its
// sections and returns their description for a string comparison. Language, style and merchant
// live in shared objects that the controller reads for itself, so they have to be in place before
// buildViewModels() is called. The state is reset on both sides of each test.
class PaymentReceiptControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::RunReset::resetAll();
        // The pay-before date is printed as a calendar day, so the zone matters. The 1.7e12 ms
        // used in answer() is 22:13:20 on 14/11/2023 in UTC; two hours further east it would
        // already print as 15/11/2023.
        platform::TimeZone::setCurrent("UTC");
        VorekSDKConfigurationManager::shared()->currency = "EGP";
    }
    void TearDown() override { platform::RunReset::resetAll(); }

    /// A run in `language` ("EN" or "ar-eg") whose bundle texts are in `localization`.
    void run(const std::string& language, const std::string& localization, std::optional<std::string> serviceType) {
        platform::Locale::setPreferredLanguages({localization});
        // Two settings are changed together: the preferred languages pick the bundle texts, while
        // appLanguage is the code the SDK itself works with. Setting one without the other would
        // mix the languages of a run.
        VorekSDKConfigurationManager::shared()->appLanguage = language;
        auto state = SDKInitializeModel::shared();
        state->style = Style();
        auto merchant = std::make_shared<LaunchMerchantModel>("acc", "ref", "key");
        merchant->setServiceType(std::move(serviceType));
        state->merchant = merchant;
    }
    std::string receipt(PaymentChargeResponse::Fields fields) {
        auto controller = std::make_shared<PaymentReceiptController>();
        // The answer has to be on the view model before buildViewModels() runs, because the
        // sections are computed from it at that moment.
        controller->viewModel->paymentChargeResponse = std::make_shared<PaymentChargeResponse>(fields);
        controller->buildViewModels();
        return describeSections(controller->viewModel->sectionViewModels.value());
    }
};

// Taxes and shipping fees are left unset on purpose of the break-up: no tax row is expected from
// this answer, and the pick-up row shows 0.00. The expiration time is in milliseconds.
PaymentChargeResponse::Fields answer(const std::string& method) {
    return {.referenceNumber = "REF-9", .expirationTime = 1.7e12, .paymentMethod = method, .vorekFees = 2.5,
            .paymentAmount = 116.5, .orderAmount = 100};
}

/// The receipt's texts in one language.
struct ReceiptTexts {
    const char* language;
    const char* localization;
    const char* thanks;
    const char* serviceType;
    const char* orderAmount;
    const char* pickUpFees;
    const char* serviceFees;
    const char* total;
    const char* orderNumber;
};

/// The four sections of a receipt for `answer("...")` with a pick-up order, in `texts`' language,
/// closing with `closing`.
std::string expectedReceipt(const ReceiptTexts& t, const std::string& closing) {
    // The total is the answer's paymentAmount, not a sum of the rows: 100.00 + 0.00 + 2.50 would
    // give 102.50, yet 116.50 is expected. The service type, the amounts with their currency and
    // the order number are the same in both languages; only the titles come from the table.
    return std::string("section 0 textOnly height=0 hidden\n") +
           "  TextOnlyCellViewModel: title=\"" + t.thanks + "\" color=#44B0A0 centred\n" +
           "section 1 textOnly height=0 hidden\n" +
           "  PaymentBreakupCellViewModel: title=\"" + t.serviceType + "\" amount=\"PICKUP\"\n" +
           "  PaymentBreakupCellViewModel: title=\"" + t.orderAmount + "\" amount=\"100.00 EGP\"\n" +
           "  PaymentBreakupCellViewModel: title=\"" + t.pickUpFees + "\" amount=\"0.00 EGP\"\n" +
           "  PaymentBreakupCellViewModel: title=\"" + t.serviceFees + "\" amount=\"2.50 EGP\"\n" +
           "  PaymentBreakupCellViewModel: title=\"" + t.total + "\" amount=\"116.50 EGP\" bold\n" +
           "section 2 textOnly height=20\n" +
           "  OrderCellViewModel: title=\"" + t.orderNumber + "\" value=\"REF-9\"\n" +
           "section 3 textOnly height=0 hidden\n" +
           "  TextOnlyCellViewModel: title=\"" + closing + "\" color=#000000 left\n";
}

// Runs three payment methods in two languages. Only the closing message depends on the method, and
// for CashOnDelivery it is empty, yet its section and row are still expected.
TEST_F(PaymentReceiptControllerTest, CardReferenceNumberAndCashOnDeliveryInEnglishAndArabic) {
    const ReceiptTexts english = {"EN", "en", "Thank you for choosing Vorek", "Service type", "Order amount",
                                  "Pick-up fees", "Service fees", "Total", "Vorek order number"};
    const ReceiptTexts arabic = {"ar-eg", "ar", "شكراً لاختيارك زيلاك", "نوع الخدمة", "قيمة الطلب",
                                 "رسوم الاستلام", "رسوم الخدمة", "الإجمالي", "رقم طلب زيلاك"};
    struct Case {
        // A reference, so the two text tables must outlive the list of cases; both are locals
        // declared before it.
        const ReceiptTexts& texts;
        const char* method;
        std::string closing;
    };
    std::vector<Case> cases = {
        {english, "PayUsingCC", "Your card was charged 100% of the total."},
        {english, "PayAtVorek", "Pay the amount at any payment outlet before 14/11/2023."},
        {english, "CashOnDelivery", ""},
        {arabic, "PayUsingCC", "تم خصم 100% من الإجمالي من بطاقتك."},
        {arabic, "PayAtVorek", "ادفع المبلغ في أي منفذ دفع قبل 14/11/2023."},
        {arabic, "CashOnDelivery", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.texts.language) + " " + c.method);
        // Each case sets language, bundle texts, style and merchant anew, so nothing is carried
        // over from the case before, even though there is no reset inside the loop.
        run(c.texts.language, c.texts.localization, "PICKUP");
        EXPECT_EQ(receipt(answer(c.method)), expectedReceipt(c.texts, c.closing));
    }
}

TEST_F(PaymentReceiptControllerTest, BreakUpFollowsTheServiceTypeAndLeavesOutZeroTaxAndFee) {
    run("EN", "en", std::nullopt);
    auto fields = answer("PayUsingCC");
    fields.shippingFees = 20;
    // Builds a receipt for one service type, tax and fee, and returns the rows of section 1, the
    // break-up. The service type goes to the shared merchant, while tax and fee overwrite the
    // values of a new response, so the common fields stay unchanged between calls.
    auto rowsFor = [&](std::optional<std::string> serviceType, std::optional<double> taxes, std::optional<double> fee) {
        SDKInitializeModel::shared()->merchant->setServiceType(serviceType);
        auto controller = std::make_shared<PaymentReceiptController>();
        auto response = std::make_shared<PaymentChargeResponse>(fields);
        response->taxes = taxes;
        response->vorekFees = fee;
        controller->viewModel->paymentChargeResponse = response;
        controller->buildViewModels();
        std::string titles;
        for (auto& row : controller->viewModel->sectionViewModels.value()[1]->rowViewModels)
            titles += row->rowDescription() + "\n";
        return titles;
    };
    // For DELIVERY the shipping fee of 20 gets its own title and the tax of 14 gets a row, while
    // the zero service fee gets none. The total stays at the answer's 116.50.
    EXPECT_EQ(rowsFor("DELIVERY", 14, 0), "title=\"Service type\" amount=\"DELIVERY\"\n"
                                          "title=\"Order amount\" amount=\"100.00 EGP\"\n"
                                          "title=\"Delivery fees\" amount=\"20.00 EGP\"\n"
                                          "title=\"Tax\" amount=\"14.00 EGP\"\n"
                                          "title=\"Total\" amount=\"116.50 EGP\" bold\n");
    // DINING_IN shares the pick-up title for the shipping fee. Only the presence of that title is
    // checked here, not the rows for the negative amounts.
    EXPECT_EQ(rowsFor("DINING_IN", -1, -2).find("Pick-up fees") != std::string::npos, true);
    // TAKEAWAY has no shipping row at all, although the response still carries a shipping fee of
    // 20.
    EXPECT_EQ(rowsFor("TAKEAWAY", 0, 0), "title=\"Service type\" amount=\"TAKEAWAY\"\n"
                                         "title=\"Order amount\" amount=\"100.00 EGP\"\n"
                                         "title=\"Total\" amount=\"116.50 EGP\" bold\n");
}

// Skips run(), so style, merchant and response are missing. Absent amounts become 0.00 in the
// configured currency, the service type and fee rows drop out, and the brand name is left blank
// inside the texts, which explains the trailing and leading spaces.
TEST_F(PaymentReceiptControllerTest, NoResponseNoStyleNoMerchantStillFourSections) {
    auto controller = std::make_shared<PaymentReceiptController>();
    controller->buildViewModels();
    EXPECT_EQ(describeSections(controller->viewModel->sectionViewModels.value()), R"(section 0 textOnly height=0 hidden
  TextOnlyCellViewModel: title="Thank you for choosing " color=#44B0A0 centred
section 1 textOnly height=0 hidden
  PaymentBreakupCellViewModel: title="Order amount" amount="0.00 EGP"
  PaymentBreakupCellViewModel: title="Total" amount="0.00 EGP" bold
section 2 textOnly height=20
  OrderCellViewModel: title=" order number" value=""
section 3 textOnly height=0 hidden
  TextOnlyCellViewModel: title="" color=#000000 left
)");
    EXPECT_FALSE(controller->getStoreListingCellVM());
    // Only the order-number section has a header: the plain one, without a title.
    auto header = controller->sectionView(controller->viewModel->sectionViewModels.value()[2]);
    // Stops the test on a missing header, since the next line dereferences it.
    ASSERT_TRUE(header);
    EXPECT_EQ(header->className(), "ChoosePaymentMethodHeader");
}

} // namespace
