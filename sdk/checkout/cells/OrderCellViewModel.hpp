#pragma once
// A title and a value: the receipt's order-number row.
#include "sdk/ui_base/SectionViewModel.hpp"

#include <optional>
#include <string>

namespace vorek {

class OrderCellViewModel : public RowViewModel {
public:
    OrderCellViewModel(std::optional<std::string> title, std::optional<std::string> value)
        : title(std::move(title)), value(std::move(value)) {}

    std::optional<std::string> title;
    std::optional<std::string> value;

    std::string cellIdentifier() const override { return "OrderNumberTableViewCell"; }
    std::string rowDescription() const override;
};

} // namespace vorek
