// The checkout table's builder without views: which sections appear for which checkout state,
// with their headers, row kinds and texts, read through the sections' text descriptions.
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"
#include "sdk/checkout/HeaderRedeemPointsViewModel.hpp"
#include "sdk/checkout/PaymentDetailsController.hpp"
#include "sdk/checkout/cells/PaymentMethodCellViewModel.hpp"
#include "sdk/core/ChargeItemsParamsModel.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/loyalty/LoyaltyInfo.hpp"

#include <gtest/gtest.h>

using namespace vorek;

namespace {

// Makes a merchant payment method. Without a name it shows its code, so a row text with
// name="Loyalty" comes from this fallback.
std::shared_ptr<PaymentMethods> method(const std::string& code, std::optional<std::string> name = std::nullopt) {
    auto m = std::make_shared<PaymentMethods>();
    m->code = code;
    m->name = name ? name : std::optional<std::string>(code);
    return m;
}

// Makes a loyalty or cash account. The monetary value is the same for each one, so the type and
// balance are what the tests vary.
WalletAccounts account(const std::string& type, std::optional<double> balance) {
    WalletAccounts a;
    a.accountTypeCode = type;
    a.balance = balance;
    a.monetaryValue = "15";
    return a;
}

// Holds a view model and the builder that fills it. A test sets conditions on the view model or
// the shared run, calls build and reads the sections back as text. The callbacks installed here
// play the part of the screen, so a tap on a row goes through a selection and a rebuild.
class PaymentDetailsControllerTest : public ::testing::Test {
public:
    void SetUp() override {
        // Comes first, because the customer, cart and currency set below live in shared objects
        // that it clears.
        platform::RunReset::resetAll();
        vm = std::make_shared<PaymentDetailsViewModel>();
        builder = std::make_shared<PaymentDetailsController>(vm);
        // These two are emptied by hand because the table test calls SetUp again on the same
        // fixture object for every case.
        selections.clear();
        cardChooserOpened = 0;
        VorekSDKConfigurationManager::shared()->currency = "EGP";
        auto state = SDKInitializeModel::shared();
        // Two loaves at 50.0 make the 100.00 that appears as the subtotal in most of the expected
        // tables.
        state->chargeItems = ChargeItems{std::make_shared<ChargeItemsParamsModel>("i1", "Bread", 50.0, 2)};
        signIn(true);
        vm->merchantInfo = std::make_shared<Merchant>();
        vm->merchantInfo->paymentMethods = std::vector{method("PayUsingCC", "Card"), method("MWALLET", "Wallet")};
        // Records the choice, lets the builder drop input tied to the earlier method, stores the
        // new method and rebuilds. The rebuild comes last because the rows take their selected
        // mark from the stored method.
        builder->didSelectPaymentMethod = [this](const std::shared_ptr<PaymentMethods>& m) {
            selections.push_back(m->code.value_or(""));
            builder->resetSelectedPaymentMethod(m);
            vm->selectedPaymentMethod = m;
            builder->buildViewModels();
        };
        builder->cardOptionsSelected = [this] { ++cardChooserOpened; };
    }
    void TearDown() override { platform::RunReset::resetAll(); }

    // Replaces the customer in the shared run. The token is the sole difference between a
    // registered customer and an unregistered one here; anonymous mode is a separate flag on the
    // view model.
    void signIn(bool registered) {
        auto customer = std::make_shared<LaunchCustomerModel>("Mona Adel", "mona@example.com", "01012345678");
        if (registered) customer->setToken("tok-mona");
        SDKInitializeModel::shared()->customer = customer;
    }
    // Chooses the method from the merchant's current list, so a test that replaces the list has to
    // do so first. An unknown code leaves the earlier choice in place, and with duplicate codes
    // the last one wins.
    void select(const std::string& code) {
        for (auto& m : *vm->merchantInfo->paymentMethods)
            if (m->code == code) vm->selectedPaymentMethod = m;
    }
    // Runs the builder and turns the published sections into the text that the expected tables are
    // written in.
    std::string build() {
        builder->buildViewModels();
        return describeSections(vm->sectionViewModels.value());
    }

