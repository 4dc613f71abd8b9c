/*
 * Puts address rows into a real table so that tests can check cells built from their nibs. A test
 * hands rows or sections to the fixture, which stores them in the screen's observable; the
 * observer registered when the screen's view loads then reloads the table. During the reload the
 * source reads the sections back from the screen, and the builder's catalogue decides which cell
 * class serves each row model. The screen must therefore be presented before anything is shown,
 * which the set-up step does.
 */
#include "AddressRowsFixture.hpp"

#include "platform/uikit/Nib.hpp"
#include "sdk/address/cells/AddAddressSectionHeadTableViewCell.hpp"
#include "sdk/address/cells/AddressDetailTableViewCell.hpp"
#include "sdk/address/cells/DefaultAddressTableViewCell.hpp"
#include "sdk/address/cells/HeaderAddAddressView.hpp"
#include "sdk/address/cells/MapTableViewCell.hpp"
#include "sdk/address/cells/MultipleTextInputTableViewCell.hpp"
#include "sdk/address/cells/NearbyAddressDetailTableViewCell.hpp"
#include "sdk/address/cells/NextActionTableViewCell.hpp"
#include "sdk/address/cells/PreferredLocationTableViewCell.hpp"
#include "sdk/address/cells/RadioButtonTableViewCell.hpp"
#include "sdk/address/cells/SelectAddressTableViewCell.hpp"
#include "sdk/address/cells/TextInputTableViewCell.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"

namespace addressrows {

// Pairs each row model with the cell class that displays it. OtherRow is left out on purpose of no
// pairing here, so tests pass it straight to a cell's setup instead of showing it.
RowsBuilder::RowsBuilder() {
    catalogue_.add<vorek::AddressDetailCellViewModel, vorek::AddressDetailTableViewCell>()
        .add<vorek::TextInputCellViewModel, vorek::TextInputTableViewCell>()
        .add<vorek::MultipleTextInputCellViewModel, vorek::MultipleTextInputTableViewCell>()
        .add<vorek::RadioButtonCellViewModel, vorek::RadioButtonTableViewCell>()
        .add<vorek::DefaultAddressCellViewModel, vorek::DefaultAddressTableViewCell>()
        .add<vorek::AddAddressSectionHeadCellViewModel, vorek::AddAddressSectionHeadTableViewCell>()
        .add<vorek::MapCellViewModel, vorek::MapTableViewCell>()
        .add<vorek::NearbyAddressCellViewModel, vorek::NearbyAddressDetailTableViewCell>()
        .add<vorek::PreferredLocationCellViewModel, vorek::PreferredLocationTableViewCell>()
        .add<vorek::SelectAddressCellViewModel, vorek::SelectAddressTableViewCell>()
        .add<vorek::NextActionCellViewModel, vorek::NextActionTableViewCell>();
}

// Only add-address sections get a header; a null section or one of another type yields null.
std::shared_ptr<platform::View> RowsBuilder::sectionView(const std::shared_ptr<vorek::SectionViewModel>& section) {
    if (!section || section->sectionType != vorek::SectionType::addAddress) return nullptr;
    auto header = vorek::HeaderAddAddressView::createView(section);
    // The callback is looked up when the header is tapped, not when it is built, so a test may set
    // didSelectHeader after showing the section. Left empty, a tap does nothing.
    if (auto view = std::dynamic_pointer_cast<vorek::HeaderAddAddressView>(header))
        view->didSelectHeader = [this] {
            if (didSelectHeader) didSelectHeader();
        };
    return header;
}

std::shared_ptr<platform::TableViewCell> RowsSource::cellForRow(platform::TableView& table, platform::IndexPath indexPath) {
    // The base class has to produce the cell first, since both steps below act on its result. If
    // it returns null, both casts fail and null is passed on.
    auto cell = SectionTableSource::cellForRow(table, indexPath);
    if (auto card = std::dynamic_pointer_cast<vorek::AddressDetailTableViewCell>(cell)) card->index = indexPath.row;
    if (auto map = std::dynamic_pointer_cast<vorek::MapTableViewCell>(cell)) map->setupMapView();
    return cell;
}

void RowsScreen::viewDidLoad() {
    vorek::BaseViewController::viewDidLoad();
    title = "Rows";
    table = std::make_shared<platform::TableView>(platform::Rect(0, 0, 375, 2000), platform::TableViewStyle::plain);
    view()->addSubview(table);
    source = std::make_shared<RowsSource>(builder, [this] { return sections.value(); });
    source->attach(*table);
    // The observable is a member of the screen, so an observer holding a strong pointer would keep
    // the screen alive through itself.
    std::weak_ptr<RowsScreen> weak = sharedAs<RowsScreen>();
    sections.addObserver([weak](const Sections&) {
        if (auto s = weak.lock()) s->table->reloadData();
    });
}

void AddressRowsTest::SetUp() {
    UiFixture::SetUp();
    screen = std::make_shared<RowsScreen>();
    root->present(screen, false);
    settle();
}

void AddressRowsTest::show(std::vector<std::shared_ptr<vorek::RowViewModel>> rows) {
    showSections({vorek::makeSection({.rowViewModels = std::move(rows)})});
}

void AddressRowsTest::showSections(RowsScreen::Sections sections) {
    screen->sections.setValue(std::move(sections));
    turn();
}

// A nib that fails to load and one without objects both give null, which fromNib passes on as a
// null cell. Only the first top-level object is used.
std::shared_ptr<platform::Object> AddressRowsTest::nibObject(const std::string& name) {
    auto nib = platform::Nib::load(name, vorek::frameworkBundle());
    if (!nib) return nullptr;
    auto objects = nib->instantiate();
    return objects.empty() ? nullptr : objects.front();
}

std::string AddressRowsTest::tableRendering() {
    auto all = platform::inspect::render();
    // Without a table line the whole rendering is returned, so a failed comparison shows what was
    // on screen instead.
    auto at = all.find("  table\n");
    return at == std::string::npos ? all : all.substr(at);
}

} // namespace addressrows
