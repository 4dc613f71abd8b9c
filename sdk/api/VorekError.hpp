#pragma once
// The library's one error object: a code, a text and, for transport failures, its class.
#include "sdk/api/NetworkError.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vorek {

class VorekError {
public:
    VorekError(std::optional<std::int64_t> errorCode, std::optional<std::string> message,
               std::optional<NetworkError> networkError);
    virtual ~VorekError() = default;

    static std::shared_ptr<VorekError> make(std::optional<std::int64_t> errorCode, std::optional<std::string> message,
                                            std::optional<NetworkError> networkError = std::nullopt);

    virtual const std::optional<std::int64_t>& errorCode() const { return errorCode_; }
    virtual void setErrorCode(std::optional<std::int64_t> code) { errorCode_ = code; }
    virtual const std::optional<std::string>& message() const { return message_; }
    virtual void setMessage(std::optional<std::string> message) { message_ = std::move(message); }
    virtual const std::optional<NetworkError>& networkError() const { return networkError_; }
    virtual void setNetworkError(std::optional<NetworkError> error) { networkError_ = error; }
    /// Whether the request went out and no answer that could be read came back (the connection
    /// reset or cut after sending, a time-out, an answer that is no JSON): the gateway may have
    /// done what it asked.
    bool answerLost() const { return answerLost_; }
    void setAnswerLost(bool lost) { answerLost_ = lost; }

private:
    std::optional<std::int64_t> errorCode_;
    std::optional<std::string> message_;
    std::optional<NetworkError> networkError_;
    bool answerLost_ = false;
};

} // namespace vorek