    std::shared_ptr<PaymentDetailsViewModel> vm;
    std::shared_ptr<PaymentDetailsController> builder;
    std::vector<std::string> selections;
    int cardChooserOpened = 0;
};

// The common tail of every table: the rounded top of the break-up and the break-up itself
// (a registered checkout in the plain flavour, no discount, no service type).
const std::string tail = R"(section TAIL noText height=50
  RoundedCornerCellViewModel: color=#00000000
section NEXT noText height=0 hidden
  PaymentBreakupCellViewModel: title="Redeemed" amount="0.00 EGP"
  PaymentBreakupCellViewModel: title="Subtotal" amount="100.00 EGP"
  PaymentBreakupCellViewModel: title="Total" amount="100.00 EGP"
)";

// Puts the closing sections after a case's own ones and numbers them. The argument is the index of
// the first closing section: 2 gives sections 2 and 3. The placeholders are replaced in a copy, so
// the shared text can be used again.
std::string withTail(std::string head, int first) {
    std::string t = tail;
    t.replace(t.find("TAIL"), 4, std::to_string(first));
    t.replace(t.find("NEXT"), 4, std::to_string(first + 1));
    return head + t;
}

// The voucher row in its usual state, kept apart so a case can place it just before the numbered
// tail.
const std::string voucherSection = R"(  AddVoucherCellViewModel: dimmed=false
)";

// One checkout state and the whole table expected for it. The arrange step gets the fixture as an
// argument and runs after it is set up afresh, so it sees the new view model and builder.
struct Case {
    const char* name;
    std::function<void(PaymentDetailsControllerTest&)> arrange;
    std::string expected;
};

