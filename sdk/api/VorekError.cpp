/*
 * Constructs the error object, with make passing its arguments on to the constructor and returning
 * shared ownership.
 */
#include "sdk/api/VorekError.hpp"

namespace vorek {

// The answer-lost flag is no parameter: it starts false, and setAnswerLost must be called
// afterwards to raise it.
VorekError::VorekError(std::optional<std::int64_t> errorCode, std::optional<std::string> message,
                       std::optional<NetworkError> networkError)
    : errorCode_(errorCode), message_(std::move(message)), networkError_(networkError) {}

std::shared_ptr<VorekError> VorekError::make(std::optional<std::int64_t> errorCode, std::optional<std::string> message,
                                             std::optional<NetworkError> networkError) {
    return std::make_shared<VorekError>(errorCode, std::move(message), networkError);
}

} // namespace vorek
