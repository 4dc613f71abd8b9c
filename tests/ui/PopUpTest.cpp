/*
 * Checks the delete pop-up together with its backdrop: how they appear, which touches close them,
 * and what the host is told in which order. The fixture's showDelete queues the pop-up over a
 * screen, gives the main queue a turn and returns what that screen then presents. Closing needs a
 * turn as well, so tests call turn() before they look at the result or show another pop-up on the
 * same screen.
 */
#include "UiFixture.hpp"

#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/NavigationController.hpp"
#include "platform/uikit/Storyboard.hpp"
#include "sdk/ui_base/DeletePopUpViewController.hpp"
#include "sdk/ui_base/GlobalHelpers.hpp"

using platform::Rect;
using vorek::DeletePopUpViewController;

class PopUpTest : public UiFixture {
protected:
    // The image has three states: nullopt uses the overload without an image, an engaged null
    // pointer passes a null image on purpose, and anything else is a real image. A null over means
    // root.
    std::shared_ptr<DeletePopUpViewController> showDelete(vorek::DeletePopUpRequest request,
                                                           std::optional<std::shared_ptr<platform::Image>> image = std::nullopt,
                                                           std::shared_ptr<vorek::BaseViewController> over = nullptr) {
        over = over ? over : root;
        if (image) DeletePopUpViewController::show(over, std::move(request), *image);
        else DeletePopUpViewController::show(over, std::move(request));
        EXPECT_EQ(over->presentedViewController(), nullptr);  // built on a later turn
        turn();
        return std::dynamic_pointer_cast<DeletePopUpViewController>(over->presentedViewController());
    }
    std::shared_ptr<platform::View> container(const std::shared_ptr<DeletePopUpViewController>& p) { return p->containerView(); }
};

TEST_F(PopUpTest, ShowsOnALaterTurnWithItsBackdropAndRoundedTopCorners) {
    auto popUp = showDelete({.title = "Remove card", .message = "Are you sure?", .buttonTitle = "Remove"});
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->modalPresentationStyle, platform::ModalPresentationStyle::overFullScreen);
    auto backdrop = popUp->xibHandler();
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->view()->superview(), root->view());
    EXPECT_EQ(backdrop->view()->alpha(), 1.0);
    auto mask = std::dynamic_pointer_cast<platform::ShapeLayer>(container(popUp)->layer()->mask);
    ASSERT_TRUE(mask && mask->path);
    // The rounding is a mask path with radius 30 at the two top corners; the bottom ones stay
    // square.
    EXPECT_EQ(mask->path->radiusAt(platform::RectCorner::topLeft), (platform::Size{30, 30}));
    EXPECT_EQ(mask->path->radiusAt(platform::RectCorner::topRight), (platform::Size{30, 30}));
    EXPECT_EQ(mask->path->radiusAt(platform::RectCorner::bottomLeft), (platform::Size{0, 0}));
    EXPECT_EQ(mask->path->radiusAt(platform::RectCorner::bottomRight), (platform::Size{0, 0}));
    auto screen = platform::inspect::render();
    EXPECT_NE(screen.find("label \"Remove card\""), std::string::npos) << screen;
    EXPECT_NE(screen.find("button \"Remove\""), std::string::npos) << screen;
}

TEST_F(PopUpTest, OverANavigationStackTheBackdropCoversTheNavigationControllersView) {
    auto screen = std::make_shared<vorek::BaseViewController>();
    auto nav = platform::NavigationController::create(screen);
    root->present(nav, false);
    auto popUp = showDelete({}, std::nullopt, screen);
    ASSERT_TRUE(popUp);
    // The backdrop goes into the navigation controller's view and not into the screen's own, which
    // would leave the navigation bar uncovered.
    EXPECT_EQ(popUp->xibHandler()->view()->superview(), nav->view());
}

TEST_F(PopUpTest, TheActionButtonReportsWhileShownThenClosesInOrder) {
    std::vector<std::string> events;
    // Declared before the request is built because the handler captures it by reference. It is
    // assigned by the time the button is tapped, so the comparison in the handler sees the real
    // pop-up.
    std::shared_ptr<DeletePopUpViewController> popUp;
    popUp = showDelete({.buttonTitle = "Remove", .didTappedButton = [&] {
                            bool shown = root->presentedViewController() == popUp;
                            events.push_back(shown ? "tapped while shown" : "tapped late");
                        }});
    ASSERT_TRUE(popUp);
    auto backdropView = popUp->xibHandler()->view();
    // Records the state at the moment the completion runs: the backdrop must already have left its
    // superview and root must present nothing.
    popUp->setDismissCompletion([&] {
        events.push_back(std::string("completion: backdrop ") + (backdropView->superview() ? "still there" : "gone") +
                         ", pop-up " + (root->presentedViewController() ? "shown" : "dismissed"));
    });
    EXPECT_TRUE(platform::inspect::tap("Remove"));
    turn();
    // The button's handler runs first, with the pop-up still up. The completion follows after the
    // closing, so a host can rely on a free screen there but not in the handler.
    EXPECT_EQ(events, (std::vector<std::string>{"tapped while shown", "completion: backdrop gone, pop-up dismissed"}));
}

