// The inspector as a person uses it: the rendering of registered widgets, taps on rows and
// collection items, text edits, pastes and return, and scrolling a table to a row.
#include "platform/inspect/Driver.hpp"
#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/Application.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/Pasteboard.hpp"
#include "platform/uikit/Window.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The tests build one Screen holding a label, a text field, a table, a collection and this custom
// view, then act on it through the inspect functions or through the Driver's text commands.
// Widgets are found by the text they show, so a field's name changes with each edit, and an empty
// field goes by its placeholder. Lists and Fields answer the widgets' questions and record what
// they were asked. Results are checked on three sides: the returned bool, the widget's state or
// the rendered text, and those records. A Screen must exist before any inspect call, since the
// calls take no window.
class Gauge : public View {
public:
    int level = 3;
};

// The text sits in a label inside the content view, not on the cell itself, so a tap on that label
// has to find its way up to the item.
class ItemCell : public CollectionViewCell {
public:
    std::shared_ptr<Label> title = std::make_shared<Label>(Rect(0, 0, 50, 20));
    ItemCell() { contentView()->addSubview(title); }
};

// One object serves both the table and the collection. The section argument is ignored, so any
// section would show the same entries.
class Lists : public TableViewDataSource, public TableViewDelegate, public CollectionViewDataSource, public CollectionViewDelegate {
public:
    std::vector<std::string> rows{"Card", "Wallet"};
    std::vector<std::string> items{"3 months", "6 months", "12 months"};
    // Kept in the order of the calls, so the tests can compare the sequence as well as the set.
    std::vector<IndexPath> selectedItems, deselectedItems;

    int numberOfRows(TableView&, int) override { return int(rows.size()); }
    std::shared_ptr<TableViewCell> cellForRow(TableView& t, IndexPath ip) override {
        auto cell = t.dequeueReusableCell("row", ip);
        // A dequeued cell may have shown another row before, so its text is set each time.
        cell->textLabel()->setText(rows[ip.row]);
        return cell;
    }
    int numberOfItems(CollectionView&, int) override { return int(items.size()); }
    std::shared_ptr<CollectionViewCell> cellForItem(CollectionView& c, IndexPath ip) override {
        // The cast yields null unless "item" was registered with ItemCell, as Screen does; the
        // next line relies on that.
        auto cell = std::dynamic_pointer_cast<ItemCell>(c.dequeueReusableCell("item", ip));
        cell->title->setText(items[ip.row]);
        return cell;
    }
    void didSelectItem(CollectionView&, IndexPath ip) override { selectedItems.push_back(ip); }
    void didDeselectItem(CollectionView&, IndexPath ip) override { deselectedItems.push_back(ip); }
};

class Fields : public TextFieldDelegate {
public:
    // Each question is recorded before it is answered, so refused edits are in here too.
    std::vector<std::pair<TextRange, std::string>> asked;
    int returns = 0;
    bool refuseDeletes = false;
    bool shouldChangeCharacters(TextField&, TextRange range, const std::string& replacement) override {
        asked.emplace_back(range, replacement);
        // An empty replacement is a deletion and follows refuseDeletes alone. Other text is
        // refused if it holds a hyphen: "99" passes, "1-2" does not.
        if (replacement.empty()) return !refuseDeletes;
        return replacement.find('-') == std::string::npos;
    }
    bool textFieldShouldReturn(TextField&) override {
        ++returns;
        return true;
    }
    int clears = 0;
    bool allowClear = true;
    bool textFieldShouldClear(TextField&) override {
        // Counted before the answer, so a refused clear still shows that the delegate was asked.
        ++clears;
        return allowClear;
    }
};

// Members are built before the constructor body runs, so the body only has to connect them. They
// stay reachable for the tests, which read the widgets and records directly.
struct Screen {
    std::shared_ptr<Window> window = std::make_shared<Window>(Rect(0, 0, 375, 812));
    std::shared_ptr<ViewController> controller = std::make_shared<ViewController>();
    std::shared_ptr<Lists> lists = std::make_shared<Lists>();
    std::shared_ptr<Fields> fields = std::make_shared<Fields>();
    std::shared_ptr<TableView> table = std::make_shared<TableView>(Rect(0, 100, 375, 200), TableViewStyle::plain);
    std::shared_ptr<CollectionView> collection = std::make_shared<CollectionView>(Rect(0, 400, 375, 100), FlowLayout{});
    std::shared_ptr<TextField> field = std::make_shared<TextField>(Rect(0, 40, 300, 40));

