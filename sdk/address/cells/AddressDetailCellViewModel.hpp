#pragma once
// One card of the saved-address list: a title (the default address, or "Address" and the row's
// number), the receiver's name and mobile, and the address text; its edit and remove controls
// report the address and the row's position to the list.
#include "sdk/core/AddressList.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <memory>
#include <string>

namespace vorek {

class AddressDetailCellViewModel : public RowViewModel {
public:
    using AddressAction = std::function<void(const std::shared_ptr<AddressList>&, int)>;

    AddressDetailCellViewModel(std::shared_ptr<AddressList> address, int index);

    AddressAction didSelectEditAddress;
    AddressAction didSelectDeleteAddress;
    std::shared_ptr<AddressList> address;
    /// The row's position as the builder gave it; shown in a non-default address's title.
    int index;

    /// The record's "default" flag; false when absent.
    virtual bool isDefaultAddress() const;
    virtual std::string name() const;
    virtual std::string phoneNumber() const;
    /// The stored address text, separators included.
    virtual std::string userAddress() const;
    virtual std::string area() const;
    virtual std::string city() const;
    virtual std::string addressType() const;
    /// The address text with commas for its separators.
    virtual std::string completeAddress() const;
    /// "Default address", or "Address" followed by a blank and `index`.
    virtual std::string addressTitle() const;

    std::string cellIdentifier() const override;
    std::string rowDescription() const override;

    /// Hands `viewModel`'s address and `index` to the edit (or delete) handler; nothing without
    /// an address or a handler.
    virtual void editAddressTapped(const std::shared_ptr<AddressDetailCellViewModel>& viewModel, int index);
    virtual void deleteAddressTapped(const std::shared_ptr<AddressDetailCellViewModel>& viewModel, int index);
};

} // namespace vorek
