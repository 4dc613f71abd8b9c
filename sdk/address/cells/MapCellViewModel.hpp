#pragma once
// The address form's map row: the address's coordinates, centring a small map, and the refine
// button's callback, which opens the full map screen.
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vorek {

class MapCellViewModel : public RowViewModel {
public:
    MapCellViewModel(std::string title, std::optional<double> latitude, std::optional<double> longitude);

    /// The row's title; the cell does not show it.
    std::optional<std::string> title;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::function<void()> refineLocationAction;

    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
};

} // namespace vorek
