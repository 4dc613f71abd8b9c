#pragma once
// The last step of every gateway service here: the reply body decoded as the expected record, or
// the client's own "could not be parsed" error when there is no body or it does not decode, so
// that no caller is left waiting. For .cpp files only.
#include "platform/foundation/Console.hpp"
#include "platform/foundation/Expected.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/api/ErrorCode.hpp"
#include "sdk/api/ErrorMessages.hpp"
#include "sdk/api/VorekError.hpp"

#include <memory>
#include <optional>
#include <string>

namespace vorek {

/// Error 102 "Response could not be parsed".
inline std::shared_ptr<VorekError> responseCouldNotBeParsedError() {
    return VorekError::make(rawValue(ErrorCode::responseCouldNotBeParsed), rawValue(ErrorMessages::responseCouldNotBeParsed));
}

namespace detail {
template <class T>
platform::Expected<T, std::shared_ptr<VorekError>> decodedOrError(platform::Expected<T, platform::DecodingError> decoded) {
    if (!decoded) {
        platform::Console::print("*** ERROR *** " + decoded.error().message);
        return platform::unexpected(responseCouldNotBeParsedError());
    }
    return std::move(*decoded);
}
} // namespace detail

template <class T>
platform::Expected<T, std::shared_ptr<VorekError>> decodeReply(const std::optional<std::string>& data) {
    if (!data || data->empty()) return platform::unexpected(responseCouldNotBeParsedError());
    return detail::decodedOrError(platform::coding::decode<T>(std::string_view(*data)));
}

/// The same, from the JSON the client already parsed the body into when it hands one over (a
/// reply is parsed once), from the body otherwise.
template <class T>
platform::Expected<T, std::shared_ptr<VorekError>> decodeReply(const std::shared_ptr<const platform::Json>& parsed,
                                                               const std::optional<std::string>& data) {
    if (!parsed) return decodeReply<T>(data);
    return detail::decodedOrError(platform::coding::decode<T>(*parsed));
}

} // namespace vorek
