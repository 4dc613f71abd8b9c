#pragma once
// A row offering one further step: a title, a subtitle and an arrow; its control runs `didSelect`.
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vorek {

class NextActionCellViewModel : public RowViewModel {
public:
    NextActionCellViewModel(std::optional<std::string> title, std::optional<std::string> subTitle);

    std::optional<std::string> title;
    std::optional<std::string> subTitle;
    std::function<void()> didSelect;

    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
};

} // namespace vorek
