// Launch values that would reach a request header with a control character in them: a customer
// token holding CR LF would add a header of its own to every gateway request. Each such launch
// opens the checkout as any other, sends nothing, and the host hears one "Invalid Request"; values
// that never go into a header (the language, the merchant code) add none.
#include "tests/flow/checkout/CheckoutFlowFixture.hpp"

#include "sdk/api/ErrorCode.hpp"
#include "sdk/api/ErrorMessages.hpp"

using namespace vorek;

class LaunchHeaderValuesFlowTest : public testsupport::CheckoutFlowFixture {
protected:
    /// Whether any request the simulator received carries a header the launch values planted.
    bool injectedHeaderArrived() {
        for (const auto& request : sim().recordedRequests())
            for (const auto& [name, value] : request.headers)
                if (name == "X-Injected" || value.find("X-Injected") != std::string::npos) return true;
        return false;
    }
};

TEST_F(LaunchHeaderValuesFlowTest, ATokenWithAControlCharacterIsRefusedBeforeAnythingIsSent) {
    struct Case {
        const char* name;
        std::string token;
    };
    const Case cases[] = {
        {"CR LF", "tok\r\nX-Injected: yes"},
        {"LF", "tok\nX-Injected: yes"},
        {"CR", "tok\rX-Injected: yes"},
        {"NUL", std::string("tok\0X-Injected: yes", 19)},
        {"tab", "tok\tX-Injected"},
        {"start of heading", "tok\x01"},
        {"escape", "tok\x1b[0m"},
        {"delete", "tok\x7f"},
    };
    for (const auto& c : cases) {
        for (bool avl : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (avl ? ", AVL" : ""));
            callbacks = {};
            sim().clearRecordedRequests();
            auto model = launchModel(true);
            model->customer()->setToken(c.token);
            if (avl) {
                model->setBeneficiaryName(std::string("Omar Adel"));
                model->setBeneficiaryWalletNumber(std::string("01098765432"));
                FrameworkHelper::shared()->launchAVL(launchParameters(model));
            } else {
                FrameworkHelper::shared()->launchAnonymousSDK(launchParameters(model));
            }
            ASSERT_TRUE(waitForHostErrors(1)) << rendering();
            settle(3);
            ASSERT_EQ(callbacks.errors.size(), 1u);
            ASSERT_TRUE(callbacks.errors[0]);
            EXPECT_EQ(callbacks.errors[0]->errorCode(), rawValue(ErrorCode::invalidRequest));
            EXPECT_EQ(callbacks.errors[0]->message(), rawValue(ErrorMessages::invalidRequest));
            EXPECT_TRUE(sim().recordedRequests().empty());
            // The run is otherwise the one any launch gets: the checkout shows and the host heard 200.
            EXPECT_TRUE(checkout()) << rendering();
            ASSERT_EQ(callbacks.completions.size(), 1u);
            EXPECT_EQ(callbacks.completions[0], VorekSDKStatusCode::success);
            EXPECT_TRUE(callbacks.preCompletions.empty());
            host->dismiss(false);
            settle();
        }
    }
    // The same launch with a clean token reaches the gateway with it.
    callbacks = {};
    sim().clearRecordedRequests();
    openCheckout(true);
    EXPECT_TRUE(callbacks.errors.empty());
    ASSERT_FALSE(sim().recordedRequests().empty());
    EXPECT_EQ(sim().recordedRequests()[0].header("Authorization"), "Bearer tok-mona-5d41402abc4b2a76");
}

TEST_F(LaunchHeaderValuesFlowTest, ALanguageOrMerchantCodeWithALineBreakAddsNoHeader) {
    for (bool inLanguage : {true, false}) {
        SCOPED_TRACE(inLanguage ? "language" : "merchant code");
        callbacks = {};
        sim().clearRecordedRequests();
        auto model = launchModel(true);
        auto parameters = launchParameters(model);
        if (inLanguage) parameters.appLanguage = std::string("EN\r\nX-Injected: yes");
        else model->merchant()->setMerchantCode(std::string("1tSa6uxz2nRbgY+b+cZGyA==\r\nX-Injected: yes"));
        FrameworkHelper::shared()->launchAnonymousSDK(parameters);
        settle();
        ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return !sim().recordedRequests().empty(); }, 20));
        settle(3);
        EXPECT_FALSE(injectedHeaderArrived());
        EXPECT_EQ(sim().recordedRequests()[0].header("Accept-Language"), "en-gb");
        host->dismiss(false);
        settle();
    }
}

// A gateway address with user-info: the name and password are no credential of the requests (the
// transport would send them as a Basic authorization, readable on an http connection). A guest's
// requests carry no Authorization at all, a signed-in customer's only her bearer token, and the
// checkout loads as at the bare address.
TEST_F(LaunchHeaderValuesFlowTest, AGatewayAddressWithUserInfoSendsNoCredentialsOfItsOwn) {
    const std::string bare = sim().baseURL();
    const auto scheme = bare.find("://");
    ASSERT_NE(scheme, std::string::npos);
    const std::string withUserInfo = bare.substr(0, scheme + 3) + "mona:S3cr%23t@" + bare.substr(scheme + 3);
    for (bool registered : {false, true}) {
        SCOPED_TRACE(registered ? "signed-in customer" : "guest");
        callbacks = {};
        sim().clearRecordedRequests();
        auto parameters = launchParameters(launchModel(registered));
        parameters.baseURL = withUserInfo;
        FrameworkHelper::shared()->launchAnonymousSDK(parameters);
        settle();
        ASSERT_TRUE(waitForText("Credit / Debit Card")) << rendering();
        EXPECT_TRUE(callbacks.errors.empty());
        ASSERT_FALSE(sim().recordedRequests().empty());
        for (const auto& request : sim().recordedRequests()) {
            SCOPED_TRACE(request.path);
            if (registered) EXPECT_EQ(request.header("Authorization"), "Bearer tok-mona-5d41402abc4b2a76");
            else EXPECT_EQ(request.header("Authorization"), std::nullopt);
        }
        host->dismiss(false);
        settle();
    }
}
