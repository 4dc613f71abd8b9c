// The cart screen as a customer sees it: the bundled lines of a mock run with their steppers and
// totals, the empty cart of an ordinary run, a failing load, and the mode launcher opening it.
#include "platform/uikit/Storyboard.hpp"
#include "sdk/cart/screens/CartDetailsViewController.hpp"
#include "sdk/checkout/ChoosePaymentMethodHeader.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/LibraryNames.hpp"
#include "sdk/core/ViewControllerIdentifier.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/launch/FrameworkHelper.hpp"
#include "tests/support/SceneOverride.hpp"
#include "tests/support/ScreenFixture.hpp"

using namespace vorek;

namespace {

/// A data source that answers with the given lines and error, at once.
class FixedCartSource : public CartDetailsAPI {
public:
    // Lines and error are kept side by side, so a test can hand over both at once and see which of
    // them the screen obeys.
    FixedCartSource(std::optional<std::vector<CartItems>> lines, std::shared_ptr<VorekError> failure)
        : lines_(std::move(lines)), failure_(std::move(failure)) {}
    // The completion runs inside the call, before it returns. A screen opened over this source
    // therefore has its answer without waiting for a network.
    void getCartItems(CartItemsCompletion completion) override { completion(lines_, failure_); }

private:
    std::optional<std::vector<CartItems>> lines_;
    std::shared_ptr<VorekError> failure_;
};

// Feeds the fixed source to the real view model. The values are static because the replaced scene
// creates the screen itself, which leaves a test no object to pass them to. They must be set
// before the cart is opened.
class FixedCartViewModel : public CartDetailsViewModel {
public:
    static inline std::optional<std::vector<CartItems>> lines;
    static inline std::shared_ptr<VorekError> failure;

protected:
    // The source is made from the static values as they are at this call. Changing them later does
    // not alter a source that was already made.
    std::shared_ptr<CartDetailsAPI> api() const override { return std::make_shared<FixedCartSource>(lines, failure); }
};

/// The cart screen over a fixed data source.
class FixedCartScreen : public CartDetailsViewController {
public:
    // The controller is made on first use and then kept. A new one at each call would bring a new
    // view model, and the loaded lines and changed quantities would be lost between two calls.
    std::shared_ptr<CartDetailsController> controller() override {
        if (!fixed_) fixed_ = std::make_shared<CartDetailsController>(std::make_shared<FixedCartViewModel>());
        return fixed_;
    }

private:
    std::shared_ptr<CartDetailsController> fixed_;
};

// Makes a cart line with just the fields the sums depend on. The lines share id 1, so in these
// tests a line can be told apart by its position but not by its id.
CartItems line(std::optional<double> price, std::optional<std::int64_t> quantity, std::string title = "Item") {
    return CartItems{.id = 1, .productTitle = std::move(title), .price = price, .quantity = quantity};
}

class CartScreenTest : public testsupport::ScreenFixture {
protected:
    // The static values outlive the test that set them, so they are emptied here. Otherwise the
    // next test over the fixed screen would start with these lines or this error.
    void TearDown() override {
        FixedCartViewModel::lines.reset();
        FixedCartViewModel::failure.reset();
        ScreenFixture::TearDown();
    }

    /// Opens the cart through the mode launcher.
    std::shared_ptr<CartDetailsViewController> openCart(bool isMock) {
        // Takes the usual launch parameters, changes the mock flag and goes through the launcher
        // as a host app would. The cast gives null when the screen on top is not a cart, so
        // callers assert the result before using it.
        auto parameters = launchParameters(launchModel());
        parameters.isMock = isMock;
        FrameworkHelper::shared()->showController(SDKMode::cartDetails, parameters);
        settle();
        return std::dynamic_pointer_cast<CartDetailsViewController>(topController());
    }

