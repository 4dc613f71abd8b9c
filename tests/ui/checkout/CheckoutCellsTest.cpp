// The checkout's display rows as a customer sees them: each row shown in a table through the
// cell the builder names, rendered through inspect, and its buttons pressed.
#include "../UiFixture.hpp"

#include "platform/foundation/Base64.hpp"
#include "platform/foundation/RunReset.hpp"
#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/Button.hpp"
#include "sdk/checkout/cells/AddVoucherTableViewCell.hpp"
#include "sdk/checkout/cells/AvailablePaymentMethodsTableViewCell.hpp"
#include "sdk/card_manager/screens/CardListTableViewCell.hpp"
#include "sdk/checkout/cells/CourierItemTableViewCell.hpp"
#include "sdk/checkout/cells/OrderNumberTableViewCell.hpp"
#include "sdk/checkout/cells/PaymentAddressTableViewCell.hpp"
#include "sdk/checkout/cells/PaymentBreakUpTableViewCell.hpp"
#include "sdk/checkout/cells/QRCodeTableViewCell.hpp"
#include "sdk/checkout/cells/RoundedCornerCell.hpp"
#include "sdk/checkout/cells/ScheduledTimeTableViewCell.hpp"
#include "sdk/checkout/cells/TextOnlyTableViewCell.hpp"
#include "sdk/checkout/cells/VoucherAppliedTableViewCell.hpp"
#include "sdk/core/SDKInitializeModel.hpp"
#include "sdk/core/VorekSDKConfigurationManager.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

#include "platform/foundation/TimeZone.hpp"

using namespace vorek;

namespace {

// Pairs each view model type with the cell that displays it, so one table can show the different
// kinds of rows. A new kind needs its pair here before a test can show it through this builder.
class DisplayRows : public TableBuilder {
public:
    DisplayRows() {
        catalogue_.add<TextOnlyCellViewModel, TextOnlyTableViewCell>();
        catalogue_.add<RoundedCornerCellViewModel, RoundedCornerCell>();
        catalogue_.add<CourierItemCellViewModel, CourierItemTableViewCell>();
        catalogue_.add<QRCodeCellViewModel, QRCodeTableViewCell>();
        catalogue_.add<AvailablePaymentMethodsCellViewModel, AvailablePaymentMethodsTableViewCell>();
        catalogue_.add<ScheduledTimeCellViewModel, ScheduledTimeTableViewCell>();
        catalogue_.add<AddVoucherCellViewModel, AddVoucherTableViewCell>();
        catalogue_.add<VoucherAppliedCellViewModel, VoucherAppliedTableViewCell>();
        catalogue_.add<PaymentAddressCellViewModel, PaymentAddressTableViewCell>();
        catalogue_.add<CardListCellViewModel, CardListTableViewCell>();
        catalogue_.add<PaymentBreakupCellViewModel, PaymentBreakUpTableViewCell>();
        catalogue_.add<OrderCellViewModel, OrderNumberTableViewCell>();
    }
};

// Puts a real table into the window and feeds it from a list of sections held by the fixture. A
// test calls show with its rows, then reads the returned text or asks for a cell by its row
// number.
class CheckoutCellsTest : public UiFixture {
protected:
    void SetUp() override {
        // The reset comes before the currency is set, so the amounts below end in EGP whatever an
        // earlier test left in the shared manager.
        platform::RunReset::resetAll();
        UiFixture::SetUp();
        VorekSDKConfigurationManager::shared()->currency = "EGP";
        table = std::make_shared<platform::TableView>(platform::Rect(0, 0, 375, 800), platform::TableViewStyle::plain);
        root->view()->addSubview(table);
        // The source asks this function for the sections when it needs them and keeps no list of
        // its own from here. Replacing the member and reloading is therefore enough to show other
        // rows.
        source = std::make_shared<SectionTableSource>(builder, [this] { return sections; });
        source->attach(*table);
    }
    // Tests here write a style, a shipping address and a currency into shared objects, so the
    // state is reset again afterwards.
    void TearDown() override { platform::RunReset::resetAll(); }

