#pragma once
// The AVL transfer's inputs (its cell comes with the input rows): the amount, the sender's name
// and the purpose, each reported when its field's editing ends.
#include "sdk/checkout/cells/RowText.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <string>

namespace vorek {

class AVLFieldsCellViewModel : public RowViewModel {
public:
    AVLFieldsCellViewModel() = default;

    std::function<void(double)> saveAmount;
    std::function<void(const std::string&)> saveSenderName;
    std::function<void(const std::string&)> saveTransactionPurpose;
    std::function<void()> transactionPurposeTapped;
    /// The purpose chosen so far; empty until one is.
    std::string transactionPurposeText;

    std::string cellIdentifier() const override { return "AVLFieldsCell"; }
    std::string rowDescription() const override { return rowtext::quoted("purpose", transactionPurposeText); }
};

} // namespace vorek
