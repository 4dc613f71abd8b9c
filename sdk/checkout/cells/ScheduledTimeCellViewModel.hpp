#pragma once
// The order's scheduled delivery time, when the host's launch data carries one.
#include "platform/foundation/Date.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <optional>

namespace vorek {

class ScheduledTimeCellViewModel : public RowViewModel {
public:
    explicit ScheduledTimeCellViewModel(std::optional<platform::Date> scheduledTime) : scheduledTime(scheduledTime) {}

    std::optional<platform::Date> scheduledTime;

    std::string cellIdentifier() const override { return "ScheduledTimeTableViewCell"; }
    std::string rowDescription() const override;
};

} // namespace vorek
