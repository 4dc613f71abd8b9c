#pragma once
// The delivery address near the top of the checkout: the address, the receiver's name and
// mobile number, and a change button offered only when the host passed no shipping address.
#include "sdk/core/AddressList.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <memory>
#include <string>

namespace vorek {

class PaymentAddressCellViewModel : public RowViewModel {
public:
    explicit PaymentAddressCellViewModel(std::shared_ptr<AddressList> address) : address(std::move(address)) {}

    std::shared_ptr<AddressList> address;
    /// Called by the change button.
    std::function<void()> didSelectChangeAddress;

    /// The address with its part separators shown as commas; empty without an address.
    virtual std::string addressToDisplay() const;
    virtual std::string userName() const;
    virtual std::string phoneNumber() const;
    /// "name, mobile".
    virtual std::string userDetails() const;
    /// True while the run's launch data holds no shipping address.
    virtual bool isChangeable() const;

    std::string cellIdentifier() const override { return "PaymentAddressTableViewCell"; }
    std::string rowDescription() const override;
};

} // namespace vorek
