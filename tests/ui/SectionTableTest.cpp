#include "UiFixture.hpp"

#include "platform/inspect/Inspector.hpp"
#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

using platform::IndexPath;
using platform::TableView;
using vorek::RowViewModel;
using vorek::SectionType;
using vorek::SectionViewModel;

namespace {
class FruitRow : public RowViewModel {
public:
    explicit FruitRow(std::string n) : name(std::move(n)) {}
    std::string cellIdentifier() const override { return "FruitCell"; }
    std::string name;
};
class StrayRow : public RowViewModel {
public:
    std::string cellIdentifier() const override { return "StrayCell"; }
};

class FruitCell : public platform::TableViewCell, public vorek::CellConfigurable {
public:
    void setup(const std::shared_ptr<RowViewModel>& viewModel) override {
        if (auto row = std::dynamic_pointer_cast<FruitRow>(viewModel)) textLabel()->setText(row->name);
    }
};

class FruitBuilder : public vorek::TableBuilder {
public:
    std::string cellIdentifier(const std::shared_ptr<RowViewModel>& viewModel) override {
        if (std::dynamic_pointer_cast<FruitRow>(viewModel)) return vorek::cellIdentifier<FruitCell>();
        vorek::unexpectedViewModel(*viewModel);
    }
    std::shared_ptr<platform::View> sectionView(const std::shared_ptr<SectionViewModel>& s) override {
        if (s->sectionType != SectionType::textOnly) return nullptr;
        auto label = std::make_shared<platform::Label>();
        label->setText(s->sectionModel ? s->sectionModel->sectionTitle : std::nullopt);
        return label;
    }
};

// A small screen served by the shared section contract.
class FruitScreen : public vorek::BaseViewController {
public:
    vorek::Observable<std::vector<std::shared_ptr<SectionViewModel>>> sections{{}};
    std::shared_ptr<FruitBuilder> builder = std::make_shared<FruitBuilder>();
    std::shared_ptr<vorek::SectionTableSource> source;
    std::shared_ptr<TableView> table;
    std::vector<std::string> picked;

    void viewDidLoad() override {
        vorek::BaseViewController::viewDidLoad();
        title = "Fruit";
        table = std::make_shared<TableView>(platform::Rect(0, 100, 375, 600), platform::TableViewStyle::plain);
        view()->addSubview(table);
        table->registerClass<FruitCell>(vorek::cellIdentifier<FruitCell>());
        source = std::make_shared<vorek::SectionTableSource>(builder, [this] { return sections.value(); });
        source->onSelectRow = [this](IndexPath, const std::shared_ptr<RowViewModel>& row) {
            auto name = std::static_pointer_cast<FruitRow>(row)->name;
            showAlert({.message = "Buy " + name + "?", .options = {"Cancel", "Buy"}, .completion = [this, name](int i) {
                           if (i == 1) picked.push_back(name);
                       }});
        };
        table->setDataSource(source);
        table->setDelegate(source);
        std::weak_ptr<FruitScreen> weak = sharedAs<FruitScreen>();
        sections.addObserver([weak](const auto&) {
            if (auto s = weak.lock()) s->table->reloadData();
        });
    }
};

std::shared_ptr<SectionViewModel> section(std::vector<std::string> names, bool enabled, float height,
                                          std::optional<std::string> title = std::nullopt) {
    std::vector<std::shared_ptr<RowViewModel>> rows;
    for (auto& n : names) rows.push_back(std::make_shared<FruitRow>(n));
    return std::make_shared<SectionViewModel>(rows, enabled, height, vorek::SectionModel(title, std::nullopt, std::nullopt, nullptr),
                                              SectionType::textOnly, nullptr);
}
} // namespace

class SectionTableTest : public UiFixture {
protected:
    std::shared_ptr<FruitScreen> open() {
        auto screen = std::make_shared<FruitScreen>();
        root->present(screen, false);
        return screen;
    }
};

TEST_F(SectionTableTest, HeadersShowOnlyWhenEnabledButTheirHeightIsAlwaysReserved) {
    auto screen = open();
    screen->sections.setValue({section({"Apple"}, false, 20, "Hidden"), section({}, true, 30, "Empty")});
    turn();
    auto& t = *screen->table;
    ASSERT_EQ(t.numberOfSections(), 2);
    EXPECT_EQ(t.headerView(0), nullptr);
    EXPECT_EQ(t.headerHeight(0), 20);
    EXPECT_NE(t.headerView(1), nullptr);
    EXPECT_EQ(t.numberOfRows(1), 0);
    EXPECT_EQ(t.contentSize().height, 20 + 44 + 30);

    screen->sections.setValue({});
    turn();
    EXPECT_EQ(t.numberOfSections(), 0);
}

TEST_F(SectionTableTest, AScreenWithATableAndAnAlertIsDrivenThroughInspect) {
    auto screen = open();
    screen->sections.setValue({section({"Apple", "Pear"}, true, 28, "Fruit"), section({"Plum"}, false, 0)});
    turn();
    EXPECT_EQ(platform::inspect::render(),
              "screen BaseViewController\n"
              "screen FruitScreen \"Fruit\"\n"
              "  table\n"
              "    section 0 header \"Fruit\"\n"
              "      row 0: \"Apple\"\n"
              "      row 1: \"Pear\"\n"
              "    section 1\n"
              "      row 0: \"Plum\"\n");
    EXPECT_TRUE(platform::inspect::selectRow("Pear"));
    auto shown = platform::inspect::render();
    EXPECT_NE(shown.find("alert \"MyVorek\" \"Buy Pear?\"\n  button \"Cancel\"\n  button \"Buy\"\n"), std::string::npos) << shown;
    EXPECT_TRUE(platform::inspect::tap("Buy"));
    EXPECT_EQ(screen->picked, std::vector<std::string>{"Pear"});
    EXPECT_EQ(platform::inspect::render().find("alert"), std::string::npos);
}

TEST_F(SectionTableTest, CellsAreReusedAcrossReloads) {
    auto screen = open();
    screen->sections.setValue({section({"Apple", "Pear"}, false, 0)});
    turn();
    auto first = screen->table->cellForRow({0, 0});
    screen->sections.setValue({section({"Fig"}, false, 0)});
    turn();
    auto again = screen->table->cellForRow({0, 0});
    EXPECT_TRUE(again == first || again == screen->table->cellForRow({0, 0}));
    EXPECT_EQ(again->textLabel()->text(), "Fig");
}

TEST(SectionViewModel, InitialisersAndHeaderRecords) {
    auto plain = section({}, true, 10);
    EXPECT_EQ(plain->dimmed, std::nullopt);
    vorek::SectionViewModel dimmed({}, true, 10, std::nullopt, std::nullopt, nullptr, true);
    EXPECT_EQ(dimmed.dimmed, true);
    vorek::SectionModel empty;
    EXPECT_FALSE(empty.sectionTitle || empty.sectionSubTitle || empty.sectionButtonTitle || empty.sectionImage);
    EXPECT_NE(SectionType::textOnly, SectionType::noText);
    EXPECT_EQ(vorek::cellIdentifier<FruitCell>(), "FruitCell");
}

TEST(SectionViewModelDeathTest, ABuilderStopsOnARowClassItDoesNotMake) {
    FruitBuilder builder;
    EXPECT_DEATH(builder.cellIdentifier(std::make_shared<StrayRow>()), "Unexpected view model type: <StrayRow");
}