    /// The table's rendered rows for `rows`, one section.
    std::string show(std::vector<std::shared_ptr<RowViewModel>> rows) {
        sections = {makeSection({.rowViewModels = std::move(rows)})};
        // The table does not notice the new sections by itself; without the reload the cells would
        // still show the rows from before.
        table->reloadData();
        auto text = platform::inspect::render();
        auto start = text.find("  table\n");
        // Drops everything up to and including the table's own line, whose text is 8 characters
        // long. If no table was rendered the whole text is returned, so a failing comparison shows
        // what was on screen.
        return start == std::string::npos ? text : text.substr(start + 8);
    }
    template <class Cell>
    std::shared_ptr<Cell> cell(int row = 0) {
        // Gives null when the row has no cell or a cell of another type.
        return std::dynamic_pointer_cast<Cell>(table->cellForRow({0, row}));
    }

    std::shared_ptr<DisplayRows> builder = std::make_shared<DisplayRows>();
    std::shared_ptr<SectionTableSource> source;
    std::shared_ptr<platform::TableView> table;
    std::vector<std::shared_ptr<SectionViewModel>> sections;
};

// Makes a courier with one delivery option for each fee. An absent fee still makes an option, just
// one without a price, while an empty list leaves the options unset altogether.
std::shared_ptr<Courier> courier(std::optional<std::string> name, std::vector<std::optional<double>> fees) {
    auto c = std::make_shared<Courier>();
    c->name = std::move(name);
    std::vector<std::shared_ptr<DeliveryDataModel>> options;
    for (auto fee : fees) {
        auto option = std::make_shared<DeliveryDataModel>();
        // The first option is "Same day" and later ones are "Next day", so the rendered text tells
        // which option the row picked.
        option->name = options.empty() ? std::optional<std::string>("Same day") : "Next day";
        option->shippingFees = fee;
        options.push_back(option);
    }
    if (!fees.empty()) c->deliveryDataModelObjects = options;
    return c;
}

// Makes a saved card from the three fields the card row uses: the brand for the image, the last
// digits for the text and the token for the mark.
SavedCard card(std::optional<std::string> brand, std::optional<std::string> last4, std::optional<std::string> token) {
    SavedCard c;
    c.brand = std::move(brand), c.lastFourDigits = std::move(last4), c.token = std::move(token);
    return c;
}

// Name and mobile may each be absent, which shows what the row does with the comma between them.
std::shared_ptr<AddressList> address(std::string text, std::optional<std::string> name, std::optional<std::string> mobile) {
    auto a = std::make_shared<AddressList>();
    a->address = std::move(text);
    a->receiverName = std::move(name);
    a->receiverMobile = std::move(mobile);
    return a;
}

TEST_F(CheckoutCellsTest, EachDisplayRowShowsItsTextsImagesAndMarks) {
    // Used as the chosen card and also as the card of a row, so the mark can be checked with equal
    // and with different tokens.
    auto chosen = card("Visa Card", "1111", "tok-1");
    struct Case {
        const char* name;
        // A function, not a finished row: the row is made inside the loop, after the time zone has
        // been set. Made together with this list, a row could still pick up the machine's own
        // zone.
        std::function<std::shared_ptr<RowViewModel>()> row;
        std::string rendered;
    };
    // Courier fees and vouchers show at least one decimal (30.0, 19.99), break-up amounts two
    // (12.50). A courier's first option counts even without a fee: it shows 0.0 and not the 45 of
    // the second. A card is marked when its token equals the chosen one's, and two absent tokens
    // are equal too, so the odd card is marked with nothing chosen. Brands must match exactly:
    // "VISA" gets the unknown image.
    std::vector<Case> cases = {
        {"text only", [] { return std::make_shared<TextOnlyCellViewModel>("Thank you"); }, R"("Thank you")"},
        {"text only, attributed wins",
         [] {
             platform::AttributedString a("Find an outlet");
             return std::make_shared<TextOnlyCellViewModel>("plain", std::nullopt, a);
         },
         R"("Find an outlet")"},
        {"spacer", [] { return std::make_shared<RoundedCornerCellViewModel>(platform::Color::clear()); }, ""},
        {"courier", [] { return std::make_shared<CourierItemCellViewModel>(courier("Fast Post", {30.0})); },
         R"("Courier" | "Fast Post" | "Delivery type" | "Same day" | "Shipping fees" | "30.0 EGP")"},
        {"courier, first option without fee",
         [] { return std::make_shared<CourierItemCellViewModel>(courier("Fast Post", {std::nullopt, 45.0})); },
         R"("Courier" | "Fast Post" | "Delivery type" | "Same day" | "Shipping fees" | "0.0 EGP")"},
        {"courier, 19.99", [] { return std::make_shared<CourierItemCellViewModel>(courier("X", {19.99})); },
         R"("Courier" | "X" | "Delivery type" | "Same day" | "Shipping fees" | "19.99 EGP")"},
        {"no courier", [] { return std::make_shared<CourierItemCellViewModel>(nullptr); },
         R"("Courier" | "Delivery type" | "Shipping fees" | "0.0 EGP")"},
        {"QR code", [] { return std::make_shared<QRCodeCellViewModel>(std::nullopt, "Scan to pay"); }, R"("Scan to pay")"},
        {"wallet chooser, nothing chosen",
         [] { return std::make_shared<AvailablePaymentMethodsCellViewModel>("Payment method", "Choose", ""); },
         R"("Payment method" | "Choose")"},
        {"wallet chooser, app chosen",
         [] { return std::make_shared<AvailablePaymentMethodsCellViewModel>("Payment method", "Choose", "Wallet One"); },
         R"("Payment method" | "Wallet One")"},
        {"scheduled time", [] { return std::make_shared<ScheduledTimeCellViewModel>(platform::Date{1741010700}); },
         R"("Scheduled Time" | "Mon, 03 Mar 2025 02:05 PM")"},
        {"scheduled time, after midnight",
         [] { return std::make_shared<ScheduledTimeCellViewModel>(platform::Date{1740960300}); },
         R"("Scheduled Time" | "Mon, 03 Mar 2025 12:05 AM")"},
        {"scheduled time absent", [] { return std::make_shared<ScheduledTimeCellViewModel>(std::nullopt); }, ""},
        {"voucher entry", [] { return std::make_shared<AddVoucherCellViewModel>(false); },
         R"("Voucher code" | "Validate")"},
        {"voucher applied 25", [] { return std::make_shared<VoucherAppliedCellViewModel>(25.0); },
         R"("Voucher applied with 25.0 OFF" | "Remove")"},
        {"voucher applied 7.5", [] { return std::make_shared<VoucherAppliedCellViewModel>(7.5); },
         R"("Voucher applied with 7.5 OFF" | "Remove")"},
        {"voucher applied absent", [] { return std::make_shared<VoucherAppliedCellViewModel>(std::nullopt); },
         R"("Voucher applied with 0.0 OFF" | "Remove")"},
        {"address, changeable",
         [] { return std::make_shared<PaymentAddressCellViewModel>(address("12 Nile St$#!$Cairo", "Mona", std::nullopt)); },
         R"("Delivery address" | "Change" | "12 Nile St,Cairo" | "Mona, ")"},
        {"saved card, the chosen one",
         [chosen] { return std::make_shared<CardListCellViewModel>(chosen, chosen); },
         R"(image "visa_small" | "xxxx-1111" | "-" | image "selected_card")"},
        {"saved card, another one",
         [chosen] { return std::make_shared<CardListCellViewModel>(card("MasterCard", "5454", "tok-2"), chosen); },
         R"(image "mastercard_small" | "xxxx-5454" | "-" | image "unselected_card")"},
        {"saved card, branded, nothing chosen",
         [] { return std::make_shared<CardListCellViewModel>(card("Mirtals Card", "0001", "tok-3"), std::nullopt); },
         R"(image "mirtals_card" | "xxxx-0001" | "-" | image "unselected_card")"},
        {"saved card, odd brand, no token, no digits",
         [] { return std::make_shared<CardListCellViewModel>(card("VISA", std::nullopt, std::nullopt), std::nullopt); },
         R"(image "unknown_card" | "xxxx-" | "-" | image "selected_card")"},
        {"break-up amount", [] { return std::make_shared<PaymentBreakupCellViewModel>("Total", 150.0, true); },
         R"("Total" | "150.00 EGP")"},
        {"break-up 12.5", [] { return std::make_shared<PaymentBreakupCellViewModel>("Tax", 12.5); }, R"("Tax" | "12.50 EGP")"},
        {"break-up negative", [] { return std::make_shared<PaymentBreakupCellViewModel>("Off", -20.0); },
         R"("Off" | "-20.00 EGP")"},
        {"break-up text", [] { return std::make_shared<PaymentBreakupCellViewModel>("Branch", std::string("Maadi")); },
         R"("Branch" | "Maadi")"},
        {"break-up absent text",
         [] { return std::make_shared<PaymentBreakupCellViewModel>("Branch", std::optional<std::string>()); },
         R"("Branch" | "0.00 EGP")"},
        {"order number", [] { return std::make_shared<OrderCellViewModel>("Vorek order number", "REF-42"); },
         R"("Vorek order number" | "REF-42")"},
        {"order number, empty", [] { return std::make_shared<OrderCellViewModel>(std::nullopt, std::nullopt); }, ""},
    };
    // The expected times are in UTC. 1741010700 is 50700 seconds after the midnight that starts 3
    // March 2025, which is 14:05 and shows as 02:05 PM; 1740960300 is 300 seconds after it and
    // shows as 12:05 AM.
    platform::TimeZone::setCurrent("UTC");
    // The cases go through the same table one after another, so a cell that is reused must not
    // keep texts or marks from an earlier row.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto text = show({c.row()});
        // A row without visible content ends right after its colon, so the blank is added only
        // when something follows.
        EXPECT_EQ(text, "    section 0\n      row 0:" + (c.rendered.empty() ? "" : " " + c.rendered) + "\n");
    }
}

