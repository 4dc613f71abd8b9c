#pragma once
// The two event streams on which every screen reports for the host: results and failures. The
// launcher (`FrameworkHelper::success` and `error`, sdk/launch/FrameworkHelper.hpp) hands out these
// same streams and connects the latest launch's callbacks to them; the library's screens send on
// them while their launch is the latest.
#include "platform/rx/PublishSubject.hpp"
#include "sdk/api/VorekError.hpp"

#include <any>
#include <memory>

namespace vorek {

struct HostStreams {
    /// Results for the host's success callback.
    static const platform::PublishSubject<std::any>& success();
    /// Failures for the host's error callback.
    static const platform::PublishSubject<std::shared_ptr<VorekError>>& error();
};

} // namespace vorek
