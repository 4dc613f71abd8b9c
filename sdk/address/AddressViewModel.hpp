#pragma once
// The saved-address list's view model: the addresses in the gateway's order, the table's rows
// (written by the list's table builder), the loading state and the failures of the list request.
#include "platform/rx/PublishSubject.hpp"
#include "platform/uikit/Object.hpp"
#include "sdk/api/VorekError.hpp"
#include "sdk/core/AddressList.hpp"
#include "sdk/ui_base/BaseViewModel.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace vorek {

class AddressViewModel : public BaseViewModel {
public:
    using Addresses = std::vector<std::shared_ptr<AddressList>>;

    /// True while a list request runs.
    Observable<bool> isLoading{false};
    Observable<std::vector<std::shared_ptr<RowViewModel>>> rowViewModels{{}};
    /// Each failed list request, once.
    const platform::PublishSubject<std::shared_ptr<VorekError>> error;
    /// As the gateway returned them, not sorted.
    Observable<Addresses> addresses{{}};

    /// Fetches the list into `addresses`, then hands it to `completion`; a failure goes to
    /// `error` instead. The loading state ends either way. Once the launch was closed or
    /// replaced (`hostRoute`), the list goes to `completion` alone and a failure to no one.
    virtual void getUserAddresses(std::function<void(const Addresses&)> completion);
};

} // namespace vorek
