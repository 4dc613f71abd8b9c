#include "sdk/ui_base/SectionViewModel.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/uikit/Nib.hpp"
#include "sdk/launch/Constants.hpp"
#include "sdk/ui_base/ThemeStyle.hpp"

#include <cstdlib>

namespace vorek {

SectionViewModel::SectionViewModel(std::vector<std::shared_ptr<RowViewModel>> rowViewModels, bool isEnable,
                                   float sectionHeight, std::optional<SectionModel> sectionModel,
                                   std::optional<SectionType> sectionType, std::shared_ptr<ThemeStyle> themeStyle)
    : rowViewModels(std::move(rowViewModels)), isEnable(isEnable), sectionHeight(sectionHeight),
      sectionModel(std::move(sectionModel)), sectionType(sectionType), themeStyle(std::move(themeStyle)) {}

SectionViewModel::SectionViewModel(std::vector<std::shared_ptr<RowViewModel>> rowViewModels, bool isEnable,
                                   float sectionHeight, std::optional<SectionModel> sectionModel,
                                   std::optional<SectionType> sectionType, std::shared_ptr<ThemeStyle> themeStyle,
                                   bool dimmed)
    : SectionViewModel(std::move(rowViewModels), isEnable, sectionHeight, std::move(sectionModel), sectionType,
                       std::move(themeStyle)) {
    this->dimmed = dimmed;
}

void unexpectedViewModel(const RowViewModel& viewModel) {
    std::string message = "Unexpected view model type: " + viewModel.description();
    platform::Console::print(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
}

std::shared_ptr<platform::View> createSectionView(const std::string& headerClassName,
                                                  const std::shared_ptr<SectionViewModel>& viewModel) {
    auto nib = platform::Nib::load(headerClassName, frameworkBundle());
    if (!nib) return nullptr;
    auto objects = nib->instantiate();
    if (objects.empty()) return nullptr;
    auto view = std::dynamic_pointer_cast<platform::View>(objects.front());
    auto header = std::dynamic_pointer_cast<SectionConfigurable>(objects.front());
    if (!view || !header || view->className() != headerClassName) return nullptr;
    header->setup(viewModel);
    return view;
}

} // namespace vorek
