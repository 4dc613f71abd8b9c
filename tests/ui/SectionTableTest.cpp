/*
 * Exercises the shared section contract on a small fruit screen. Shelves of names go into the
 * builder, which turns them into row and section view models and stores them in the screen's
 * observable. The observable's observer reloads the table, and the table source then reads the
 * list back and asks the builder for cells and headers. A test therefore changes the data, drains
 * the main queue with turn(), and only then looks at the table. Headers come from nib files that
 * the fixture writes to a temporary bundle before each of its tests.
 */
#include "UiFixture.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/FileIO.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <set>

using platform::IndexPath;
using platform::TableView;
using vorek::RowViewModel;
using vorek::SectionType;
using vorek::SectionViewModel;

namespace fs = std::filesystem;

namespace {
// The identifier is only declared here because it needs FruitCell, while FruitCell::setup needs
// this class complete; its definition follows the cell.
class FruitRow : public RowViewModel {
public:
    explicit FruitRow(std::string n) : name(std::move(n)) {}
    std::string cellIdentifier() const override;
    std::string rowDescription() const override { return "name=\"" + name + "\""; }
    std::string name;
    // Copied from the builder when it makes the row. Rows made by section() leave it empty, so it
    // must be tested before it is called.
    std::function<void(const std::string&)> onBuy;
};
// Has no entry in FruitBuilder's catalogue; the death test relies on that.
class StrayRow : public RowViewModel {
public:
    std::string cellIdentifier() const override { return "StrayCell"; }
};

class FruitCell : public platform::TableViewCell, public vorek::CellConfigurable {
public:
    // Counts constructions and is never lowered, so a reload that reuses cells leaves it
    // unchanged. It is static and outlives a test, which is why SetUp sets it back to zero.
    static inline int made = 0;
    FruitCell() { ++made; }
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override {
        // A row of another class leaves the label as it was.
        if (auto row = std::dynamic_pointer_cast<FruitRow>(viewModel)) textLabel()->setText(row->name);
    }
};
std::string FruitRow::cellIdentifier() const { return vorek::cellIdentifier<FruitCell>(); }

// A header made from its nib ("FruitHeader.nib") by its class.
class FruitHeader : public platform::Label, public vorek::SectionHeaderView<FruitHeader> {
public:
    void setup(const std::shared_ptr<SectionViewModel>& section) override {
        // A section without a model and a model without a title both end with no text.
        setText(section->sectionModel ? section->sectionModel->sectionTitle : std::nullopt);
        // An unset flag counts as not dimmed, so only an explicit true gives the alpha of 0.2.
        setAlpha(section->dimmed.value_or(false) ? 0.2 : 1.0);
    }
};

// The table builder of the fruit screen, the way every screen's builder is made: the catalogue
// filled in the constructor, the sections built with named fields, headers from their nibs.
class FruitBuilder : public vorek::TableBuilder {
public:
    // Pairs the row class with the cell class that shows it. A row class without such an entry
    // stops the program when its cell identifier is asked for.
    FruitBuilder() { catalogue_.add<FruitRow, FruitCell>(); }

    /// The fruit to show, per section: its title (none: the header is hidden) and names.
    std::vector<std::pair<std::optional<std::string>, std::vector<std::string>>> shelves;
    // Not owned. The screen points it at its own observable in viewDidLoad; while it is null,
    // buildViewModels makes the sections but publishes nothing.
    vorek::Observable<std::vector<std::shared_ptr<SectionViewModel>>>* output = nullptr;
    // Read when rows are built, so it must be set before buildViewModels; a later change does not
    // reach rows that already exist.
    std::function<void(const std::string&)> onBuy;