    // Describes the view model's sections as text, which lets a test compare titles, quantities
    // and amounts without depending on how the table draws them.
    std::string sections(const std::shared_ptr<CartDetailsViewController>& cart) {
        return describeSections(cart->viewModel()->sectionViewModels.value());
    }
};

// A plain substring search, in which case and blanks count.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace

// The total is the sum of the four lines: 180 + 65.5 + 170 + 8.025 = 423.525, shown as 423.53. The
// last line alone shows as 8.03. Tax adds nothing, so subtotal and total are the same.
TEST_F(CartScreenTest, MockRunShowsTheBundledLinesAndTheirTotals) {
    auto cart = openCart(/*isMock=*/true);
    ASSERT_TRUE(cart);
    // The launch reports its success to the host once.
    EXPECT_EQ(callbacks.completions.size(), 1u);
    const auto shown = rendering();
    for (const auto* text : {"Active Orders", "Butter croissant", "180.00 EGP", "Sourdough loaf", "65.50 EGP",
                             "Pistachio baklava", "170.00 EGP", "Sesame ka'ak", "8.03 EGP", "Subtotal", "423.53 EGP",
                             "Tax", "0.00 EGP", "Total"})
        EXPECT_TRUE(contains(shown, text)) << "missing " << text << " in\n" << shown;
    // The loading indicator has to be gone once the lines are there.
    EXPECT_FALSE(contains(shown, "\nhud")) << shown;
}

TEST_F(CartScreenTest, SteppersChangeQuantitiesWithinOneToTenAndTheTotalsFollow) {
    auto cart = openCart(/*isMock=*/true);
    ASSERT_TRUE(cart);
    act({"tap cart-item-plus-1"});
    settle();
    EXPECT_EQ(cart->viewModel()->cartItems.value()[1].quantity, 2);
    EXPECT_TRUE(contains(rendering(), "131.00 EGP"));   // the line
    EXPECT_TRUE(contains(rendering(), "489.03 EGP"));   // subtotal and total: 180 + 131 + 170 + 8.025
    act({"tap cart-item-minus-1", "tap cart-item-minus-1"});  // the second stops at 1
    settle();
    // One more press, after the screen has settled, meets a line that is already at 1 and must
    // leave it there.
    act({"tap cart-item-minus-1"});
    settle();
    EXPECT_EQ(cart->viewModel()->cartItems.value()[1].quantity, 1);
    // The first line starts at 2 pieces of 90 (180.00 in all), so eight presses bring it to 10 and
    // the other four must change nothing.
    for (int i = 0; i < 12; ++i) {
        act({"tap cart-item-plus-0"});
        settle();
    }
    const auto& lines = cart->viewModel()->cartItems.value();
    EXPECT_EQ(lines[0].quantity, 10);
    EXPECT_EQ(lines[0].productTitle, "Butter croissant");  // the other fields are kept
    // Presses on one line leave the quantities of the others alone.
    EXPECT_EQ(lines[2].quantity, 1);
    EXPECT_TRUE(contains(rendering(), "1143.53 EGP")) << rendering();  // 900 + 65.5 + 170 + 8.025
}

TEST_F(CartScreenTest, OrdinaryRunShowsTheHeaderNoRowsAndZeroTotals) {
    auto cart = openCart(/*isMock=*/false);
    ASSERT_TRUE(cart);
    // Comparing the whole description checks the order of the sections and rows as well as their
    // values. The heading comes first without rows, then the three sums, of which the last is
    // marked bold.
    EXPECT_EQ(sections(cart),
              describeSections({makeSection({.isEnable = true,
                                             .sectionHeight = 50,
                                             .sectionModel = SectionModel("Active Orders", std::nullopt, std::nullopt, nullptr),
                                             .sectionType = SectionType::textOnly}),
                                makeSection({.rowViewModels = {std::make_shared<PaymentBreakupCellViewModel>("Subtotal", 0.0),
                                                               std::make_shared<PaymentBreakupCellViewModel>("Tax", 0.0),
                                                               std::make_shared<PaymentBreakupCellViewModel>("Total", 0.0, true)},
                                             .sectionType = SectionType::noText})}));
    EXPECT_TRUE(contains(rendering(), "Active Orders"));
    // The orders' header keeps its title 10 points above its foot.
    auto header = std::dynamic_pointer_cast<ChoosePaymentMethodHeader>(
        cart->controller()->sectionView(cart->controller()->viewModel->sectionViewModels.value()[0]));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->bottomConstraintLabelHeader, 10);
    EXPECT_FALSE(contains(rendering(), "\nhud")) << rendering();
    // Pressing the order button with an empty cart leaves the cart on top. The way out is Back,
    // which returns to the host's screen.
    act({"tap Place Order"});
    settle();
    EXPECT_EQ(topController(), cart);
    act({"tap Back"});
    settle();
    EXPECT_EQ(topController(), host);
}

