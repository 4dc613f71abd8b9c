// The card chooser as the checkout uses it: opened over a screen, it lists the saved cards (from
// the gateway, or at once from the cache), marks and reports the tapped card, asks for a new card,
// takes the checkout's additions and fades out on close.
#include "tests/support/ScreenFixture.hpp"

#include "platform/inspect/Inspector.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/services/CardInfo.hpp"
#include "sdk/card_manager/screens/ChooseCardView.hpp"
#include "sdk/ui_base/HostRoute.hpp"
#include "sdk/card_manager/screens/CardListCellViewModel.hpp"
#include "sdk/core/ViewControllerIdentifier.hpp"
#include "tests/support/QuietCheckout.hpp"
#include "tests/support/SceneOverride.hpp"

using namespace vorek;
using testsupport::ScreenFixture;

class ChooseCardViewTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The launch only sets up the run; the checkout's own requests would be counted too.
        testsupport::provideScene<testsupport::QuietCheckout>(StoryBoard::merchant, ViewControllerIdentifier::paymentDetails);
        FrameworkHelper::shared()->launchAnonymousSDK(launchParameters(launchModel()));
        settle();
        host->dismiss(false);
        settle();
        sim().clearRecordedRequests();
    }
    /// Opens a chooser the way the checkout does: over its view, at its frame, inside a launch
    /// (one of its own: the launch set up above was closed, and its reads reach no one).
    void openChooser() {
        if (!route) route = HostRoute::begin(nullptr, nullptr);
        route->send([&] {
            ChooseCardView::createView({.frame = host->view()->frame(),
                                        .completionBlock =
                                            [this](std::shared_ptr<ChooseCardView> panel) {
                                                chooser = panel;
                                                if (panel) host->view()->addSubview(panel);
                                            },
                                        .errorBlock = [this](auto) { ++errors; },
                                        .selectedCard = [this](SavedCard card) { picked.push_back(card); },
                                        .selectAddNewCard = [this] { ++addAsked; },
                                        .selectDismissView = [this] { ++dismissed; }});
        });
        settle();
    }
    std::shared_ptr<HostRoute> route;
    std::string rows() const { return describeSections(chooser->helper->sections()); }
    std::size_t listRequests() {
        std::size_t n = 0;
        for (auto& r : sim().recordedRequests()) n += r.method == "GET";
        return n;
    }

    std::shared_ptr<ChooseCardView> chooser;
    std::vector<SavedCard> picked;
    int errors = 0, addAsked = 0, dismissed = 0;
};

TEST_F(ChooseCardViewTest, ListsSelectsAddsAndCloses) {
    openChooser();
    ASSERT_TRUE(chooser);
    ASSERT_TRUE(waitForText("xxxx-4444"));
    settle();
    EXPECT_EQ(listRequests(), 1u);
    EXPECT_EQ(chooser->heightTableView, 300);
    expectRendering(R"(screen HostScreen "Host"
  label "Choose a card"
  button image ic_close
  table
    section 0
      row 0: image "visa_small" | "xxxx-1111" | "-" | image "unselected_card"
      row 1: image "mastercard_small" | "xxxx-4444" | "-" | image "unselected_card"
  button "Add new card"
)");

    act({"select xxxx-4444"});
    settle();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].token, std::optional<std::string>("ctok-mona-master"));
    EXPECT_NE(rows().find("number=\"xxxx-4444\" brand=\"mastercard_small\" mark=\"selected_card\""), std::string::npos);
    EXPECT_NE(rows().find("number=\"xxxx-1111\" brand=\"visa_small\" mark=\"unselected_card\""), std::string::npos);
    act({"select xxxx-4444"});
    EXPECT_EQ(picked.size(), 2u);  // the panel stays open and reports each tap

    act({"tap Add new card"});
    EXPECT_EQ(addAsked, 1);
    // The checkout's answer to an added card: the list so far plus the new card.
    auto list = chooser->viewModel()->savedCards;
    list.push_back(SavedCard{.brand = "", .lastFourDigits = "5100", .token = "ctok-new"});
    chooser->viewModel()->cards.onNext(list);
    ASSERT_TRUE(waitForText("xxxx-5100"));
    EXPECT_NE(rows().find("number=\"xxxx-5100\" brand=\"unknown_card\" mark=\"unselected_card\""), std::string::npos);

    act({"tap choose-card-close"});
    EXPECT_EQ(dismissed, 1);
    settle();
    EXPECT_EQ(chooser->superview(), nullptr);
    EXPECT_EQ(errors, 0);

    // A new panel starts without a choice and lists the cached cards without a request.
    openChooser();
    ASSERT_TRUE(waitForText("xxxx-1111"));
    settle();
    EXPECT_EQ(listRequests(), 1u);
    EXPECT_EQ(rows().find("mark=\"selected_card\""), std::string::npos);
}

TEST_F(ChooseCardViewTest, TableHeightFollowsTheCardCountAndFailuresAreShown) {
    sim().script("/dodeduvo-api/api/cards/cardToken", {.body = R"({"statusCode":200,"cards":[]})"});
    openChooser();
    ASSERT_TRUE(driver.waitUntil([&] { return listRequests() == 1 && chooser->heightTableView == 0; }));
    chooser->viewModel()->cards.onNext({SavedCard{.lastFourDigits = "0001", .token = "t1"}});
    settle();
    EXPECT_EQ(chooser->heightTableView, 150);

    sim().script("/dodeduvo-api/api/cards/cardToken",
                 {.status = 500, .body = R"({"statusCode":500,"statusDescription":"Card vault down"})"});
    chooser.reset();
    openChooser();
    ASSERT_TRUE(waitForText("Card vault down"));
    EXPECT_EQ(errors, 1);
}
