#pragma once
// One saved-address card of the address chooser: a title (the default address, or "Address" and
// the row's number), the receiver's name and mobile, the address text and a select button whose
// mark shows whether this address is the chosen one. The chooser rebuilds every row after a choice.
#include "platform/uikit/Image.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vorek {

class NearbyAddressCellViewModel : public RowViewModel {
public:
    NearbyAddressCellViewModel(std::shared_ptr<AddressList> address, std::int64_t index, std::shared_ptr<AddressList> selectedAddress);

    std::shared_ptr<AddressList> address;
    /// The address chosen on the screen, the same for every row of one build.
    std::shared_ptr<AddressList> selectedAddress;
    std::int64_t index;
    std::function<void(const std::shared_ptr<AddressList>&)> didSelectAddress;

    /// The record's "isDefault" flag; false when absent.
    virtual bool isDefaultAddress() const;
    virtual std::string name() const;
    virtual std::string phoneNumber() const;
    /// The stored address text, separators included.
    virtual std::string userAddress() const;
    virtual std::string area() const;
    virtual std::string city() const;
    /// The address type's primary-language name, whatever the app language.
    virtual std::string addressType() const;
    /// The address text with commas for its separators.
    virtual std::string completeAddress() const;
    /// "Default address", or "Address" followed by a blank and `index`.
    virtual std::string addressTitle() const;
    /// The chosen address's id; -1 without one.
    virtual std::int64_t selectedAddressId() const;
    /// This row's address id; -1 without one.
    virtual std::int64_t id() const;
    /// "selected_card" when the ids match, else "unselected_card".
    virtual std::shared_ptr<platform::Image> cellImage() const;

    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
    /// Hands the row's address to `didSelectAddress`; nothing without either.
    virtual void addressSelectionTapped();
};

} // namespace vorek
