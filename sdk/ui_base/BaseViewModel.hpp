#pragma once
// The common base of the checkout's, card entry's and the pickers' view models.
#include "platform/uikit/Object.hpp"

namespace vorek {

class BaseViewModel : public virtual platform::Object {
public:
    BaseViewModel() = default;
};

} // namespace vorek
