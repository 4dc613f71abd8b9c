/*
 * Shows a delivery time under a localized heading. Setup either fills the two labels or blanks
 * them together, and a row of another type leaves them as they were.
 */
#include "sdk/checkout/cells/ScheduledTimeTableViewCell.hpp"

#include "platform/uikit/ClassRegistry.hpp"
#include "sdk/core/Extensions.hpp"
#include "sdk/core/Localized.hpp"

#include <cmath>

PLATFORM_REGISTER_CLASS(vorek::ScheduledTimeTableViewCell)

namespace vorek {

ScheduledTimeTableViewCell::ScheduledTimeTableViewCell() {
    setFrame(platform::Rect(0, 0, 375, 64));
    auto header = std::make_shared<platform::Label>(platform::Rect(16, 8, 343, 22));
    header->font = platform::Font::boldSystemFont(15);
    auto time = std::make_shared<platform::Label>(platform::Rect(16, 34, 343, 22));
    contentView()->addSubview(header);
    contentView()->addSubview(time);
    headerTitle = header;
    scheduledTime = time;
}

void ScheduledTimeTableViewCell::setup(const std::shared_ptr<RowViewModel>& row) {
    auto model = std::dynamic_pointer_cast<ScheduledTimeCellViewModel>(row);
    if (!model) return;
    auto header = headerTitle.lock();
    auto time = scheduledTime.lock();
    // An infinite or NaN time is treated like a missing one, so it never reaches the formatter.
    if (!model->scheduledTime || !std::isfinite(model->scheduledTime->timeIntervalSince1970)) {
        // Blanking is needed when a cell that showed a date is set up again for a row without one.
        if (header) header->setText(std::string());
        if (time) time->setText(std::string());
        return;
    }
    if (time) time->setText(toString(*model->scheduledTime));
    if (header) header->setText(Localized::getString("Scheduled Time"));
}

} // namespace vorek
