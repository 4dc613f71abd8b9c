/*
 * Hands out the two host streams; each is a function-local static, built on its first call, so
 * every caller shares one subject.
 */
#include "sdk/ui_base/HostStreams.hpp"

namespace vorek {

const platform::PublishSubject<std::any>& HostStreams::success() {
    static const platform::PublishSubject<std::any> stream;
    return stream;
}

const platform::PublishSubject<std::shared_ptr<VorekError>>& HostStreams::error() {
    static const platform::PublishSubject<std::shared_ptr<VorekError>> stream;
    return stream;
}

} // namespace vorek
