/*
 * Describes the receipt row as its title and value on one line.
 */
#include "sdk/checkout/cells/OrderCellViewModel.hpp"

#include "sdk/checkout/cells/RowText.hpp"

namespace vorek {

std::string OrderCellViewModel::rowDescription() const {
    return rowtext::quoted("title", title) + " " + rowtext::quoted("value", value);
}

} // namespace vorek
