// The small stand-ins screens use: attributed text, per-state button images, radio buttons,
// banners, the pasteboard, and the image loader (over real HTTP against the loopback simulator).
#include "platform/foundation/MainQueue.hpp"
#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/Pasteboard.hpp"
#include "platform/uikit/Window.hpp"
#include "platform/widgets/Banner.hpp"
#include "platform/widgets/ImageLoader.hpp"
#include "platform/widgets/RadioButtonGroup.hpp"
#include "tests/support/SimulatorFixture.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Fills a controller's view by way of the callback before the window shows it. Callers hold on to
// the returned window so that it lives through the test.
std::shared_ptr<Window> showScreen(const std::function<void(View&)>& build) {
    auto window = std::make_shared<Window>(Rect(0, 0, 375, 812));
    auto controller = std::make_shared<ViewController>();
    build(*controller->view());
    window->setRootViewController(controller);
    window->makeKeyAndVisible();
    return window;
}

// Builds just the start of a PNG: the 8-byte signature, the header chunk's length and name, then
// the sizes. There is no checksum or pixel data, so it serves only to give an image a size. The
// length 16 is explicit because the literal contains zero bytes.
std::string png(std::uint32_t width, std::uint32_t height) {
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores its numbers with the highest byte first: 120 becomes 0, 0, 0, 0x78.
    for (std::uint32_t v : {width, height})
        for (int shift : {24, 16, 8, 0}) b.push_back(static_cast<char>((v >> shift) & 0xFF));
    // Width and height take 8 of the header's 13 bytes; these five fill the rest.
    return b + std::string(5, '\0');
}

// Logs both kinds of report in one list, so their order can be checked. It dereferences the title,
// so each button needs one.
class Choices : public RadioButtonGroupDelegate {
public:
    std::vector<std::string> log;
    void didSelectButton(RadioButtonGroup&, RadioButton& b) override { log.push_back("select " + *b.title()); }
    void didDeselectButton(RadioButtonGroup&, RadioButton& b) override { log.push_back("deselect " + *b.title()); }
};

} // namespace

TEST(Widgets, AttributedTextShowsItsPlainTextAndButtonsFallBackToTheNormalState) {
    AttributedString text("Click here", TextAttributes{.foregroundColor = Color::rgb(255, 81, 0)});
    text.append(" now", TextAttributes{.font = Font::systemFont(16), .underline = UnderlineStyle::single});
    EXPECT_EQ(text.string(), "Click here now");
    // The appended text keeps its own attributes and forms a second run. An underline on that run
    // alone is enough for hasUnderline.
    EXPECT_EQ(text.runs().size(), 2u);
    EXPECT_TRUE(text.hasUnderline());

    Label label;
    label.setAttributedText(text);
    EXPECT_EQ(label.text(), "Click here now");
    label.setText("Plain");  // plain text replaces the attributed text
    EXPECT_FALSE(label.attributedText());

    auto button = std::make_shared<Button>();
    auto normal = Image::fromData(png(4, 4));
    auto disabled = Image::fromData(png(2, 2));
    button->setTitle(std::string("Pay"));
    button->setAttributedTitle(AttributedString("Change card", TextAttributes{.underline = UnderlineStyle::single}));
    // Without a state argument the image is set for the normal state, the one other states fall
    // back to.
    button->setBackgroundImage(normal);
    button->setBackgroundImage(disabled, ControlState::disabled);
    EXPECT_EQ(button->shownTitle(), "Change card");  // the attributed title wins over the plain one
    EXPECT_EQ(button->currentBackgroundImage(), normal);
    button->setSelected(true);
    EXPECT_EQ(button->currentBackgroundImage(), normal);  // no selected image: the normal one
    // The button is still selected here, so this also shows that the disabled image is used when
    // both states hold.
    button->setEnabled(false);
    EXPECT_EQ(button->currentBackgroundImage(), disabled);
}

