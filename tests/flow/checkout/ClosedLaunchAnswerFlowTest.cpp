// A host that closes the library while one of Mona's screens has a request out that only reads
// (her loyalty profile, her merchant information and its follow-ups, her saved cards, her
// addresses, the AVL transfer's merchant), and in the same turn launches Karim's order (at the
// same shop, or at Delta Books), with the answer fast or slowed. The answer belongs to Mona's
// launch (sdk/core/LaunchRun): it lands in nobody's run. Karim's screens show only his data, his
// charge carries only his accounts, nothing of Mona's launch shows over his screen, Mona's launch
// hears nothing of a read but the merchant information and the lists that their screens publish
// whether they are there or not (once each), and her cash account is untouched.
#include "tests/flow/checkout/CheckoutFlowFixture.hpp"

#include "sdk/card_manager/SavedCard.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"
#include "sdk/services/CardInfo.hpp"
#include "tools/gateway-sim/src/FaultPlan.hpp"

#include <functional>
#include <map>

using namespace vorek;
using testsupport::HostCallbacks;

namespace {

const std::string kNile = "1tSa6uxz2nRbgY+b+cZGyA==";
const std::string kNileKey = "9f1e2d3c4b5a69788796a5b4c3d2e1f0";
const std::string kDelta = "7KqRmT2vX9pLw3zN";
const std::string kDeltaKey = "0a1b2c3d4e5f60718293a4b5c6d7e8f9";
const std::string kMonaToken = "tok-mona-5d41402abc4b2a76";
const std::string kKarimToken = "tok-karim-7d793037a0760186";
const std::string kProfilePath = "/dodeduvo-api/api/customers/auth-data";

/// Karim's order (his own token) at Nile Bakery or at Delta Books: one line of 260.00.
std::shared_ptr<VorekLaunchModel> karimsOrder(bool sameShop) {
    auto customer = std::make_shared<LaunchCustomerModel>("Karim Fathy", "karim@example.com", "01198765432");
    customer->setCustomerProfileId(std::string("cust-888"));
    customer->setToken(kKarimToken);
    customer->setPassword(std::string("Karim#2026"));
    auto merchant = std::make_shared<LaunchMerchantModel>(sameShop ? kNile : kDelta, std::string("ORDER-3003"),
                                                          sameShop ? kNileKey : kDeltaKey);
    ChargeItems items{std::make_shared<ChargeItemsParamsModel>("atlas", "Atlas of Egypt", 260.0, 1)};
    auto model = std::make_shared<VorekLaunchModel>(customer, merchant, items, std::nullopt);
    model->setSkipCustomerInput(true);
    return model;
}

} // namespace

class ClosedLaunchAnswerFlowTest : public testsupport::CheckoutFlowFixture {
protected:
    void TearDown() override {
        sim().clearFaultPlans();
        CheckoutFlowFixture::TearDown();
    }

    /// Mona's launch (registered, at Nile Bakery), through the slowing listener when `slowed`.
    LaunchParameters monasLaunch(bool slowed) {
        auto model = launchModel(true);
        model->customer()->setPassword(std::string("Mona#2026"));
        model->setBeId(std::string("BE-1001"));
        auto parameters = launchParameters(model);
        if (slowed) parameters.baseURL = sim().faultBaseURL();
        return parameters;
    }
    /// Every reply through the slowing listener trickles out, 16 bytes every 5 ms.
    void slowEveryReply() {
        gatewaysim::FaultPlan plan;
        plan.probability = 1;
        plan.faults = {gatewaysim::Fault::SlowBody};
        plan.slowPause = 0.005;
        sim().setFaultPlan(plan);
    }
    /// Mona's cash-account balance as the gateway shows it in her profile.
    double monasCashBalance() {
        gatewaysim::RecordedRequest request;
        request.method = "GET";
        request.path = kProfilePath;
        request.headers = {{"Authorization", "Bearer " + kMonaToken}, {"Accept", "application/json"}, {"Content-Type", "application/json"},
                           {"Accept-Language", "en-gb"}};
        auto profile = nlohmann::json::parse(sim().serve(request, true).body, nullptr, false);
        for (const auto& account : profile.value("walletAccounts", nlohmann::json::array()))
            if (account.value("accountTypeCode", "") == "SDA") return account.value("balance", -1.0);
        ADD_FAILURE() << "no cash account in Mona's profile: " << profile.dump();
        return -1;
    }
};