    // The order in which subviews are added is the order the inspector prints them. Cell classes
    // are registered before the data sources are set, and the lists load last, once the window is
    // visible.
    Screen() {
        controller->title = "Pay";
        auto root = controller->view();
        auto note = std::make_shared<Label>(Rect(0, 0, 300, 20));
        note->setAttributedText(AttributedString("Change", TextAttributes{.underline = UnderlineStyle::single}));
        root->addSubview(note);
        field->placeholder = "Card number";
        field->setDelegate(fields);
        root->addSubview(field);
        table->registerClass<TableViewCell>("row");
        table->setDataSource(lists);
        table->setDelegate(lists);
        root->addSubview(table);
        collection->registerClass<ItemCell>("item");
        collection->setDataSource(lists);
        collection->setDelegate(lists);
        root->addSubview(collection);
        root->addSubview(std::make_shared<Gauge>());
        window->setRootViewController(controller);
        window->makeKeyAndVisible();
        table->reloadData();
        collection->reloadData();
    }
};

} // namespace

// Gives the inspector a way to print a Gauge. The depth becomes the indent, two spaces for each
// level, so a view directly on the screen prints as "  gauge 3".
PLATFORM_INSPECT_WIDGET(Gauge, {
    .render = [](Gauge& g, inspect::Renderer& r, int depth) { r.line(depth, "gauge " + std::to_string(g.level)); },
})

TEST(Inspector, RendersEachRegisteredWidgetAndTapsRowsAndItemsByTheirText) {
    Screen screen;
    // The whole text is compared, so a missing widget, a changed order or a wrong indent fails the
    // test.
    EXPECT_EQ(inspect::render(),
              "screen ViewController \"Pay\"\n"
              "  label \"Change\" (underlined)\n"
              "  field \"\" placeholder \"Card number\"\n"
              "  table\n"
              "    section 0\n"
              "      row 0: \"Card\"\n"
              "      row 1: \"Wallet\"\n"
              "  collection\n"
              "    section 0\n"
              "      item 0: \"3 months\"\n"
              "      item 1: \"6 months\"\n"
              "      item 2: \"12 months\"\n"
              "  gauge 3\n");

    EXPECT_TRUE(inspect::tapItem("6 months"));
    EXPECT_TRUE(inspect::tap("12 months"));  // a label inside an item selects the item
    EXPECT_FALSE(inspect::tapItem("24 months"));
    EXPECT_EQ(screen.lists->selectedItems, (std::vector<IndexPath>{{0, 1}, {0, 2}}));
    // The collection keeps one selection: choosing item 2 gives up item 1, and the failed tap on
    // "24 months" leaves no trace.
    EXPECT_EQ(screen.lists->deselectedItems, (std::vector<IndexPath>{{0, 1}}));
    EXPECT_NE(inspect::render().find("item 2: \"12 months\" (selected)"), std::string::npos);

    EXPECT_TRUE(inspect::selectRow("Wallet"));
    EXPECT_EQ(screen.table->indexPathForSelectedRow(), (IndexPath{0, 1}));
}

TEST(Inspector, ReplacesPastesAndReturnsThroughTheFieldsDelegate) {
    Screen screen;
    ASSERT_TRUE(inspect::type("Card number", "4111"));
    // The range is a start and a length: from "4111", two characters at 1 are replaced, giving "4"
    // + "99" + "1" = "4991".
    EXPECT_TRUE(inspect::replaceText("4111", TextRange{1, 2}, "99"));
    EXPECT_EQ(screen.field->text(), "4991");
    EXPECT_EQ(screen.fields->asked.back(), (std::pair<TextRange, std::string>{TextRange{1, 2}, "99"}));

    // A paste is one edit at the end of the text, asked once with the whole text.
    Pasteboard::general()->setString("5555 6666");
    EXPECT_TRUE(inspect::paste("4991"));
    EXPECT_EQ(screen.field->text(), "49915555 6666");
    // Start 4 and length 0: an insertion behind the four characters of "4991", replacing nothing.
    EXPECT_EQ(screen.fields->asked.back().first, (TextRange{4, 0}));
    EXPECT_FALSE(inspect::paste("49915555 6666", "1-2"));  // refused by the delegate
    EXPECT_EQ(screen.field->text(), "49915555 6666");

    // With an empty pasteboard and no text passed along, there is nothing to paste, so the call
    // fails.
    Pasteboard::general()->setString(std::nullopt);
    EXPECT_FALSE(inspect::paste("49915555 6666"));

    EXPECT_TRUE(inspect::pressReturn("49915555 6666"));
    EXPECT_EQ(screen.fields->returns, 1);
    EXPECT_FALSE(inspect::pressReturn("No such field"));
}

