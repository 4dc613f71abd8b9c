#pragma once
// A table and a collection view that report their content size as their natural size, so that
// layout grows them to show all their content instead of scrolling.
#include "platform/uikit/CollectionView.hpp"
#include "platform/uikit/TableView.hpp"

namespace vorek {

class IntrinsicTableView : public platform::TableView {
public:
    using platform::TableView::TableView;
    /// Stores the size, then always invalidates the natural size.
    void setContentSize(platform::Size size) override {
        platform::TableView::setContentSize(size);
        invalidateIntrinsicContentSize();
    }
    platform::Size intrinsicContentSize() override {
        layoutIfNeeded();
        return contentSize();
    }
    void reloadData() override {
        platform::TableView::reloadData();
        invalidateIntrinsicContentSize();
    }
};

class SelfSizingCollectionView : public platform::CollectionView {
public:
    using platform::CollectionView::CollectionView;
    /// Stores the size; invalidates the natural size only when the height changed.
    void setContentSize(platform::Size size) override {
        double oldHeight = contentSize().height;
        platform::CollectionView::setContentSize(size);
        if (size.height != oldHeight) invalidateIntrinsicContentSize();
    }
    platform::Size intrinsicContentSize() override {
        layoutIfNeeded();
        return platform::Size{platform::NoIntrinsicMetric, contentSize().height};
    }
};

} // namespace vorek