TEST_F(PopUpTest, CloseButtonOutsideTouchAndBackdropCloseWithoutReporting) {
    enum class Way { closeButton, touchAbove, backdrop };
    // Each round must leave root free, since the next one presents on it again. A pop-up that
    // stayed would fail the null check inside showDelete.
    for (Way way : {Way::closeButton, Way::touchAbove, Way::backdrop}) {
        int reported = 0;
        auto popUp = showDelete({.didTappedButton = [&] { ++reported; }});
        ASSERT_TRUE(popUp);
        if (way == Way::closeButton) {
            EXPECT_TRUE(platform::inspect::tap("popup-close"));
        }
        if (way == Way::touchAbove) {
            auto top = container(popUp)->frameInWindow().minY();
            platform::inspect::touch({100, top - 1});
        }
        // The touch is sent to the backdrop's view directly, so it tests the backdrop's own
        // handling and not the pop-up's check against its top edge.
        if (way == Way::backdrop) window->sendTouch(popUp->xibHandler()->view(), {10, 10});
        turn();
        EXPECT_EQ(root->presentedViewController(), nullptr) << static_cast<int>(way);
        EXPECT_EQ(reported, 0);
    }
}

TEST_F(PopUpTest, OnlyATouchAboveTheContainersTopEdgeCloses) {
    auto popUp = showDelete({});
    ASSERT_TRUE(popUp);
    auto frame = container(popUp)->frameInWindow();
    ASSERT_GT(frame.minY(), 100);
    // A touch exactly on the edge counts as inside; only a smaller y closes. With an edge at 400,
    // for example, 400, 450 and 401 keep the pop-up, and 399 closes it.
    for (platform::Point p : {platform::Point{100, frame.minY()}, platform::Point{100, frame.minY() + 50},
                              platform::Point{frame.maxX() - 1, frame.minY() + 1}}) {
        window->sendTouch(popUp->view(), p);  // on the edge, inside, at the side below the edge
        turn();
        EXPECT_EQ(root->presentedViewController(), popUp);
    }
    window->sendTouch(popUp->view(), {100, frame.minY() - 1});
    turn();
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(PopUpTest, TextsAreAlwaysReplacedAndTheHeadImageOnlyWhenSet) {
    auto plain = showDelete({});
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->titleLabel.lock()->text(), std::nullopt);
    EXPECT_EQ(plain->subTitleLabel.lock()->text(), std::nullopt);
    EXPECT_EQ(plain->removeButton.lock()->title(), std::nullopt);
    // No image was passed, so the one from the scene stays, whereas the absent texts above did
    // clear their labels.
    auto sceneImage = plain->deleteImageView.lock()->image();
    ASSERT_TRUE(sceneImage);
    EXPECT_EQ(sceneImage->name(), "ic_delete");
    plain->dismiss();
    turn();

    auto emptyHead = showDelete({}, std::shared_ptr<platform::Image>());
    ASSERT_TRUE(emptyHead);
    // A null image that was passed does replace the scene's. The view then holds an image object
    // without content, not a null pointer, so image() can still be dereferenced.
    EXPECT_FALSE(emptyHead->deleteImageView.lock()->image()->hasContent());
    emptyHead->dismiss();
    turn();

    auto card = vorek::ImageClass::getImage("ic_close");
    ASSERT_TRUE(card);
    auto withHead = showDelete({}, card);
    EXPECT_EQ(withHead->deleteImageView.lock()->image(), card);
}

TEST_F(PopUpTest, TheSamePopUpShownAgainReusesItsBackdropAndEveryDismissalCallsTheCompletion) {
    auto popUp = showDelete({});
    ASSERT_TRUE(popUp);
    auto backdrop = popUp->xibHandler();
    int completions = 0;
    popUp->setDismissCompletion([&] { ++completions; });
    popUp->dismiss();
    turn();
    // This show on an existing pop-up takes effect at once: the backdrop is checked without a turn
    // in between.
    popUp->show(root);
    EXPECT_EQ(popUp->xibHandler(), backdrop);
    EXPECT_EQ(backdrop->view()->superview(), root->view());
    // Two dismissals in a row, with no turn between them, and both call the completion. With the
    // one before the second showing that makes 3, so a completion must tolerate being called more
    // than once per showing.
    popUp->dismiss();
    popUp->dismiss();
    turn();
    EXPECT_EQ(completions, 3);
}

TEST_F(PopUpTest, AMissingSceneShowsNothing) {
    platform::Storyboard::overrideScene("Main", "DeletePopUpViewController", std::nullopt);
    EXPECT_EQ(showDelete({}), nullptr);
    // The identifier now yields a controller of another class. The call must cope with that too
    // and come back without a delete pop-up.
    platform::Storyboard::overrideScene("Main", "DeletePopUpViewController", "PickerViewController");
    EXPECT_EQ(showDelete({}), nullptr);
}