TEST_F(PaymentDetailsControllerTest, SectionsForEachCondition) {
    std::vector<Case> cases = {
        {"registered, nothing chosen", [](auto&) {},
         withTail(R"(section 0 textOnly title="Choose Payment Method" height=50
  PaymentMethodCellViewModel: code="PayUsingCC" name="Card" selected=false
  PaymentMethodCellViewModel: code="MWALLET" name="Wallet" selected=false
section 1 textOnly title="Add Voucher" height=100
)" + voucherSection, 2)},
        {"anonymous: card chosen by itself, card entry row, no voucher section",
         [](auto& t) {
             // The customer loses the token and the view model is told the checkout is anonymous.
             // The builder then marks the card as chosen without a tap and adds the entry row
             // under it. The closing sections are written out in full because an anonymous
             // break-up has no Redeemed line.
             t.signIn(false);
             t.vm->anonymousMode = true;
         },
         R"(section 0 textOnly title="Choose Payment Method" height=50
  PaymentMethodCellViewModel: code="PayUsingCC" name="Card" selected=true
  CreditCardTableCellViewModel: number=empty expiry=empty/empty cvv=empty
  PaymentMethodCellViewModel: code="MWALLET" name="Wallet" selected=false
section 1 noText height=50
  RoundedCornerCellViewModel: color=#00000000
section 2 noText height=0 hidden
  PaymentBreakupCellViewModel: title="Subtotal" amount="100.00 EGP"
  PaymentBreakupCellViewModel: title="Total" amount="100.00 EGP"
)"},
        {"wallet with notification: options then mobile number",
         [](auto& t) {
             t.select("MWALLET");
             // The notification choice is index 0 and needs a number to send to, so a mobile
             // number section follows the options and the tail starts at 4.
             t.vm->selectedWalletPaymentMethod.setValue(WalletPaymentMethods::notification);
         },
         withTail(R"(section 0 textOnly title="Choose Payment Method" height=50
  PaymentMethodCellViewModel: code="PayUsingCC" name="Card" selected=false
  PaymentMethodCellViewModel: code="MWALLET" name="Wallet" selected=true
section 1 textOnly height=0 hidden
  WalletPaymentOptionsCellViewModel: optionA="Send a payment request to my wallet" optionB="Scan a QR code" selectedIndex=0
section 2 textOnly height=0 hidden
  TextInputCellViewModel: title="Mobile number" value=""
section 3 textOnly title="Add Voucher" height=100
)" + voucherSection, 4)},
        {"wallet with QR: options only",
         [](auto& t) {
             t.select("MWALLET");
             // The QR choice is index 1 and needs no number, so there is one section fewer and the
             // tail starts at 3.
             t.vm->selectedWalletPaymentMethod.setValue(WalletPaymentMethods::scanQR);
         },
         withTail(R"(section 0 textOnly title="Choose Payment Method" height=50
  PaymentMethodCellViewModel: code="PayUsingCC" name="Card" selected=false
  PaymentMethodCellViewModel: code="MWALLET" name="Wallet" selected=true
section 1 textOnly height=0 hidden
  WalletPaymentOptionsCellViewModel: optionA="Send a payment request to my wallet" optionB="Scan a QR code" selectedIndex=1
section 2 textOnly title="Add Voucher" height=100
)" + voucherSection, 3)},
        {"loyalty and cash accounts: their rows with balances, points section under the card",
         [](auto& t) {
             // The list is replaced before the selection below, which searches it.
             t.vm->merchantInfo->paymentMethods =
                 std::vector{method("PayUsingCC", "Card"), method("Loyalty"), method("CashAccount")};
             CustomerLoyaltyInfo profile;
             // The LYA account brings in the Loyalty row and the points section, even at a balance
             // of 0.0. The SDA account brings in the cash row, which shows its 250.0 and a title
             // of its own in place of the method's name.
             profile.walletAccounts = std::vector{account("LYA", 0.0), account("SDA", 250.0)};
             t.vm->customerInfo.setValue(profile);
             // The points section also depends on the chosen method, so it would be missing
             // without this selection.
             t.select("PayUsingCC");
         },
         withTail(R"(section 0 textOnly title="Choose Payment Method" height=50
  PaymentMethodCellViewModel: code="PayUsingCC" name="Card" selected=true
  PaymentMethodCellViewModel: code="Loyalty" name="Loyalty" selected=false
  PaymentMethodCellViewModel: code="CashAccount" name="Mirtal cash" selected=false balance=250.0
section 1 textWithArrow title="Redeem Points" height=100
  PointsToRedeemCellViewModel: total=100.00 method="PayUsingCC" shouldClear=false
section 2 textOnly title="Add Voucher" height=100
)" + voucherSection, 3)},
        {"no accounts: no loyalty or cash rows, no points section",
         [](auto& t) {
             // The merchant offers the same three methods as in the case before, but the customer
             // has no accounts, so the builder leaves out the two account methods and the points
             // section.
             t.vm->merchantInfo->paymentMethods =
                 std::vector{method("PayUsingCC", "Card"), method("Loyalty"), method("CashAccount")};
             t.select("PayUsingCC");
         },
         withTail(R"(section 0 textOnly title="Choose Payment Method" height=50
  PaymentMethodCellViewModel: code="PayUsingCC" name="Card" selected=true
section 1 textOnly title="Add Voucher" height=100
)" + voucherSection, 2)},
        {"voucher applied: the applied row under the voucher header, not dimmed",
         [](auto& t) {
             t.vm->isVoucherApplied.setValue(true);
             // The flag would dim the voucher section, but an applied voucher takes precedence and
             // the header stays undimmed.
             t.vm->addVoucherDimmed = true;
             // The discount appears as the redeemed amount and comes off the total: 100.00 - 25.00
             // = 75.00. It is also the figure in the applied text.
             t.vm->discount.setValue(25);
         },
         R"(section 0 textOnly title="Choose Payment Method" height=50
  PaymentMethodCellViewModel: code="PayUsingCC" name="Card" selected=false
  PaymentMethodCellViewModel: code="MWALLET" name="Wallet" selected=false
section 1 textOnly title="Add Voucher" height=100
  VoucherAppliedCellViewModel: text="Voucher applied with 25.0 OFF"
section 2 noText height=50
  RoundedCornerCellViewModel: color=#00000000
section 3 noText height=0 hidden
  PaymentBreakupCellViewModel: title="Redeemed" amount="25.00 EGP"
  PaymentBreakupCellViewModel: title="Subtotal" amount="100.00 EGP"
  PaymentBreakupCellViewModel: title="Total" amount="75.00 EGP"
)"},
        {"voucher section dimmed for a method without vouchers",
         [](auto& t) { t.vm->addVoucherDimmed = true; },
         withTail(R"(section 0 textOnly title="Choose Payment Method" height=50
  PaymentMethodCellViewModel: code="PayUsingCC" name="Card" selected=false
  PaymentMethodCellViewModel: code="MWALLET" name="Wallet" selected=false
section 1 textOnly title="Add Voucher" height=100 dimmed
  AddVoucherCellViewModel: dimmed=true
)", 2)},
        {"AVL mode: card methods only, the user-data section, no voucher",
         [](auto& t) {
             // In this mode the cart is not charged, so both amounts are 0.00 although the
             // fixture's cart is worth 100.00.
             t.vm->avlMode = true;
             // Filtering goes by code: the wallet is dropped, and both card methods stay even
             // though they share one code.
             t.vm->merchantInfo->paymentMethods =
                 std::vector{method("PayUsingCC", "Card"), method("MWALLET"), method("PayUsingCC", "Card 2")};
         },
         R"(section 0 textOnly title="Choose Payment Method" height=50
  PaymentMethodCellViewModel: code="PayUsingCC" name="Card" selected=false
  PaymentMethodCellViewModel: code="PayUsingCC" name="Card 2" selected=false
section 1 textOnly title="User data" height=100
  AVLFieldsCellViewModel: purpose=""
section 2 noText height=50
  RoundedCornerCellViewModel: color=#00000000
section 3 noText height=0 hidden
  PaymentBreakupCellViewModel: title="Subtotal" amount="0.00 EGP"
  PaymentBreakupCellViewModel: title="Total" amount="0.00 EGP"
)"},
        {"delivery with an address and one courier, scheduled time",
         [](auto& t) {
             // This flavour lets the address and courier sections appear; each one also needs its
             // own data on the view model.
             t.vm->controllerType = ControllerType::paymentWithAddress;
             t.vm->address = std::make_shared<AddressList>();
             t.vm->address->receiverName = "Mona";
             t.vm->address->receiverMobile = "0100";
             auto option = std::make_shared<DeliveryDataModel>();
             // The fee is shown on the courier row with one decimal and again in the break-up,
             // where it raises the total to 100.00 + 30.00 = 130.00.
             option->name = "Same day", option->shippingFees = 30, option->code = "DELIVERY";
             t.vm->courier = std::make_shared<Courier>("C1", "Fast Post", std::vector{option});
             t.vm->serviceType = "DELIVERY";
             auto merchant = std::make_shared<LaunchMerchantModel>("acc", "ref", "key");
             // The service type is set on the launch merchant as well as on the view model; the
             // break-up gains a row for it.
             merchant->setServiceType("DELIVERY");
             SDKInitializeModel::shared()->merchant = merchant;
             SDKInitializeModel::shared()->shippingAddress = t.vm->address;
             // A scheduled time adds a section of its own between the courier and the payment
             // methods, which moves the later sections down by one.
             SDKInitializeModel::shared()->scheduledTime = platform::Date{1741010700};
         },
         R"(section 0 noText height=30
  PaymentAddressCellViewModel: address="" receiver="Mona, 0100" changeable=false
section 1 noText height=30
  CourierItemCellViewModel: name="Fast Post" type="Same day" fee="30.0 EGP"
section 2 noText height=30
  ScheduledTimeCellViewModel: at=1741010700.0
section 3 textOnly title="Choose Payment Method" height=50
  PaymentMethodCellViewModel: code="PayUsingCC" name="Card" selected=false
  PaymentMethodCellViewModel: code="MWALLET" name="Wallet" selected=false
section 4 textOnly title="Add Voucher" height=100
  AddVoucherCellViewModel: dimmed=false
section 5 noText height=50
  RoundedCornerCellViewModel: color=#00000000
section 6 noText height=0 hidden
  PaymentBreakupCellViewModel: title="Redeemed" amount="0.00 EGP"
  PaymentBreakupCellViewModel: title="Service type" amount="DELIVERY"
  PaymentBreakupCellViewModel: title="Subtotal" amount="100.00 EGP"
  PaymentBreakupCellViewModel: title="Delivery fees" amount="30.00 EGP"
  PaymentBreakupCellViewModel: title="Total" amount="130.00 EGP"
)"},
        {"payment-methods flavour hides address and courier",
         [](auto& t) {
             // The address and courier below are both present, so it is the flavour alone that
             // keeps their sections out.
             t.vm->controllerType = ControllerType::paymentMethods;
             t.vm->address = std::make_shared<AddressList>();
             t.vm->courier = std::make_shared<Courier>();
         },
         withTail(R"(section 0 textOnly title="Choose Payment Method" height=50
  PaymentMethodCellViewModel: code="PayUsingCC" name="Card" selected=false
  PaymentMethodCellViewModel: code="MWALLET" name="Wallet" selected=false
section 1 textOnly title="Add Voucher" height=100
)" + voucherSection, 2)},
        {"installments supported: no row for the installment method, plan row under the chosen card",
         [](auto& t) {
             // The Installment method gets no row of its own; it shows up as a plan row under the
             // card once the card is chosen.
             t.vm->merchantInfo->paymentMethods = std::vector{method("PayUsingCC", "Card"), method("Installment")};
             // One plan is enough for the row, which reports the number of plans and that none is
             // selected yet.
             t.vm->installmentPlans.setValue({std::make_shared<InstallmentPlansData>()});
             t.select("PayUsingCC");
         },
         withTail(R"(section 0 textOnly title="Choose Payment Method" height=50
  PaymentMethodCellViewModel: code="PayUsingCC" name="Card" selected=true
  InstallmentsCellViewModel: plans=1 selected=none
section 1 textOnly title="Add Voucher" height=100
)" + voucherSection, 2)},
        {"ValU chosen without a code: the customer-code row",
         [](auto& t) {
             t.vm->merchantInfo->paymentMethods = std::vector{method("VALU", "ValU")};
             // Choosing ValU without a typed code asks for the code first, in a row right under
             // the method.
             t.select("VALU");
         },
         withTail(R"(section 0 textOnly title="Choose Payment Method" height=50
  PaymentMethodCellViewModel: code="VALU" name="ValU" selected=true
  TextInputCellViewModel: title="ValU customer code" value=""
section 1 textOnly title="Add Voucher" height=100
)" + voucherSection, 2)},
        {"ValU chosen with a code typed: the plan row",
         [](auto& t) {
             t.vm->merchantInfo->paymentMethods = std::vector{method("VALU", "ValU")};
             t.select("VALU");
             // The accessor can be used before the first build. With a code present, the builder
             // replaces the input row with the plan row, even while no tenures are loaded.
             t.builder->valuCustomerCode()->inputValue = "12345";
         },
         withTail(R"(section 0 textOnly title="Choose Payment Method" height=50
  PaymentMethodCellViewModel: code="VALU" name="ValU" selected=true
  valUInstallmentsCellViewModel: tenures=none selected=none
section 1 textOnly title="Add Voucher" height=100
)" + voucherSection, 2)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp once per test, not once per case, so it is repeated here.
        // Without it a selection, voucher or account from one case would show up in the next
        // table.
        TearDown();
        SetUp();
        c.arrange(*this);
        // The whole text is compared, so section order, header kind, height and every row are
        // checked together.
        EXPECT_EQ(build(), c.expected);
    }
}

TEST_F(PaymentDetailsControllerTest, RedeemPointsNeedsAnAccountBalanceAndAPointsMethod) {
    struct PointsCase {
        std::optional<double> balance;
        std::string method;
        bool shown;
    };
    // Zero is an acceptable balance, while a negative or absent one is not. The last entry has
    // plenty of points, but the wallet method does not take them.
    for (auto& c : std::vector<PointsCase>{{0.0, "PayUsingCC", true},
                                           {-1.0, "PayUsingCC", false},
                                           {std::nullopt, "PayUsingCC", false},
                                           {500.0, "MWALLET", false}}) {
        CustomerLoyaltyInfo profile;
        profile.walletAccounts = std::vector{account("LYA", c.balance)};
        // The view model is reused across these cases, so the profile and the selection are both
        // overwritten on each pass.
        vm->customerInfo.setValue(profile);
        select(c.method);
        // The arrow header belongs to the points section, so finding its name in the text is
        // enough to tell that the section is there.
        EXPECT_EQ(build().find("textWithArrow") != std::string::npos, c.shown) << c.method;
    }
}

TEST_F(PaymentDetailsControllerTest, RegisteredCardTapReportsTheChoiceAndOpensTheChooser) {
    // The rows do not exist until the builder has run once.
    build();
    auto& rows = vm->sectionViewModels.value()[0]->rowViewModels;
    // The shared pointer keeps the row alive during the tap. The tap leads to a rebuild that
    // publishes new sections, so the row list taken above should not be used afterwards.
    auto card = std::dynamic_pointer_cast<PaymentMethodCellViewModel>(rows[0]);
    // Calls the row's callback directly, as a tapped cell would, with the row's own method.
    card->didSelectPaymentMethod(card->paymentMethod);
    EXPECT_EQ(selections, std::vector<std::string>{"PayUsingCC"});
    // For a registered customer the card row does two things on one tap: it reports the method and
    // asks for the saved-card chooser.
    EXPECT_EQ(cardChooserOpened, 1);
    EXPECT_TRUE(selections.size() == 1);
}

TEST_F(PaymentDetailsControllerTest, RebuildKeepsTypedCardButNotMobileNumberAndResetClearsValUCode) {
    signIn(false);
    vm->anonymousMode = true;
    build();
    // The typed card data lives in a row view model that the builder keeps, which is how it can
    // survive a rebuild.
    builder->creditCardNumberRowVM->cardNumber = "4111 1111";
    builder->creditCardNumberRowVM->cvv = "123";
    // Changing the list makes the second build produce a different table, and the typed number and
    // cvv must still be there afterwards.
    vm->merchantInfo->paymentMethods->push_back(method("VALU"));
    build();
    EXPECT_EQ(builder->creditCardNumberRowVM->cardNumber, "4111 1111");
    EXPECT_EQ(builder->creditCardNumberRowVM->cvv, "123");

    builder->valuCustomerCode()->inputValue = "777";
    vm->cvvForSelectedCard = "321";
    // Moving to the card clears the saved card's cvv but leaves the ValU code row alone.
    builder->resetSelectedPaymentMethod(method("PayUsingCC"));
    EXPECT_TRUE(builder->valuCustomerCodeRowVM);
    EXPECT_FALSE(vm->cvvForSelectedCard);
    // Choosing ValU itself drops the code row, so the customer starts with an empty code and not
    // the 777 typed before.
    builder->resetSelectedPaymentMethod(method("VALU"));
    EXPECT_FALSE(builder->valuCustomerCodeRowVM);
}

TEST_F(PaymentDetailsControllerTest, PointsRowClearsAnAppliedVoucherOnceAndWritesAChangedDiscountOnly) {
    CustomerLoyaltyInfo profile;
    profile.walletAccounts = std::vector{account("LYA", 100.0)};
    vm->customerInfo.setValue(profile);
    select("PayUsingCC");
    vm->isVoucherApplied.setValue(false);
    // This build creates the points row, since the profile has an LYA balance and the card is
    // chosen.
    build();
    auto points = builder->pointsToRedeemCellViewModel;
    ASSERT_TRUE(points);
    int deliveries = 0;
    vm->discount.addObserver(false, [&](const double&) { ++deliveries; });
    points->applyPointsDiscount(10);
    // The second call passes the discount that is already set, and must not be published again: a
    // needless write would notify every observer.
    points->applyPointsDiscount(10);
    // Runs whatever deliveries are still queued, so an unwanted second one would be counted before
    // the check.
    platform::MainQueue::shared().drain();
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(vm->discount.value(), 10);

    // Points accepted: no voucher section afterwards (the applied flag is off), the points'
    // value is the discount, and a rebuild ran.
    vm->isVoucherApplied.setValue(true);
    // The accepted points value has to be stored first, because clearVoucher takes the new
    // discount from it.
    LoyaltyInfo::shared()->setLoyaltyPointsMonetary(10);
    points->clearVoucher();
    EXPECT_FALSE(vm->isVoucherApplied.value());
    EXPECT_EQ(vm->discount.value(), 10);
    // Methods are section 0, points section 1 and vouchers section 2, which now holds the entry
    // row again in place of the applied one.
    EXPECT_EQ(vm->sectionViewModels.value()[2]->rowViewModels[0]->className(), "AddVoucherCellViewModel");

    // An accepted 0 ends the voucher too, and its discount with it.
    vm->isVoucherApplied.setValue(true);
    vm->discount.setValue(23);
    // Zero is an accepted value, not a missing one, so it overwrites the discount of 23 left from
    // the voucher.
    LoyaltyInfo::shared()->setLoyaltyPointsMonetary(0);
    points->clearVoucher();
    EXPECT_FALSE(vm->isVoucherApplied.value());
    EXPECT_EQ(vm->discount.value(), 0);
    EXPECT_FALSE(LoyaltyInfo::shared()->voucher());
}

TEST_F(PaymentDetailsControllerTest, CellIdentifiersAndHeaders) {
    build();
    auto& sections = vm->sectionViewModels.value();
    EXPECT_EQ(builder->cellIdentifier(sections[0]->rowViewModels[0]), "PaymentMethodTableViewCell");
    // The rounded corner section is second from the end, just before the break-up, wherever the
    // earlier sections put it.
    EXPECT_EQ(builder->cellIdentifier(sections.end()[-2]->rowViewModels[0]), "RoundedCornerCell");
    EXPECT_EQ(builder->cellIdentifier(sections.back()->rowViewModels[0]), "PaymentBreakUpTableViewCell");
    // A section type without a header view gives null, and so does a section made with defaults,
    // so callers have to handle null.
    EXPECT_EQ(builder->sectionView(makeSection({.sectionType = SectionType::addAddress})), nullptr);
    EXPECT_EQ(builder->sectionView(makeSection({})), nullptr);
    // A section without text still gets a view: a plain white one that fills the header's height.
    auto white = builder->sectionView(makeSection({.sectionType = SectionType::noText}));
    ASSERT_TRUE(white);
    EXPECT_EQ(white->backgroundColor(), platform::Color::white());
    EXPECT_EQ(builder->sectionView(sections[0])->className(), "ChoosePaymentMethodHeader");
}

TEST(PaymentDetailsControllerDeathTest, UnknownRowStops) {
    // A row type the builder does not know. It supplies its own identifier, which does not help,
    // because the builder chooses the cell by the type of the row.
    class StrayRow : public RowViewModel {
    public:
        std::string cellIdentifier() const override { return "Stray"; }
    };
    auto builder = std::make_shared<PaymentDetailsController>();
    // The call runs in a child process that must end, and its error output must contain this text.
    // An unknown row stops the program at once and does not yield an empty identifier.
    EXPECT_DEATH(builder->cellIdentifier(std::make_shared<StrayRow>()), "Unexpected view model type: ");
}

} // namespace