TEST_F(CheckoutCellsTest, LooksTheRowsSetBeyondTheirTexts) {
    // The band behind the break-up row takes its colour from the shared style, so a style must
    // exist before the rows are shown.
    SDKInitializeModel::shared()->style = Style();
    show({std::make_shared<PaymentBreakupCellViewModel>("Total", 150.0, true),
          std::make_shared<RoundedCornerCellViewModel>(platform::Color::rgb(1, 2, 3)),
          std::make_shared<TextOnlyCellViewModel>("Thanks")});
    auto breakUp = cell<PaymentBreakUpTableViewCell>(0);
    EXPECT_EQ(breakUp->baseView.lock()->backgroundColor(), platform::Color::rgb(0x01, 0x68, 0x91));
    auto spacer = cell<RoundedCornerCell>(1);
    EXPECT_EQ(spacer->contentView()->backgroundColor(), platform::Color::rgb(1, 2, 3));
    // Only the two upper corners are rounded, so the row forms the top edge of a card whose lower
    // part is made by the rows after it.
    EXPECT_EQ(spacer->layer()->cornerRadius, 15);
    EXPECT_EQ(spacer->layer()->maskedCorners, platform::RectCorner::topLeft | platform::RectCorner::topRight);
    auto text = cell<TextOnlyTableViewCell>(2);
    EXPECT_EQ(text->titleLabel.lock()->textAlignment, platform::TextAlignment::center);

    // Without a style the band has no colour; the row's own colour never shows.
    SDKInitializeModel::shared()->style.reset();
    // The row is shown again because the cell reads the style during setup; removing the style
    // does not repaint a cell by itself.
    show({std::make_shared<PaymentBreakupCellViewModel>("Total", 1.0)});
    EXPECT_FALSE(cell<PaymentBreakUpTableViewCell>()->baseView.lock()->backgroundColor());
}

