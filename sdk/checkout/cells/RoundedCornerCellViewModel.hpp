#pragma once
// A content-free row of one colour with rounded top corners: the top of the checkout's break-up.
#include "platform/uikit/Color.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

namespace vorek {

class RoundedCornerCellViewModel : public RowViewModel {
public:
    explicit RoundedCornerCellViewModel(platform::Color backgroundColor) : backgroundColor(backgroundColor) {}

    platform::Color backgroundColor;

    std::string cellIdentifier() const override { return "RoundedCornerCell"; }
    std::string rowDescription() const override { return "color=" + backgroundColor.hexDescription(); }
};

} // namespace vorek