    void buildViewModels() override {
        std::vector<std::shared_ptr<SectionViewModel>> sections;
        for (auto& [title, names] : shelves) {
            std::vector<std::shared_ptr<RowViewModel>> rows;
            for (auto& n : names) {
                auto row = std::make_shared<FruitRow>(n);
                row->onBuy = onBuy;
                rows.push_back(row);
            }
            // The title decides both header settings: {"Fruit", {"Apple", "Pear"}} gives an
            // enabled section with a header height of 28, while {nullopt, {"Plum"}} gives a
            // disabled one with height 0.
            sections.push_back(vorek::makeSection({.rowViewModels = rows,
                                                   .isEnable = title.has_value(),
                                                   .sectionHeight = title ? 28.0f : 0.0f,
                                                   .sectionModel = vorek::SectionModel(title, std::nullopt, std::nullopt, nullptr),
                                                   .sectionType = SectionType::textOnly}));
        }
        // The whole list is replaced in one step, so observers run after the last section is
        // complete and see no half-built list.
        if (output) output->setValue(sections);
    }
    // Gives no view for a section of any type but textOnly; otherwise the header is loaded from
    // the nib and set up with the section.
    std::shared_ptr<platform::View> sectionView(const std::shared_ptr<SectionViewModel>& s) override {
        return s->sectionType == SectionType::textOnly ? FruitHeader::createView(s) : nullptr;
    }
};

// A small screen served by the shared section contract.
class FruitScreen : public vorek::BaseViewController {
public:
    vorek::Observable<std::vector<std::shared_ptr<SectionViewModel>>> sections{{}};
    std::shared_ptr<FruitBuilder> builder = std::make_shared<FruitBuilder>();
    std::shared_ptr<vorek::SectionTableSource> source;
    std::shared_ptr<TableView> table;
    // The names bought, in order; filled only through the alert's "Buy" button.
    std::vector<std::string> picked;

    // Call it after the screen is presented: viewDidLoad connects the builder to the observable
    // and to onBuy, and without that nothing would reach the table.
    void show(std::vector<std::pair<std::optional<std::string>, std::vector<std::string>>> shelves) {
        builder->shelves = std::move(shelves);
        builder->buildViewModels();
    }

    void viewDidLoad() override {
        vorek::BaseViewController::viewDidLoad();
        title = "Fruit";
        table = std::make_shared<TableView>(platform::Rect(0, 100, 375, 600), platform::TableViewStyle::plain);
        view()->addSubview(table);
        builder->output = &sections;
        builder->onBuy = [this](const std::string& name) { picked.push_back(name); };
        // The source gets a function and not a list, so each call reads the observable's current
        // value and a reload sees the newest sections.
        source = std::make_shared<vorek::SectionTableSource>(builder, [this] { return sections.value(); });
        source->onSelectRow = [this](IndexPath, const std::shared_ptr<RowViewModel>& row) {
            // The unchecked cast holds because both the builder and section() put nothing but
            // FruitRow objects into the sections.
            auto fruit = std::static_pointer_cast<FruitRow>(row);
            // The completion shares ownership of the row, so the row outlives a reload that
            // replaces the sections while the alert is up. The index follows the options: 0 is
            // "Cancel" and does nothing, 1 is "Buy".
            showAlert({.message = "Buy " + fruit->name + "?", .options = {"Cancel", "Buy"}, .completion = [fruit](int i) {
                           if (i == 1 && fruit->onBuy) fruit->onBuy(fruit->name);
                       }});
        };
        source->attach(*table);
        // The observable is a member of the screen, so an observer holding a strong pointer would
        // make the screen keep itself alive. With the weak one, a call after the screen is gone
        // does nothing.
        std::weak_ptr<FruitScreen> weak = sharedAs<FruitScreen>();
        sections.addObserver([weak](const auto&) {
            if (auto s = weak.lock()) s->table->reloadData();
        });
    }
};

// Makes a section without the builder. Here the enabled flag, height and title are independent, so
// a test can ask for mixtures the builder never makes, such as a disabled header with a title and
// a height.
std::shared_ptr<SectionViewModel> section(std::vector<std::string> names, bool enabled, float height,
                                          std::optional<std::string> title = std::nullopt) {
    std::vector<std::shared_ptr<RowViewModel>> rows;
    for (auto& n : names) rows.push_back(std::make_shared<FruitRow>(n));
    return vorek::makeSection({.rowViewModels = rows,
                               .isEnable = enabled,
                               .sectionHeight = height,
                               .sectionModel = vorek::SectionModel(title, std::nullopt, std::nullopt, nullptr),
                               .sectionType = SectionType::textOnly});
}
} // namespace