TEST(Widgets, RadioButtonsKeepOneOnAndReportOnlyAPersonsChoices) {
    auto group = std::make_shared<RadioButtonGroup>(Rect(0, 100, 375, 44));
    auto choices = std::make_shared<Choices>();
    std::vector<std::shared_ptr<RadioButton>> buttons;
    for (std::string title : {"Home", "Work", "Other"}) {
        // The number of buttons made so far sets the position: x is 0, 120 and 240. At 110 points
        // wide they do not overlap, and the last ends at 350, within the group's 375.
        auto b = std::make_shared<RadioButton>(Rect(double(buttons.size()) * 120, 0, 110, 44));
        b->setTitle(title);
        group->addSubview(b);
        buttons.push_back(b);
    }
    group->setDelegate(choices);
    // The window must stay alive in this variable, since inspect::tap and inspect::render work on
    // what is on screen.
    auto window = showScreen([&](View& root) { root.addSubview(group); });

    group->select(buttons[1]);  // from code: not reported
    EXPECT_EQ(group->selectedButton(), buttons[1]);
    EXPECT_TRUE(choices->log.empty());

    EXPECT_TRUE(inspect::tap("Other"));
    EXPECT_TRUE(inspect::tap("Other"));  // the button that is on stays on, unreported
    // The button going off is reported before the one coming on. "Work" is reported although it
    // was switched on from code, because a tap switched it off.
    EXPECT_EQ(choices->log, (std::vector<std::string>{"deselect Work", "select Other"}));
    EXPECT_EQ(group->selectedButton(), buttons[2]);
    EXPECT_FALSE(buttons[1]->isOn());
    EXPECT_NE(inspect::render().find("button \"Other\" (selected)"), std::string::npos);
}

TEST(Widgets, ABannerShowsOverTheScreenUntilItsTimeOrATap) {
    auto window = showScreen([](View&) {});
    std::vector<bool> ended;
    // The 3 is the time in seconds the banner stays up, and the callback's flag tells whether a
    // tap ended it.
    Banner::show(window, BannerContent{.theme = BannerTheme::error, .title = "Payment failed", .body = "Card declined"}, 3,
                 [&](bool tapped) { ended.push_back(tapped); });
    EXPECT_NE(inspect::render().find("banner error \"Payment failed\" \"Card declined\""), std::string::npos);

    // A second banner replaces the first.
    Banner::show(window, BannerContent{.title = "Saved"}, 3, [&](bool tapped) { ended.push_back(tapped); });
    EXPECT_EQ(inspect::render().find("Payment failed"), std::string::npos);
    EXPECT_TRUE(inspect::tap("Saved"));
    // The first banner ended by being replaced, which counts as not tapped; the second was tapped.
    EXPECT_EQ(ended, (std::vector<bool>{false, true}));
    EXPECT_FALSE(Banner::current(*window));

    Banner::show(window, BannerContent{.title = "Later"}, 3);
    // 2.9 seconds is just short of the banner's 3; the further 0.2 brings it to 3.1, past the end.
    inspect::settle(2.9);
    EXPECT_TRUE(Banner::current(*window));
    inspect::settle(0.2);
    EXPECT_FALSE(Banner::current(*window));
}

TEST(Widgets, ThePasteboardHoldsOneStringAndANewRunStartsEmpty) {
    auto board = Pasteboard::general();
    // The pasteboard is shared by the whole process, so this check and the count of 2 below hold
    // only if nothing wrote to it earlier in the same run.
    EXPECT_FALSE(board->hasStrings());
    board->setString("PROMO-42");
    board->setString("PROMO-43");
    EXPECT_EQ(board->string(), "PROMO-43");
    // Both writes are counted, although only the last string is kept.
    EXPECT_EQ(board->changeCount(), 2);
    EXPECT_EQ(Pasteboard::general(), board);
}

namespace {
// Loads images into one view and keeps the number of completions and the last error, so a test can
// tell a missing call from a repeated one.
class ImageLoaderTest : public testsupport::SimulatorTest {
protected:
    std::shared_ptr<ImageView> view = std::make_shared<ImageView>(Rect(0, 0, 60, 60));
    std::shared_ptr<Image> placeholder = Image::fromData(png(1, 1));
    int calls = 0;
    std::optional<NetError> error;

    void load(const std::string& address) {
        // Returns before the image is there. The completion captures this fixture, so a test
        // should wait for it before it ends.
        ImageLoader::shared()->setImage(view, URL::fromString(address), placeholder, [this](std::shared_ptr<Image>, std::optional<NetError> e) {
            ++calls;
            error = e;
        });
    }
    // Waits for the first completion, then drains the queue so that a repeated one would be
    // counted as well. calls must be back at 0 before a further load, or this returns without
    // waiting.
    void wait() {
        ASSERT_TRUE(MainQueue::shared().runUntil([&] { return calls > 0; }, 10));
        MainQueue::shared().drain();
    }
};
} // namespace

