/*
 * Hosts the grid of voucher offers inside a table row and keeps the row as tall as the grid. On
 * waking, the cell becomes the grid's data source and delegate and sets its layout; setup() then
 * observes the row's tile list and has the row build it. Each published list reloads the grid and
 * makes the enclosing table measure its rows again, which leads back to preferredHeight() and
 * layoutSubviews(). The grid reads its tiles straight from the view model, so the cell keeps no
 * list of its own.
 */
#include "sdk/loyalty/screens/ProgramVouchersTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "platform/uikit/TableView.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"
#include "sdk/loyalty/screens/ProgramVouchersCollectionViewCell.hpp"
#include "sdk/ui_base/SectionTableSource.hpp"

PLATFORM_REGISTER_CLASS(vorek::ProgramVouchersTableViewCell)

namespace vorek {

ProgramVouchersTableViewCell::ProgramVouchersTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 140));
    selectionStyle = platform::CellSelectionStyle::none;
    // The default layout only serves until registerCells() sets the real one.
    auto grid = std::make_shared<SelfSizingCollectionView>(platform::Rect(0, 0, 375, 140), platform::FlowLayout{});
    grid->accessibilityIdentifier = "program-vouchers-grid";
    contentView()->addSubview(grid);
    collectionView = grid;
}

void ProgramVouchersTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    registerCells();
}

void ProgramVouchersTableViewCell::registerCells() {
    auto grid = collectionView.lock();
    if (!grid) return;
    auto self = sharedAs<ProgramVouchersTableViewCell>();
    grid->setDataSource(std::static_pointer_cast<platform::CollectionViewDataSource>(self));
    grid->setDelegate(std::static_pointer_cast<platform::CollectionViewDelegate>(self));
    // One identifier serves as the nib's name and the reuse key, and cellForItem() dequeues with
    // the same one; they have to stay equal.
    const auto identifier = vorek::cellIdentifier<ProgramVouchersCollectionViewCell>();
    grid->registerNib(platform::Nib::load(identifier, frameworkBundle()), identifier);
    platform::FlowLayout layout;
    layout.scrollDirection = platform::ScrollDirection::vertical;
    // At a width of 375 the side insets leave 355, while two tiles and their gap need 180 + 10 +
    // 180 = 370, so the tiles stand in a single column. Two columns need a grid at least 390 wide.
    layout.itemSize = platform::Size{180, 120};
    layout.minimumLineSpacing = 10;
    layout.minimumInteritemSpacing = 10;
    layout.sectionInset = platform::EdgeInsets{1, 10, 0, 10};
    grid->layout = layout;
}

void ProgramVouchersTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<ProgramVouchersCellViewModel>(row);
    if (!model) return;
    // Order matters: the observer is attached to this model, and the reload it triggers counts the
    // model's tiles. The build comes last so that its result reaches the observer just added.
    viewModel = model;
    setupBindings();
    model->buildViewModel();
}

void ProgramVouchersTableViewCell::setupBindings() {
    if (!viewModel) return;
    // The cell holds the view model and the model holds this observer, so the cell is captured
    // weakly to avoid a cycle.
    viewModel->rowViewModels.addObserver(true, [weak = weakAs<ProgramVouchersTableViewCell>()](
                                                   const std::vector<std::shared_ptr<RowViewModel>>&) {
        auto self = weak.lock();
        if (!self) return;
        if (auto grid = self->collectionView.lock()) grid->reloadData();
        // The row is as tall as its grid: the table lays its rows out again once the tiles are in.
        self->setNeedsLayout();
        // Climbs to the nearest enclosing table. A cell that is not in a table yet finds none, and
        // just its own layout is marked as needed.
        for (auto v = self->superview(); v; v = v->superview()) {
            if (auto table = std::dynamic_pointer_cast<platform::TableView>(v)) {
                // An empty update pair makes the table ask for row heights again without reloading
                // its cells.
                table->beginUpdates();
                table->endUpdates();
                break;
            }
        }
    });
}

int ProgramVouchersTableViewCell::numberOfItems(platform::CollectionView&, int) {
    return viewModel ? static_cast<int>(viewModel->rowViewModels.value().size()) : 0;
}

std::shared_ptr<platform::CollectionViewCell> ProgramVouchersTableViewCell::cellForItem(platform::CollectionView& collection,
                                                                                        platform::IndexPath indexPath) {
    // Relies on numberOfItems() returning 0 while there is no view model, so that no item is
    // requested then.
    const auto& tiles = viewModel->rowViewModels.value();
    auto cell = collection.dequeueReusableCell(vorek::cellIdentifier<ProgramVouchersCollectionViewCell>(), indexPath);
    if (auto tile = std::dynamic_pointer_cast<ProgramVouchersCollectionViewCell>(cell);
        tile && indexPath.row >= 0 && static_cast<std::size_t>(indexPath.row) < tiles.size()) {
        tile->setup(tiles[indexPath.row]);
        tile->layoutIfNeeded();
    }
    return cell;
}

void ProgramVouchersTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    if (auto grid = collectionView.lock()) {
        // The width is set first, with the old height, because the number of tiles per line and so
        // the content height depend on it. The grid is then reloaded and measured, and the second
        // frame takes the measured height.
        grid->setFrame(platform::Rect(0, 0, bounds().width(), grid->frame().height()));
        grid->reloadData();
        const double height = grid->intrinsicContentSize().height;
        grid->setFrame(platform::Rect(0, 0, bounds().width(), height));
    }
}

double ProgramVouchersTableViewCell::preferredHeight() {
    // Pending layout has to run first, or the height would be measured at an outdated width.
    // Without a grid the cell's present height is returned.
    layoutIfNeeded();
    auto grid = collectionView.lock();
    return grid ? grid->intrinsicContentSize().height : frame().height();
}

} // namespace vorek