// The fruit screen's nibs stand in a bundle of the test's own under the library's identifier (the
// library's bundle has no nib of these test classes).
class SectionTableTest : public UiFixture {
protected:
    // The base set-up comes first, since it makes the window and root that open() presents on.
    void SetUp() override {
        UiFixture::SetUp();
        FruitCell::made = 0;
        // The process id keeps test processes that run at the same time out of each other's
        // directory. The directory is emptied first, so files left by an earlier run cannot take
        // part.
        bundle_ = fs::temp_directory_path() / ("vorek-fruit-bundle-" + std::to_string(::getpid()));
        fs::remove_all(bundle_);
        fs::create_directories(bundle_);
        write("Info.plist", platform::PropertyList::toXml(platform::Json{{"CFBundleIdentifier", vorek::kFrameworkBundleIdentifier}}));
        write("FruitHeader.nib", R"({"objects": ["FruitHeader"]})");
        // Lists the cell ahead of the header, for the case where the first object is not the
        // wanted class.
        write("CellFirstHeader.nib", R"({"objects": ["FruitCell", "FruitHeader"]})");
        // Registered after the files are written, so the identifier and the nibs are in place
        // whenever the bundle is read.
        platform::Bundle::registerBundle(platform::Bundle::atPath(bundle_.string()));
        // The nibs name their classes as plain strings; these entries tie the strings to the
        // test's C++ classes.
        platform::ClassRegistry::shared().overrideClass<FruitHeader>("FruitHeader");
        platform::ClassRegistry::shared().overrideClass<FruitCell>("FruitCell");
    }
    void TearDown() override { fs::remove_all(bundle_); }
    // ASSERT_TRUE needs a function returning void. A failed write ends this helper and marks the
    // test failed, but SetUp itself goes on.
    void write(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(platform::writeFileBytes((bundle_ / name).string(), bytes));
    }
    // Presents without animation, so a test can give the screen its data at once and needs only
    // turn() before reading the table.
    std::shared_ptr<FruitScreen> open() {
        auto screen = std::make_shared<FruitScreen>();
        root->present(screen, false);
        return screen;
    }
    fs::path bundle_;
};

TEST_F(SectionTableTest, HeadersShowOnlyWhenEnabledButTheirHeightIsAlwaysReserved) {
    auto screen = open();
    // The first section has a title and a row but is disabled; the second is enabled but has no
    // rows. This separates the enabled flag from both the title and the row count.
    screen->sections.setValue({section({"Apple"}, false, 20, "Hidden"), section({}, true, 30, "Empty")});
    turn();
    auto& t = *screen->table;
    ASSERT_EQ(t.numberOfSections(), 2);
    EXPECT_EQ(t.headerView(0), nullptr);
    EXPECT_EQ(t.headerHeight(0), 20);
    ASSERT_TRUE(std::dynamic_pointer_cast<FruitHeader>(t.headerView(1)));
    EXPECT_EQ(std::static_pointer_cast<FruitHeader>(t.headerView(1))->text(), "Empty");
    EXPECT_EQ(t.numberOfRows(1), 0);
    // The hidden header still counts: 20 for it, 44 for the single "Apple" row and 30 for the
    // second header make 94.
    EXPECT_EQ(t.contentSize().height, 20 + 44 + 30);

    screen->sections.setValue({});
    turn();
    EXPECT_EQ(t.numberOfSections(), 0);
}

TEST_F(SectionTableTest, AScreenWithATableAndAnAlertIsDrivenThroughInspect) {
    auto screen = open();
    screen->show({{"Fruit", {"Apple", "Pear"}}, {std::nullopt, {"Plum"}}});
    turn();
    // Compares what the builder made with sections written out by hand: the titled shelf must be
    // enabled with height 28, the untitled one disabled with height 0.
    EXPECT_EQ(vorek::describeSections(screen->sections.value()),
              vorek::describeSections({section({"Apple", "Pear"}, true, 28, "Fruit"), section({"Plum"}, false, 0)}));
    // The root screen is listed before the one presented on it. Section 1 has no header text
    // because its shelf has no title.
    EXPECT_EQ(platform::inspect::render(),
              "screen BaseViewController\n"
              "screen FruitScreen \"Fruit\"\n"
              "  table\n"
              "    section 0 header \"Fruit\"\n"
              "      row 0: \"Apple\"\n"
              "      row 1: \"Pear\"\n"
              "    section 1\n"
              "      row 0: \"Plum\"\n");
    // Selecting by text runs the source's onSelectRow, which raises the alert for that row.
    EXPECT_TRUE(platform::inspect::selectRow("Pear"));
    auto shown = platform::inspect::render();
    EXPECT_NE(shown.find("alert \"MyVorek\" \"Buy Pear?\"\n  button \"Cancel\"\n  button \"Buy\"\n"), std::string::npos) << shown;
    // "Buy" is option 1, so the completion calls the row's onBuy, which appends "Pear" to picked.
    // The alert is gone from the next rendering without another turn().
    EXPECT_TRUE(platform::inspect::tap("Buy"));
    EXPECT_EQ(screen->picked, std::vector<std::string>{"Pear"});
    EXPECT_EQ(platform::inspect::render().find("alert"), std::string::npos);
}