TEST_F(CartScreenTest, TheSubtotalCountsAbsentPricesAsZeroAndTheRowAsOne) {
    // The replacement has to be in place before the cart is opened, because the launcher takes the
    // screen from this scene.
    testsupport::provideScene<FixedCartScreen>(StoryBoard::cartDetails, ViewControllerIdentifier::cartDetails);
    // Tea gives 10.5 x 3 = 31.5 and Bun 2.25 x 2 = 4.5. Gift lacks a price and Pen a quantity. A
    // missing quantity counts as one in the row and in the subtotal alike, so Pen shows 4.00 and
    // adds 4.
    FixedCartViewModel::lines = std::vector<CartItems>{line(10.5, 3, "Tea"), line(2.25, 2, "Bun"),
                                                       line(std::nullopt, 2, "Gift"), line(4.0, std::nullopt, "Pen")};
    auto cart = openCart(false);
    ASSERT_TRUE(cart);
    const auto text = sections(cart);
    EXPECT_TRUE(contains(text, "title=\"Gift\" quantity=2 total=2.00")) << text;  // the row counts 1.0
    EXPECT_TRUE(contains(text, "title=\"Pen\" quantity=1 total=4.00")) << text;
    EXPECT_TRUE(contains(text, "title=\"Subtotal\" amount=\"40.00 EGP\"")) << text;  // 31.5 + 4.5 + 0 + 4
    EXPECT_TRUE(contains(text, "title=\"Total\" amount=\"40.00 EGP\" bold")) << text;
}

TEST_F(CartScreenTest, LineTotalsAreMadeOnTheDecimalPricesAsTheSubtotalIs) {
    // In binary 2.675 x 3 is 8.0249999... and 1.005 x 3 is 3.0149999...: a line of 8.02 above a
    // subtotal of 8.03 would not add up.
    testsupport::provideScene<FixedCartScreen>(StoryBoard::cartDetails, ViewControllerIdentifier::cartDetails);
    // Both prices are chosen so that three pieces end exactly on half a cent in decimal: 8.025 and
    // 3.015. Rounded half up they show as 8.03 and 3.02.
    FixedCartViewModel::lines = std::vector<CartItems>{line(2.675, 3, "Ka'ak"), line(1.005, 3, "Mint")};
    auto cart = openCart(false);
    ASSERT_TRUE(cart);
    const auto text = sections(cart);
    EXPECT_TRUE(contains(text, "title=\"Ka'ak\" quantity=3 total=8.03")) << text;
    EXPECT_TRUE(contains(text, "title=\"Mint\" quantity=3 total=3.02")) << text;
    // The subtotal adds the unrounded line amounts and is rounded once at the end. Adding the
    // rounded lines would give 11.05 instead.
    EXPECT_TRUE(contains(text, "title=\"Subtotal\" amount=\"11.04 EGP\"")) << text;  // 8.025 + 3.015
    EXPECT_TRUE(contains(rendering(), "8.03 EGP")) << rendering();
}

