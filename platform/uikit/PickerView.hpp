#pragma once
// A picker wheel: components of rows from a data source, titles or views from a delegate, and a
// selected row per component.
#include "platform/uikit/View.hpp"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class PickerView;

class PickerViewDataSource {
public:
    virtual ~PickerViewDataSource() = default;
    virtual int numberOfComponents(PickerView& picker) = 0;
    virtual int numberOfRows(PickerView& picker, int component) = 0;
};

class PickerViewDelegate {
public:
    virtual ~PickerViewDelegate() = default;
    virtual std::optional<std::string> titleForRow(PickerView&, int row, int component) {
        (void)row;
        (void)component;
        return std::nullopt;
    }
    /// A view for the row; `reusing` is a view the wheel offers again. Null means use the title.
    virtual std::shared_ptr<View> viewForRow(PickerView&, int row, int component, std::shared_ptr<View> reusing) {
        (void)row;
        (void)component;
        (void)reusing;
        return nullptr;
    }
    virtual void didSelectRow(PickerView&, int row, int component) {
        (void)row;
        (void)component;
    }
};

class PickerView : public View {
public:
    using View::View;

    std::shared_ptr<PickerViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(std::weak_ptr<PickerViewDataSource> d) { dataSource_ = std::move(d); }
    std::shared_ptr<PickerViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<PickerViewDelegate> d) { delegate_ = std::move(d); }

    int numberOfComponents();
    int numberOfRows(int component);
    /// Moves the wheel to `row` without telling the delegate (clamped to the rows; -1 when empty).
    void selectRow(int row, int component, bool animated);
    /// The selected row of `component`, -1 when it has no rows.
    int selectedRow(int component);
    void reloadAllComponents() { selected_.clear(); }
    /// What row `row` shows: the delegate's view text (a label's) or its title.
    std::optional<std::string> displayedText(int row, int component);

    /// A person turns the wheel to `row`: it is selected and the delegate told.
    void spin(int row, int component);

private:
    std::weak_ptr<PickerViewDataSource> dataSource_;
    std::weak_ptr<PickerViewDelegate> delegate_;
    std::vector<int> selected_;
};

} // namespace platform
