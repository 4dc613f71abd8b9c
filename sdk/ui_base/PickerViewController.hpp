#pragma once
// The option picker: a pop-up with one wheel of text options and a close button that reports the
// option under the wheel's selection. Two scenes carry it: the picker and the item picker.
#include "platform/uikit/PickerView.hpp"
#include "sdk/ui_base/BaseComponentViewController.hpp"
#include "sdk/ui_base/BaseViewModel.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

class PickerViewModel : public BaseViewModel {};

class PickerViewController : public BaseComponentViewController,
                             public platform::PickerViewDataSource,
                             public platform::PickerViewDelegate {
public:
    using BaseComponentViewController::show;
    using Completion = std::function<void(const std::string&, int)>;

    virtual std::shared_ptr<PickerViewModel> viewModel();
    std::vector<std::optional<std::string>> selectableOptions;
    Completion completion;
    int selectedIndex = 0;

    /// Builds the picker on a later turn of the main queue and shows it over `controller`, on the
    /// first occurrence of `selectedOption` (row 0 when absent or not among the options).
    static void show(const std::shared_ptr<BaseViewController>& controller,
                     std::vector<std::optional<std::string>> selectableOptions,
                     std::optional<std::string> selectedOption, Completion completion);

    void crossTapped(const std::shared_ptr<platform::Object>& sender) override;
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void touchesEnded(const platform::TouchSet& touches, platform::Event* event) override;

    int numberOfComponents(platform::PickerView&) override { return 1; }
    int numberOfRows(platform::PickerView&, int) override { return static_cast<int>(selectableOptions.size()); }
    std::optional<std::string> titleForRow(platform::PickerView&, int row, int component) override;
    std::shared_ptr<platform::View> viewForRow(platform::PickerView& picker, int row, int component,
                                               std::shared_ptr<platform::View> reusing) override;
    void didSelectRow(platform::PickerView&, int, int) override {}

protected:
    static void showScene(const std::string& identifier, const std::shared_ptr<BaseViewController>& controller,
                          std::vector<std::optional<std::string>> selectableOptions,
                          std::optional<std::string> selectedOption, Completion completion);
    std::weak_ptr<platform::PickerView> picker;

private:
    std::shared_ptr<PickerViewModel> viewModel_;
};

/// The item picker (the address chooser's delivery options): the same picker in its own scene.
class PickerItemViewController : public PickerViewController {
public:
    using BaseComponentViewController::show;
    static void show(const std::shared_ptr<BaseViewController>& controller,
                     std::vector<std::optional<std::string>> selectableOptions,
                     std::optional<std::string> selectedOption, Completion completion);
};

} // namespace vorek
