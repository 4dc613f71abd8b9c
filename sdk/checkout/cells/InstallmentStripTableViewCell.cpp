/*
 * Lays out a horizontal strip inside a table row and feeds it from a box of tiles that the
 * subclass names through tiles(). Waking from the nib registers the tile nib and makes this cell
 * the strip's data source and delegate. After that the strip asks here for its count and cells,
 * and each delivery from the observed box makes it ask again.
 */
#include "sdk/checkout/cells/InstallmentStripTableViewCell.hpp"

#include "platform/uikit/Nib.hpp"
#include "sdk/checkout/CheckoutConstants.hpp"
#include "sdk/core/Constants.hpp"
#include "sdk/core/FrameworkBundle.hpp"

namespace vorek {
InstallmentStripTableViewCell::InstallmentStripTableViewCell(double height) {
    setFrame(platform::Rect(0, 0, 375, height));
    selectionStyle = platform::CellSelectionStyle::none;
    auto strip = std::make_shared<platform::CollectionView>(platform::Rect(0, 0, 375, height), platform::FlowLayout{});
    strip->accessibilityIdentifier = "installment-strip";
    contentView()->addSubview(strip);
    // The member is weak, so the strip outlives this constructor only because the content view
    // holds it as a subview.
    collectionView = strip;
}

void InstallmentStripTableViewCell::awakeFromNib() {
    TableViewCell::awakeFromNib();
    // This can't move to the constructor: registerCells is virtual, and a call made during
    // construction would not reach a subclass's override.
    registerCells();
}

void InstallmentStripTableViewCell::registerCells() {
    auto strip = collectionView.lock();
    if (!strip) return;
    strip->registerNib(platform::Nib::load(PaymentMethodCollectionCells::installmentPlans, frameworkBundle()), PaymentMethodCollectionCells::installmentPlans);
    auto self = sharedAs<InstallmentStripTableViewCell>();
    strip->setDataSource(self);
    strip->setDelegate(self);
    setCollectionViewFlowLayout();
}

void InstallmentStripTableViewCell::setCollectionViewFlowLayout() {
    auto strip = collectionView.lock();
    if (!strip) return;
    platform::FlowLayout layout;
    layout.sectionInset = platform::EdgeInsets{0, 0, 0, 0};
    layout.minimumLineSpacing = 0;
    layout.minimumInteritemSpacing = 0;
    // The height is read from the frame at this moment: a row 160 points tall gets tiles of 160 x
    // 160. If the frame changes later, this method has to run again for the tiles to follow.
    layout.itemSize = platform::Size{160, frame().height()};
    layout.scrollDirection = platform::ScrollDirection::horizontal;
    strip->layout = layout;
}

int InstallmentStripTableViewCell::numberOfItems(platform::CollectionView&, int) {
    auto box = tiles();
    return box ? static_cast<int>(box->value().size()) : 0;
}

std::shared_ptr<platform::CollectionViewCell> InstallmentStripTableViewCell::cellForItem(platform::CollectionView& strip,
                                                                                         platform::IndexPath indexPath) {
    auto box = tiles();
    // The index is checked against the tiles as they are now, since the row replaces its whole
    // list at each build.
    if (!box || indexPath.row < 0 || indexPath.row >= static_cast<int>(box->value().size())) return nullptr;
    auto cell = strip.dequeueReusableCell(PaymentMethodCollectionCells::installmentPlans, indexPath);
    if (auto configurable = std::dynamic_pointer_cast<CellConfigurable>(cell)) configurable->setup(box->value()[indexPath.row]);
    if (cell) cell->layoutIfNeeded();
    return cell;
}

void InstallmentStripTableViewCell::observe(Observable<Tiles>& box) {
    std::weak_ptr<InstallmentStripTableViewCell> weak = sharedAs<InstallmentStripTableViewCell>();
    // The cell holds the row that owns the box, so an observer holding the cell strongly would
    // close an ownership cycle.
    box.addObserver(true, [weak](const Tiles&) {
        auto self = weak.lock();
        if (!self) return;
        // The delivered tiles are not used here: the reload leads the strip back to numberOfItems
        // and cellForItem, which read the box through tiles().
        if (auto strip = self->collectionView.lock()) strip->reloadData();
    });
}

} // namespace vorek