TEST_F(CheckoutCellsTest, ButtonsReachTheirCallbacksAndDimmedVoucherEntryTakesNoInput) {
    std::vector<std::string> codes;
    auto entry = std::make_shared<AddVoucherCellViewModel>(false);
    // The code is logged exactly as the callback receives it, so a trimmed or changed text would
    // be noticed.
    entry->validateCouponButtonAction = [&](const std::string& code) { codes.push_back(code); };
    int removed = 0, changed = 0, chooser = 0;
    auto applied = std::make_shared<VoucherAppliedCellViewModel>(10.0);
    applied->removeVoucherButtonAction = [&] { ++removed; };
    auto addressRow = std::make_shared<PaymentAddressCellViewModel>(address("Home", "Mona", "0100"));
    addressRow->didSelectChangeAddress = [&] { ++changed; };
    auto wallet = std::make_shared<AvailablePaymentMethodsCellViewModel>("Pay with", "Choose", std::nullopt);
    wallet->didSelectAvailablePaymentMehod = [&] { ++chooser; };
    std::vector<std::string> picked;
    // No card is chosen here; pressing the row's button reports its card, recognised by its token.
    auto saved = std::make_shared<CardListCellViewModel>(card("Visa Card", "1111", "tok-1"), std::nullopt);
    saved->didSelectCard = [&](const SavedCard& c) { picked.push_back(c.token.value_or("")); };
    // The order fixes the row numbers used further down: the address is row 2.
    show({entry, applied, addressRow, wallet, saved});

    // The blanks around the code are deliberate: the row passes the text on as typed and leaves
    // trimming to whoever validates it.
    ASSERT_TRUE(platform::inspect::type("voucher-code", " save10 "));
    ASSERT_TRUE(platform::inspect::tap("validate-voucher"));
    ASSERT_TRUE(platform::inspect::tap("remove-voucher"));
    ASSERT_TRUE(platform::inspect::tap("change-address"));
    ASSERT_TRUE(platform::inspect::tap("select-wallet-app"));
    ASSERT_TRUE(platform::inspect::tap("card-list-select"));
    EXPECT_EQ(codes, std::vector<std::string>{" save10 "});
    // One press must give one call. A count of two would mean that a button had been wired twice.
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(chooser, 1);
    EXPECT_EQ(picked, std::vector<std::string>{"tok-1"});
    auto button = cell<PaymentAddressTableViewCell>(2)->changeAddressButton.lock();
    // The button's look lives in its attributed title, so the underline and the colour are read
    // from the first run of that text.
    auto title = button->attributedTitle();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->runs().front().attributes.underline, platform::UnderlineStyle::single);
    EXPECT_EQ(title->runs().front().attributes.foregroundColor, platform::Color::rgb(255, 81, 0));

    // Dimmed: the field empties, the row fades and ignores touches; undimmed it opens again, still empty.
    show({std::make_shared<AddVoucherCellViewModel>(true)});
    // The dimmed row may sit in the cell that held the typed code a moment ago, so the empty field
    // also shows that nothing was carried over.
    auto voucherCell = cell<AddVoucherTableViewCell>();
    EXPECT_EQ(voucherCell->voucherCodeTextField.lock()->text(), "");
    EXPECT_DOUBLE_EQ(voucherCell->contentView()->alpha(), 0.2);
    // The tap finds the button but cannot reach it, because the cell does not accept touches while
    // dimmed.
    EXPECT_FALSE(platform::inspect::tap("validate-voucher"));
    // The same cell is set up with the earlier, undimmed entry, so what dimming changed must be
    // undone. The code typed before is not kept by the row and does not come back.
    voucherCell->setup(entry);
    EXPECT_DOUBLE_EQ(voucherCell->contentView()->alpha(), 1.0);
    EXPECT_TRUE(voucherCell->userInteractionEnabled);
    EXPECT_EQ(voucherCell->voucherCodeTextField.lock()->text(), "");

    // A shipping address from the host hides the change button; a row of another kind changes nothing.
    SDKInitializeModel::shared()->shippingAddress = address("Host", std::nullopt, std::nullopt);
    show({std::make_shared<PaymentAddressCellViewModel>(address("Home", std::nullopt, "0100"))});
    EXPECT_TRUE(cell<PaymentAddressTableViewCell>()->changeAddressButton.lock()->isHidden());
    auto addressCell = cell<PaymentAddressTableViewCell>();
    // An order row means nothing to this cell, so the details stay. They begin with the comma
    // because the name is absent and the mobile is not.
    addressCell->setup(std::make_shared<OrderCellViewModel>("x", "y"));
    EXPECT_EQ(addressCell->userDetailLabel.lock()->text(), ", 0100");
}

