#pragma once
// What every table screen builds its table from: sections of row view models, each section with
// an optional header (its kind, texts and height), and the interfaces rows, cells and headers adopt.
#include "platform/uikit/Image.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/View.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

class ThemeStyle;

/// The kind of header a section shows; an absent kind means no header view.
enum class SectionType { textOnly, textWithArrow, noText, addAddress };

/// The texts and image a section header shows.
struct SectionModel {
    std::optional<std::string> sectionTitle;
    std::optional<std::string> sectionSubTitle;
    std::optional<std::string> sectionButtonTitle;
    std::shared_ptr<platform::Image> sectionImage;

    SectionModel() = default;
    SectionModel(std::optional<std::string> sectionTitle, std::optional<std::string> sectionSubTitle,
                 std::optional<std::string> sectionButtonTitle, std::shared_ptr<platform::Image> sectionImage)
        : sectionTitle(std::move(sectionTitle)), sectionSubTitle(std::move(sectionSubTitle)),
          sectionButtonTitle(std::move(sectionButtonTitle)), sectionImage(std::move(sectionImage)) {}
};

/// A row of a table: names the cell that shows it (the cell class's name).
class RowViewModel : public virtual platform::Object {
public:
    virtual std::string cellIdentifier() const = 0;
    /// The fields the row shows, as text ("title=\"Card\" selected=true"), so that a table
    /// builder's sections can be read without views; empty by default.
    virtual std::string rowDescription() const { return {}; }
};

/// A row that reacts when its row is selected.
class ViewModelPressible {
public:
    virtual ~ViewModelPressible() = default;
    virtual void didPress() = 0;
};

/// A cell that fills itself from its row; a row of another class is ignored.
class CellConfigurable {
public:
    virtual ~CellConfigurable() = default;
    virtual void setup(const std::shared_ptr<RowViewModel>& viewModel) = 0;
};

class SectionViewModel;

/// A section header view that fills itself from its section.
class SectionConfigurable {
public:
    virtual ~SectionConfigurable() = default;
    virtual void setup(const std::shared_ptr<SectionViewModel>& viewModel) = 0;
};

/// One section of a table.
class SectionViewModel {
public:
    /// The fields of a section, by name: `makeSection({.rowViewModels = rows, .sectionHeight = 40})`.
    struct Fields {
        std::vector<std::shared_ptr<RowViewModel>> rowViewModels;
        bool isEnable = false;
        float sectionHeight = 0;
        std::optional<SectionModel> sectionModel;
        std::optional<SectionType> sectionType;
        std::shared_ptr<ThemeStyle> themeStyle;
        std::optional<bool> dimmed;
    };
    explicit SectionViewModel(Fields fields);
    SectionViewModel(std::vector<std::shared_ptr<RowViewModel>> rowViewModels, bool isEnable, float sectionHeight,
                     std::optional<SectionModel> sectionModel, std::optional<SectionType> sectionType,
                     std::shared_ptr<ThemeStyle> themeStyle);
    SectionViewModel(std::vector<std::shared_ptr<RowViewModel>> rowViewModels, bool isEnable, float sectionHeight,
                     std::optional<SectionModel> sectionModel, std::optional<SectionType> sectionType,
                     std::shared_ptr<ThemeStyle> themeStyle, bool dimmed);
    virtual ~SectionViewModel() = default;

    std::vector<std::shared_ptr<RowViewModel>> rowViewModels;
    /// Whether the section shows its header view.
    bool isEnable;
    /// The header's height, reserved whether or not the header shows.
    float sectionHeight;
    std::optional<SectionModel> sectionModel;
    std::optional<SectionType> sectionType;
    std::shared_ptr<ThemeStyle> themeStyle;
    /// The header is shown faded.
    std::optional<bool> dimmed;
};

/// A new section from its named fields.
std::shared_ptr<SectionViewModel> makeSection(SectionViewModel::Fields fields);

/// The name of a section type ("textOnly", ...).
std::string sectionTypeName(SectionType type);

/// The sections as text: per section its header (kind, texts, height, shown or hidden, dimmed),
/// then per row its class and the fields it shows. Table builders are tested through this.
std::string describeSections(const std::vector<std::shared_ptr<SectionViewModel>>& sections);

/// The reuse identifier (and nib name) of a cell class: its name without namespace.
template <class Cell>
std::string cellIdentifier() {
    return platform::className<Cell>();
}

/// Stops the program: a table builder was handed a row class it does not make.
[[noreturn]] void unexpectedViewModel(const RowViewModel& viewModel);

/// A header view of class `Header` from its nib in the library's bundle, set up with `viewModel`;
/// null when the nib yields no view of that class.
std::shared_ptr<platform::View> createSectionView(const std::string& headerClassName,
                                                  const std::shared_ptr<SectionViewModel>& viewModel);
template <class Header>
std::shared_ptr<platform::View> createSectionView(const std::shared_ptr<SectionViewModel>& viewModel) {
    auto view = createSectionView(platform::className<Header>(), viewModel);
    return std::dynamic_pointer_cast<Header>(view) ? view : nullptr;
}

/// A section header class that makes itself from its nib: a header `Foo` derives from
/// `SectionHeaderView<Foo>` (next to `platform::View`) and is made by `Foo::createView(section)`.
template <class Header>
class SectionHeaderView : public SectionConfigurable {
public:
    /// The first object of the nib named after `Header` in the library's bundle, set up with
    /// `viewModel`; null when the nib yields no view of that class.
    static std::shared_ptr<platform::View> createView(const std::shared_ptr<SectionViewModel>& viewModel) {
        return createSectionView<Header>(viewModel);
    }
};

} // namespace vorek
