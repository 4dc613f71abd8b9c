#pragma once
// The courier that delivers the order: its name, its first delivery option's name and fee.
// Read-only; only the first delivery option counts.
#include "sdk/shipping/Courier.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <memory>
#include <string>

namespace vorek {

class CourierItemCellViewModel : public RowViewModel {
public:
    explicit CourierItemCellViewModel(std::shared_ptr<Courier> courier) : courier(std::move(courier)) {}

    std::shared_ptr<Courier> courier;

    /// The courier's name; empty without one.
    virtual std::string shippingToDisplay() const;
    /// The first option's fee (0 when absent) in its shortest form, then " EGP".
    virtual std::string amountForShipping() const;
    /// The first option's name; empty without one.
    virtual std::string typeShipping() const;

    std::string cellIdentifier() const override { return "CourierItemTableViewCell"; }
    std::string rowDescription() const override;
};

} // namespace vorek