TEST_F(CartScreenTest, AHugeTotalOrALongCurrencyCodeIsShownWhole) {
    // 1e300 has 301 digits before its decimals; a currency code longer than any real one.
    const std::string currency = "X" + std::string(120, 'Y') + "Z";
    testsupport::provideScene<FixedCartScreen>(StoryBoard::cartDetails, ViewControllerIdentifier::cartDetails);
    // The second line has an ordinary price, which shows that the long currency code is kept whole
    // beside a short number too.
    FixedCartViewModel::lines = std::vector<CartItems>{line(1e300, 1, "Gold"), line(12.5, 3, "Tea")};
    auto cart = openCart(false);
    ASSERT_TRUE(cart);
    // The launch sets the run's currency; the rows read it again when the table reloads.
    VorekSDKConfigurationManager::shared()->currency = currency;
    cart->tableView.lock()->reloadData();
    auto priceOf = [&](int row) {
        auto cell = std::dynamic_pointer_cast<CartItemTableViewCell>(cart->tableView.lock()->cellForRow({0, row}));
        auto label = cell ? cell->priceLabel.lock() : nullptr;
        return label && label->text() ? *label->text() : std::string("<none>");
    };
    const auto huge = priceOf(0);
    // That makes 301 digits, the 4 characters of ".00 " and a currency of 122 characters, 427 in
    // all. A formatter with a fixed buffer would come out shorter.
    EXPECT_EQ(huge.size(), 301 + std::string(".00 ").size() + currency.size()) << huge;
    // Just the first ten digits are compared, because 1e300 has no exact binary value and the
    // digits further down need not be zeros.
    EXPECT_EQ(huge.rfind("1000000000", 0), 0u) << huge;
    EXPECT_TRUE(huge.ends_with(".00 " + currency)) << huge;
    EXPECT_EQ(priceOf(1), "37.50 " + currency);
    const auto text = sections(cart);
    // The section's description must carry the same number as the label, which is the label's text
    // up to its first blank.
    EXPECT_TRUE(contains(text, "title=\"Gold\" quantity=1 total=" + huge.substr(0, huge.find(' ')))) << text;
}

TEST_F(CartScreenTest, QuantitiesFromTheDataOutsideTheRangeOnlyStepTowardsIt) {
    testsupport::provideScene<FixedCartScreen>(StoryBoard::cartDetails, ViewControllerIdentifier::cartDetails);
    // One line lies above the upper limit of 10 and the other below the lower limit of 1. They
    // also share an id, so each stepper has to find its line by position.
    FixedCartViewModel::lines = std::vector<CartItems>{line(1.0, 12), line(1.0, 0)};
    auto cart = openCart(false);
    ASSERT_TRUE(cart);
    // These presses lead further away from the range and must be ignored, not answered by pulling
    // the value to the nearest limit.
    act({"tap cart-item-plus-0", "tap cart-item-minus-1"});
    settle();
    EXPECT_EQ(cart->viewModel()->cartItems.value()[0].quantity, 12);
    EXPECT_EQ(cart->viewModel()->cartItems.value()[1].quantity, 0);
    // Towards the range a press moves by one. 12 becomes 11, which is still above the limit, and 0
    // becomes 1.
    act({"tap cart-item-minus-0", "tap cart-item-plus-1"});
    settle();
    EXPECT_EQ(cart->viewModel()->cartItems.value()[0].quantity, 11);
    EXPECT_EQ(cart->viewModel()->cartItems.value()[1].quantity, 1);
}

TEST_F(CartScreenTest, ALoadErrorGivesTheToastAndTheHostErrorAndKeepsTheTable) {
    testsupport::provideScene<FixedCartScreen>(StoryBoard::cartDetails, ViewControllerIdentifier::cartDetails);
    // The source delivers this line together with the error. The error takes precedence, so the
    // line must not end up in the cart.
    FixedCartViewModel::lines = std::vector<CartItems>{line(5.0, 1, "Ignored")};
    FixedCartViewModel::failure = VorekError::make(500, std::string("Cart unavailable"));
    auto cart = openCart(false);
    ASSERT_TRUE(cart);
    EXPECT_TRUE(waitForText("Cart unavailable"));
    // The host hears of the failure once, with the same message as the toast.
    ASSERT_EQ(callbacks.errors.size(), 1u);
    EXPECT_EQ(callbacks.errors[0]->message(), "Cart unavailable");
    // The list is present but empty, and the cart remains the screen on top.
    EXPECT_TRUE(cart->viewModel()->cartItems.value().empty());
    EXPECT_EQ(topController(), cart);
}

