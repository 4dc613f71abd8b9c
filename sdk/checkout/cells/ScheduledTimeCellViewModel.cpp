/*
 * Describes the row by its time in seconds since 1970, or as none without one.
 */
#include "sdk/checkout/cells/ScheduledTimeCellViewModel.hpp"

#include "sdk/checkout/cells/CellTexts.hpp"

namespace vorek {

std::string ScheduledTimeCellViewModel::rowDescription() const {
    return scheduledTime ? "at=" + defaultDecimalText(scheduledTime->timeIntervalSince1970) : std::string("at=none");
}

} // namespace vorek