TEST_F(ClosedLaunchAnswerFlowTest, AReadOfAClosedLaunchReachesNoOneAndChangesNothingOfTheNext) {
    struct Case {
        const char* name;
        /// Opens Mona's screen up to the moment its read is out.
        std::function<void(bool slowed)> open;
        /// The answer its screen publishes whatever became of it, which Mona's launch hears once.
        std::function<bool(const std::any&)> published = nullptr;
    };
    const auto loadedMerchant = [](const std::any& v) {
        const auto* merchant = std::any_cast<std::shared_ptr<Merchant>>(&v);
        return merchant && *merchant && (*merchant)->paymentMethods;
    };
    const Case cases[] = {
        {"loyalty profile, checkout",
         [&](bool slowed) {
             FrameworkHelper::shared()->launchAnonymousSDK(monasLaunch(slowed));
             // The merchant's answer lands, and the profile is asked for in the same turn.
             ASSERT_TRUE(waitForText("Mirtal cash"));
         }},
        {"merchant information and its follow-ups, checkout",
         [&](bool slowed) { FrameworkHelper::shared()->launchAnonymousSDK(monasLaunch(slowed)); }, loadedMerchant},
        {"loyalty profile and histories, my points",
         [&](bool slowed) { FrameworkHelper::shared()->showController(SDKMode::myPoints, monasLaunch(slowed)); }},
        {"loyalty profile and offers, create voucher",
         [&](bool slowed) { FrameworkHelper::shared()->showController(SDKMode::createVoucher, monasLaunch(slowed)); }},
        {"saved cards",
         [&](bool slowed) { FrameworkHelper::shared()->showController(SDKMode::savedCards, monasLaunch(slowed)); },
         [](const std::any& v) { return std::any_cast<std::vector<SavedCard>>(&v) != nullptr; }},
        {"addresses, address list",
         [&](bool slowed) { FrameworkHelper::shared()->showController(SDKMode::addressManager, monasLaunch(slowed)); },
         [](const std::any& v) { return std::any_cast<std::vector<std::shared_ptr<AddressList>>>(&v) != nullptr; }},
        {"addresses, address chooser",
         [&](bool slowed) { FrameworkHelper::shared()->showController(SDKMode::addressShipping, monasLaunch(slowed)); }},
        {"AVL merchant load",
         [&](bool slowed) { FrameworkHelper::shared()->launchAVL(monasLaunch(slowed)); }, loadedMerchant},
    };
    const double balanceBefore = monasCashBalance();
    // What Karim's own launch shows on its own at each shop (his own profile is refused at Nile
    // Bakery, where he has no loyalty account): nothing more may show over his checkout.
    std::map<bool, std::vector<std::string>> ownToasts;
    for (const bool sameShop : {true, false}) {
        HostCallbacks alone;
        FrameworkHelper::shared()->launchAnonymousSDK(
            testsupport::hostParameters(host, karimsOrder(sameShop), alone, sim().baseURL()));
        ASSERT_TRUE(waitForText("Credit / Debit Card")) << rendering();
        settleWithReplies();
        ownToasts[sameShop] = toasts();
        host->dismiss(false);
        settleWithReplies(3.0);
    }
    for (const auto& c : cases)
        for (const bool sameShop : {true, false})
            for (const bool slowed : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (sameShop ? ", same shop" : ", another shop") +
                             (slowed ? ", answer slowed" : ", answer fast"));
                callbacks = {};
                HostCallbacks second;
                sim().clearFaultPlans();
                if (slowed) slowEveryReply();
                c.open(slowed);
                if (HasFatalFailure()) return;
                const std::size_t heardBeforeClosing = callbacks.successes.size();

                host->dismiss(true);
                FrameworkHelper::shared()->launchAnonymousSDK(
                    testsupport::hostParameters(host, karimsOrder(sameShop), second, sim().baseURL()));
                ASSERT_TRUE(waitForText("Credit / Debit Card")) << rendering();
                settleWithReplies();
                // Mona's slowed answers land meanwhile.
                settleWithReplies(slowed ? 3.0 : 1.0);

                const std::string shown = rendering();
                for (const char* hers : {"12000.0 Points", "750.5 EGP", "Mona", "xxxx-1111", "Butter croissant"})
                    EXPECT_EQ(shown.find(hers), std::string::npos) << "Karim's checkout shows " << hers << "\n" << shown;
                EXPECT_NE(shown.find("260.00 EGP"), std::string::npos) << shown;
                for (const auto& toast : toasts())
                    if (std::find(ownToasts[sameShop].begin(), ownToasts[sameShop].end(), toast) == ownToasts[sameShop].end())
                        ADD_FAILURE() << "a toast of Mona's launch over Karim's checkout: " << toast;
                if (auto profile = LoyaltyInfo::shared()->customerInfo()) {
                    EXPECT_NE(profile->mobileNumber, std::optional<std::string>("01012345678"))
                        << "the run's loyalty profile is Mona's";
                }
                for (const auto& card : CardInfo::shared()->savedCards().value_or(std::vector<SavedCard>{}))
                    EXPECT_NE(card.lastFourDigits, std::optional<std::string>("1111")) << "the run's saved cards are Mona's";

                // Mona's launch hears nothing of a read but what its screen publishes, once; Karim's
                // hears nothing of hers.
                EXPECT_TRUE(callbacks.errors.empty()) << callbacks.errors.front()->message().value_or("");
                std::size_t published = 0;
                for (std::size_t i = heardBeforeClosing; i < callbacks.successes.size(); ++i) {
                    const auto& heard = callbacks.successes[i];
                    if (c.published && c.published(heard)) {
                        ++published;
                        continue;
                    }
                    // (The empty merchant record a checkout publishes as its screen loads is no answer.)
                    const auto* merchant = std::any_cast<std::shared_ptr<Merchant>>(&heard);
                    if (merchant && (!*merchant || !(*merchant)->paymentMethods)) continue;
                    ADD_FAILURE() << "Mona's closed launch heard a result of type " << heard.type().name();
                }
                EXPECT_EQ(published, c.published ? 1u : 0u);
                for (const auto& heard : second.successes)
                    if (c.published && c.published(heard) && !loadedMerchant(heard))
                        ADD_FAILURE() << "Karim's launch heard Mona's " << heard.type().name();
                EXPECT_EQ(second.completions.size(), 1u);

                // Karim's charges carry only his own accounts.
                sim().clearRecordedRequests();
                if (sameShop && platform::inspect::find("payment-method-CashAccount")) {
                    act({"tap payment-method-CashAccount", "tap checkout-confirm"});
                    settleWithReplies(2.0);
                    for (const auto& body : chargeBodies())
                        EXPECT_EQ(body.dump().find("01012345678"), std::string::npos)
                            << "Karim's charge carries Mona's account: " << body.dump();
                }
                EXPECT_EQ(monasCashBalance(), balanceBefore) << "Mona's cash account was debited";
                host->dismiss(false);
                settleWithReplies();
            }
}

TEST_F(ClosedLaunchAnswerFlowTest, TheClosedAvlTransferLeavesTheNextCustomersCartAlone) {
    HostCallbacks second;
    FrameworkHelper::shared()->launchAVL(monasLaunch(false));
    host->dismiss(true);
    FrameworkHelper::shared()->launchAnonymousSDK(
        testsupport::hostParameters(host, karimsOrder(false), second, sim().baseURL()));
    settleWithReplies();
    ASSERT_TRUE(waitForText("Subtotal")) << rendering();
    settleWithReplies();
    auto karims = checkout();
    ASSERT_TRUE(karims);
    EXPECT_EQ(karims->viewModel()->getSubTotal(), 260.0);
    const auto& cart = SDKInitializeModel::shared()->chargeItems;
    ASSERT_TRUE(cart && cart->size() == 1u);
    EXPECT_EQ(cart->front()->itemId, "atlas");
    EXPECT_NE(rendering().find("260.00 EGP"), std::string::npos) << rendering();
}