TEST_F(CartScreenTest, AnErrorWithoutAMessageReachesTheHostWithoutAToast) {
    testsupport::provideScene<FixedCartScreen>(StoryBoard::cartDetails, ViewControllerIdentifier::cartDetails);
    // With no message there is nothing to show the customer, but the host still has to learn that
    // the load failed.
    FixedCartViewModel::failure = VorekError::make(500, std::nullopt);
    auto cart = openCart(false);
    ASSERT_TRUE(cart);
    EXPECT_EQ(callbacks.errors.size(), 1u);
    EXPECT_FALSE(contains(rendering(), "toast")) << rendering();
}

TEST_F(CartScreenTest, TheLauncherReports204WhenTheSceneIsMissing) {
    // An override with nullopt takes the scene away, so the launcher finds no screen to show.
    platform::Storyboard::overrideScene(StoryBoard::cartDetails, ViewControllerIdentifier::cartDetails, std::nullopt);
    // No cart is on top, so the cast in the helper gives null even for a mock run.
    EXPECT_FALSE(openCart(true));
    ASSERT_EQ(callbacks.preCompletions.size(), 1u);
    EXPECT_EQ(callbacks.preCompletions[0]->errorCode(), 204);
    EXPECT_EQ(callbacks.preCompletions[0]->message(), "Requested Controller Not Found");
    // The failure arrives through the pre-completion callback, and the normal completion must stay
    // silent.
    EXPECT_TRUE(callbacks.completions.empty());
}

TEST_F(CartScreenTest, ProductImagesLoadFromTheirAddressAndOtherAddressesShowNone) {
    // A PNG header is all the loader needs to know the image and its size.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x30\0\0\0\x20", 24);
    // The 24 bytes run up to the image's width and height, 0x30 by 0x20. The five zero bytes fill
    // the header's data up to the 13 bytes the PNG format asks for.
    sim().script("img/tea.png", gatewaysim::Reply{200, "image/png", png + std::string(5, '\0')});
    // Puts an image address on an ordinary line; whether it is usable is left for the cell to
    // decide.
    auto withImage = [](std::string title, std::string address) {
        auto item = line(1.0, 1, std::move(title));
        item.productImage = std::move(address);
        return item;
    };
    testsupport::provideScene<FixedCartScreen>(StoryBoard::cartDetails, ViewControllerIdentifier::cartDetails);
    FixedCartViewModel::lines = std::vector<CartItems>{withImage("Tea", url("img/tea.png")), withImage("Pen", "not a url"),
                                                       withImage("Ink", "file:///etc/passwd")};
    auto cart = openCart(false);
    ASSERT_TRUE(cart);
    // Gives null for a missing cell as well as for a cell without an image, so it can be polled
    // while the table is still filling.
    auto imageOf = [&](int row) {
        auto cell = std::dynamic_pointer_cast<CartItemTableViewCell>(cart->tableView.lock()->cellForRow({0, row}));
        return cell ? cell->productImageView.lock()->image() : nullptr;
    };
    // The image arrives later through the main queue, so the queue is run until the first row has
    // it or the limit is reached.
    ASSERT_TRUE(platform::MainQueue::shared().runUntil([&] { return imageOf(0) != nullptr; }, 10));
    EXPECT_EQ(imageOf(0)->size(), (platform::Size{48, 32}));
    // These two are checked after the first image has arrived. Checked at once, they could be
    // empty merely because nothing had been loaded yet.
    EXPECT_EQ(imageOf(1), nullptr);
    EXPECT_EQ(imageOf(2), nullptr);
}
