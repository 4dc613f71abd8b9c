#pragma once
// The cart's state: the lines, the table built from them, a loading flag and load failures.
#include "platform/rx/PublishSubject.hpp"
#include "sdk/api/VorekError.hpp"
#include "sdk/cart/CartDetails.hpp"
#include "sdk/cart/CartDetailsAPI.hpp"
#include "sdk/ui_base/Observable.hpp"
#include "sdk/ui_base/SectionViewModel.hpp"

#include <memory>
#include <vector>

namespace vorek {

class CartDetailsViewModel : public std::enable_shared_from_this<CartDetailsViewModel> {
public:
    virtual ~CartDetailsViewModel() = default;

    Observable<bool> isLoading{false};
    const platform::PublishSubject<std::shared_ptr<VorekError>> error;
    /// Written only by the table builder.
    Observable<std::vector<std::shared_ptr<SectionViewModel>>> sectionViewModels{{}};
    Observable<std::vector<CartItems>> cartItems{{}};

    /// Asks the data source of the run (the mock one in a mock run) for the lines: the loading
    /// flag ends with the answer; an error is published and keeps the lines; lines replace the list.
    virtual void getCartItems();

protected:
    /// A new data source, chosen by the run's mock flag at each read.
    virtual std::shared_ptr<CartDetailsAPI> api() const;
};

} // namespace vorek
