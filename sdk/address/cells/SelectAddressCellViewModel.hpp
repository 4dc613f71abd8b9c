#pragma once
// One saved address of the delivery-location pop-up: a selection mark, the stored address text
// and its area and city; the row's control reports the address with the row's position. The
// pop-up rebuilds every row after a choice.
#include "platform/uikit/Image.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vorek {

class SelectAddressCellViewModel : public RowViewModel {
public:
    SelectAddressCellViewModel(std::shared_ptr<AddressList> address, std::int64_t index, std::shared_ptr<AddressList> selectedAddress);

    std::shared_ptr<AddressList> address;
    /// The address chosen in the pop-up, the same for every row of one build.
    std::shared_ptr<AddressList> selectedAddress;
    std::int64_t index;
    std::function<void(const std::shared_ptr<AddressList>&, std::int64_t)> didSelectAddress;

    virtual std::string name() const;
    /// The stored address text, separators included.
    virtual std::string userAddress() const;
    virtual std::string area() const;
    virtual std::string city() const;
    /// The area, a blank and the city.
    virtual std::string completeAddress() const;
    /// The chosen address's id; -1 without one.
    virtual std::int64_t selectedId() const;
    /// This row's address id; -1 without one.
    virtual std::int64_t id() const;
    virtual bool isSelected() const;
    /// "selected_card" for the chosen address, else "unselected_card".
    virtual std::shared_ptr<platform::Image> cellImage() const;

    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
    /// Hands the address and `index` to `didSelectAddress`; nothing without either.
    virtual void selectAddressAction();
};

} // namespace vorek