TEST_F(ImageLoaderTest, SetsTheDownloadedImageWithTheIndicatorWhileLoadingAndCachesIt) {
    sim().script("img/product.png", gatewaysim::Reply{200, "image/png", png(120, 80)});
    ImageLoader::shared()->setIndicator(view, ActivityIndicatorStyle::gray);
    load(url("img/product.png"));
    // The main queue has not run since the load began, so the reply cannot have been applied yet:
    // the view must show the placeholder and a moving indicator.
    EXPECT_EQ(view->image(), placeholder);  // at once
    EXPECT_TRUE(ImageLoader::shared()->indicator(*view)->isAnimating());
    wait();
    EXPECT_FALSE(error);
    EXPECT_EQ(view->image()->size(), (Size{120, 80}));
    EXPECT_FALSE(ImageLoader::shared()->indicator(*view)->isAnimating());

    // The second load of the address comes from the cache: no request.
    sim().clearRecordedRequests();
    // Without this reset wait() would take the first load's completion for the second's. An image
    // from the cache must also report completion.
    calls = 0;
    load(url("img/product.png"));
    wait();
    EXPECT_EQ(view->image()->size(), (Size{120, 80}));
    EXPECT_TRUE(sim().recordedRequests().empty());
}

TEST_F(ImageLoaderTest, KeepsThePlaceholderForABodyThatIsNoImageTooLargeOrNotOverHttp) {
    struct Case {
        std::string address;
        long code;
    };
    // Status and content type both claim an image, so only the body can give the failure away.
    sim().script("img/broken.png", gatewaysim::Reply{200, "image/png", "<html>not found</html>"});
    // The header is well formed, so size is the only reason to refuse it: 29 + 4096 = 4125 bytes
    // against the limit of 1024. The broken body has just 22 bytes and stays under that limit.
    sim().script("img/huge.png", gatewaysim::Reply{200, "image/png", png(10, 10) + std::string(4096, 'x')});
    ImageLoader::shared()->maximumBytes = 1024;
    // Each case must end in exactly one completion with its own error code, leaving the
    // placeholder in the view.
    for (const auto& c : {Case{url("img/broken.png"), URLError::cannotDecodeContentData},
                          Case{url("img/huge.png"), URLError::dataLengthExceedsMaximum},
                          Case{"file:///etc/passwd", URLError::unsupportedURL}}) {
        SCOPED_TRACE(c.address);
        calls = 0;
        load(c.address);
        wait();
        EXPECT_EQ(calls, 1);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, c.code);
        EXPECT_EQ(view->image(), placeholder);
    }
}

TEST_F(ImageLoaderTest, ANewLoadForTheViewCancelsTheEarlierOne) {
    // The last number is the reply's delay in seconds. 0.3 keeps the first load pending while the
    // second replaces it, and 0.6 makes the sentinel's reply come after both.
    sim().script("img/slow.png", gatewaysim::Reply{200, "image/png", png(5, 5), 0.3});
    sim().script("img/slower.png", gatewaysim::Reply{200, "image/png", png(9, 9), 0.6});
    sim().script("img/fast.png", gatewaysim::Reply{200, "image/png", png(7, 7)});
    int slowCalls = 0;
    bool sentinelDone = false;
    ImageLoader::shared()->setImage(view, URL::fromString(url("img/slow.png")), nullptr, [&](auto, auto) { ++slowCalls; });
    // Started for the same view before the queue has run, so the slow load is still pending when
    // it is replaced.
    load(url("img/fast.png"));
    // Another view's later, slower load: once it is done, the replaced load's reply has come and gone.
    auto sentinel = std::make_shared<ImageView>();
    // Uses a view of its own, as a load for the first view would cancel the fast one.
    ImageLoader::shared()->setImage(sentinel, URL::fromString(url("img/slower.png")), nullptr, [&](auto, auto) { sentinelDone = true; });
    wait();
    ASSERT_TRUE(MainQueue::shared().runUntil([&] { return sentinelDone; }, 10));
    // A replaced load ends silently: its completion is not called, not even with an error.
    EXPECT_EQ(slowCalls, 0);
    // 7 by 7 is the fast image; 5 by 5 would mean that the late reply had overwritten it.
    EXPECT_EQ(view->image()->size(), (Size{7, 7}));
}