// The clear button shows while the field is edited and holds text; a finger on it asks the
// delegate and empties the field in one edit, a finger elsewhere on the field only edits it.
TEST(Inspector, AFingerOnAFieldsClearButtonAsksTheDelegateAndEmptiesTheField) {
    Screen screen;
    inspect::Driver driver;
    int changes = 0;
    // Counts edits made by the user. The setText below does not add to it, as the count of 0
    // further down shows.
    screen.field->addAction(ControlEvent::editingChanged, [&](const std::shared_ptr<Object>&) { ++changes; });
    screen.field->setText(std::string("4111"));
    EXPECT_FALSE(driver.perform("clear 4111"));  // the field has none
    screen.field->clearButtonMode = TextFieldViewMode::whileEditing;
    EXPECT_FALSE(driver.perform("clear 4111"));  // not while the field is not edited
    EXPECT_EQ(inspect::render().find("(clear button)"), std::string::npos);

    ASSERT_TRUE(inspect::tap("4111"));  // the middle of the field: editing starts, the text stays
    EXPECT_EQ(screen.field->text(), "4111");
    EXPECT_NE(inspect::render().find("field \"4111\" (editing) (clear button)"), std::string::npos) << inspect::render();

    screen.fields->allowClear = false;
    // The step succeeds because the finger did reach the button; the delegate's refusal only keeps
    // the text and sends no change event.
    EXPECT_TRUE(driver.perform("clear 4111"));
    EXPECT_EQ(screen.fields->clears, 1);
    EXPECT_EQ(screen.field->text(), "4111");
    EXPECT_EQ(changes, 0);

    screen.fields->allowClear = true;
    EXPECT_TRUE(driver.perform("clear 4111"));
    EXPECT_EQ(screen.fields->clears, 2);
    EXPECT_EQ(screen.field->text(), "");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(screen.field->isEditing());
    EXPECT_TRUE(screen.fields->asked.empty());  // not a typed edit
    EXPECT_FALSE(driver.perform("clear Card number"));  // empty: the button is gone
}

// The keyboard's delete key: each press deletes the field's last character (a character, not a
// byte or a UTF-16 unit) through the delegate's question, which may refuse it.
TEST(Inspector, TheDeleteKeyDeletesTheLastCharactersOneQuestionAPress) {
    Screen screen;
    inspect::Driver driver;
    ASSERT_TRUE(driver.perform("type Card number = 4111\xF0\x9F\x98\x80"));  // an emoji: two UTF-16 units
    // Typing asked the delegate too, so its record is emptied to leave only the deletions.
    screen.fields->asked.clear();
    EXPECT_TRUE(driver.perform("delete 4111\xF0\x9F\x98\x80 = 3"));
    EXPECT_EQ(screen.field->text(), "41");
    // In UTF-16 units the text is 4 + 2 = 6 long: the first press takes the emoji's two units at
    // 4, the next ones a single unit at 3 and at 2, which leaves "41".
    EXPECT_EQ(screen.fields->asked, (std::vector<std::pair<TextRange, std::string>>{
                                        {TextRange{4, 2}, ""}, {TextRange{3, 1}, ""}, {TextRange{2, 1}, ""}}));
    EXPECT_TRUE(screen.field->isEditing());

    // Refused, a press deletes nothing; the key was still pressed.
    screen.fields->refuseDeletes = true;
    EXPECT_TRUE(driver.perform("delete 41 = 1"));
    EXPECT_EQ(screen.field->text(), "41");
    screen.fields->refuseDeletes = false;

    // More presses than characters: the field empties, and the step fails.
    EXPECT_FALSE(driver.perform("delete 41 = 3"));
    EXPECT_EQ(screen.field->text(), "");
    // Three presses at first, one refused, then two that emptied the field make 6. The third press
    // on the empty field had nothing to ask about.
    EXPECT_EQ(screen.fields->asked.size(), 6u);

    // The field has to hold "4111" again, so that the lines below fail for their count and not for
    // an unknown field.
    screen.field->setText(std::string("4111"));
    for (const char* line : {"delete 4111", "delete 4111 = 0", "delete 4111 = two", "delete 4111 = -1", "delete 4111 = 1.5",
                             "delete No such field = 1"})
        EXPECT_FALSE(driver.perform(line)) << line;
    screen.field->setEnabled(false);
    EXPECT_FALSE(driver.perform("delete 4111 = 1"));
    EXPECT_EQ(screen.field->text(), "4111");
    // Still 6: a malformed count, an unknown field or a disabled one fails before the delegate is
    // asked.
    EXPECT_EQ(screen.fields->asked.size(), 6u);
}

TEST(Inspector, TheScriptDriverTapsItemsPastesAndReturns) {
    Screen screen;
    inspect::Driver driver;
    EXPECT_TRUE(driver.perform("item 3 months"));
    // The empty field is addressed by its placeholder here, and by the pasted text in the next
    // command.
    EXPECT_TRUE(driver.perform("paste Card number = 4111"));
    EXPECT_TRUE(driver.perform("return 4111"));
    EXPECT_FALSE(driver.perform("paste Card number"));  // no "= TEXT"
    EXPECT_EQ(screen.lists->selectedItems, (std::vector<IndexPath>{{0, 0}}));
    EXPECT_EQ(screen.field->text(), "4111");
    EXPECT_EQ(screen.fields->returns, 1);
}