TEST_F(CheckoutCellsTest, QRCodeRowDecodesThePayloadAfterTheComma) {
    // The length is given because the data contains zero bytes, at which a plain C string would
    // end. The 29 bytes are the PNG signature (8), the header's length and type (8) and its 13
    // bytes of data, with a width of 8 and a height of 4.
    std::string png = platform::Data("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x08\0\0\0\x04\x08\x02\0\0\0", 29);
    // Everything up to the comma describes the data and is not Base64. The row has to cut it off
    // before decoding, or the payload would not decode to the image.
    auto dataUrl = "data:image/png;base64," + platform::base64Encode(png);
    show({std::make_shared<QRCodeCellViewModel>(dataUrl, std::nullopt),
          std::make_shared<QRCodeCellViewModel>("no comma here", "Scan")});
    auto good = cell<QRCodeTableViewCell>(0)->qrCodeImageView.lock()->image();
    // Asserted before the size is read, so a failed decoding ends the test here and no null
    // pointer is followed.
    ASSERT_TRUE(good);
    EXPECT_EQ(good->size().width, 8);
    // Without a comma there is no payload to decode. The row is still shown, just without an
    // image.
    EXPECT_FALSE(cell<QRCodeTableViewCell>(1)->qrCodeImageView.lock()->image());
}

} // namespace
