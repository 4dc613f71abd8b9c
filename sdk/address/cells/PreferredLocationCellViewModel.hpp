#pragma once
// One place suggestion under the map screen's search field: its main text above its secondary
// text; the row's select control hands the whole suggestion to the map screen.
#include "sdk/address/SearchAddressModel.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <memory>
#include <string>

namespace vorek {

class PreferredLocationCellViewModel : public RowViewModel {
public:
    explicit PreferredLocationCellViewModel(std::shared_ptr<SearchAddressModel> address);

    std::function<void(const std::shared_ptr<SearchAddressModel>&)> didSelectAddress;
    std::shared_ptr<SearchAddressModel> address;

    /// The suggestion's main text; empty when absent.
    virtual std::string location_name() const;
    virtual std::string secondary_text() const;

    std::string cellIdentifier() const override;
    std::string rowDescription() const override;
    /// Hands the suggestion to `didSelectAddress`; nothing without either.
    virtual void selectAddressAction();
};

} // namespace vorek
