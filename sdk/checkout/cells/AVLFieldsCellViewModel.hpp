#pragma once
// The AVL transfer's inputs: the amount, the sender's name and the purpose, each reported to the
// checkout when its field's editing ends; the purpose is picked from a list, not typed.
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
    /// Asks the checkout to offer the list of purposes.
    std::function<void()> transactionPurposeTapped;
    /// The purpose chosen so far; empty until one is.
    std::string transactionPurposeText;

    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
};

} // namespace vorek
