#pragma once
// The common base of the checkout's, card entry's, the address form's and the pickers' view models.
#include "platform/uikit/Object.hpp"
#include "sdk/ui_base/HostRoute.hpp"

#include <functional>
#include <memory>

namespace vorek {

class BaseViewModel : public virtual platform::Object {
public:
    BaseViewModel() = default;

    /// Whether the screen of this view model still shows; the screen sets it (`attachToScreen`).
    /// Unset, the screen counts as showing.
    std::function<bool()> isOnScreen;
    /// The launch that hears of an answer arriving after the screen has gone; the screen hands on
    /// its own.
    std::shared_ptr<HostRoute> hostRoute = HostRoute::current();

    /// Whether the screen has gone: an answer that comes now goes to `hostRoute`, not to the
    /// view model's streams.
    bool screenGone() const { return isOnScreen && !isOnScreen(); }
};

} // namespace vorek