TEST_F(SectionTableTest, CellsAreReusedAcrossReloads) {
    auto screen = open();
    screen->show({{std::nullopt, {"Apple", "Pear"}}});
    turn();
    auto& t = *screen->table;
    // The raw pointers serve only as identities to compare with later. Two entries in the set
    // prove that the two rows have different cells.
    const std::set<platform::TableViewCell*> before{t.cellForRow({0, 0}).get(), t.cellForRow({0, 1}).get()};
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(FruitCell::made, 2);

    // The same two cells come back for two rows after a reload, set up with their new rows.
    screen->show({{std::nullopt, {"Fig"}}, {"More", {"Kiwi"}}});
    // The two rows now lie in different sections, so reuse must work across sections and not only
    // within one.
    turn();
    auto fig = t.cellForRow({0, 0});
    auto kiwi = t.cellForRow({1, 0});
    ASSERT_TRUE(std::dynamic_pointer_cast<FruitCell>(fig));
    EXPECT_TRUE(before.count(fig.get()));
    EXPECT_TRUE(before.count(kiwi.get()));
    EXPECT_NE(fig, kiwi);
    EXPECT_EQ(fig->textLabel()->text(), "Fig");
    EXPECT_EQ(kiwi->textLabel()->text(), "Kiwi");
    // Still two constructions. This also rules out a new cell that merely happens to lie at an old
    // address, which the pointer checks alone could not.
    EXPECT_EQ(FruitCell::made, 2);

    // Only a row beyond the pool needs a new cell.
    screen->show({{std::nullopt, {"Lime", "Date", "Plum"}}});
    turn();
    // Three rows against two existing cells: two are reused and one is made, so the count goes
    // from 2 to 3.
    EXPECT_EQ(FruitCell::made, 3);
}

TEST_F(SectionTableTest, AHeaderIsMadeFromTheNibOfItsClass) {
    // createView is called directly here, with no screen or table; it needs only the fixture's
    // bundle and class entries.
    auto titled = section({}, true, 20, "Ripe");
    titled->dimmed = true;
    auto header = std::dynamic_pointer_cast<FruitHeader>(FruitHeader::createView(titled));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->text(), "Ripe");
    EXPECT_EQ(header->alpha(), 0.2);

    // A nib whose first object is of another class, or no nib at all, gives no view.
    EXPECT_EQ(vorek::createSectionView("CellFirstHeader", titled), nullptr);
    // The header was loaded from this file a moment ago, so the null result below also shows that
    // the earlier load does not stand in for a missing nib.
    fs::remove(bundle_ / "FruitHeader.nib");
    EXPECT_EQ(FruitHeader::createView(titled), nullptr);
}

TEST(SectionViewModel, InitialisersAndHeaderRecords) {
    // A section made without the flag keeps it unset, which is distinct from false.
    auto plain = section({}, true, 10);
    EXPECT_EQ(plain->dimmed, std::nullopt);
    // The positional constructor takes the dimmed flag as its last argument.
    vorek::SectionViewModel dimmed({}, true, 10, std::nullopt, std::nullopt, nullptr, true);
    EXPECT_EQ(dimmed.dimmed, true);
    vorek::SectionModel empty;
    EXPECT_FALSE(empty.sectionTitle || empty.sectionSubTitle || empty.sectionButtonTitle || empty.sectionImage);
    EXPECT_NE(SectionType::textOnly, SectionType::noText);
    EXPECT_EQ(vorek::cellIdentifier<FruitCell>(), "FruitCell");
}

TEST(SectionViewModelDeathTest, ABuilderStopsOnARowClassItDoesNotMake) {
    FruitBuilder builder;
    // The statement runs in a child process, so its abort does not end the test run. The text is a
    // pattern to be found in the error output, so only the start of the message and of the class
    // name has to match.
    EXPECT_DEATH(builder.cellIdentifier(std::make_shared<StrayRow>()), "Unexpected view model type: <StrayRow");
}
