/*
 * Names the cell for the AVL row and describes the row by its purpose.
 */
#include "sdk/checkout/cells/AVLFieldsCellViewModel.hpp"

namespace vorek {

std::string AVLFieldsCellViewModel::cellIdentifier() const { return "AVLFieldsCell"; }

std::string AVLFieldsCellViewModel::rowDescription() const {
    return "purpose=\"" + transactionPurposeText + "\"";
}

} // namespace vorek
