#pragma once
// The gateway's error body and the rules that turn it into an error code and a message.
#include "platform/foundation/Expected.hpp"
#include "platform/foundation/Json.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vorek {

class ErrorObject {
public:
    /// A text or an integer; the empty text when the body held neither.
    using Code = std::variant<std::string, std::int64_t>;

    virtual ~ErrorObject() = default;

    /// Decodes a body; fails only when the value is not a JSON object.
    static platform::Expected<std::shared_ptr<ErrorObject>, platform::DecodingError> decode(const platform::Json& json);
    /// Parses and decodes body bytes; bytes that are not JSON fail too.
    static platform::Expected<std::shared_ptr<ErrorObject>, platform::DecodingError> decode(std::string_view bytes);

    const Code& code() const { return code_; }
    virtual const std::optional<std::int64_t>& statusCode() const { return statusCode_; }
    virtual void setStatusCode(std::optional<std::int64_t> v) { statusCode_ = v; }
    virtual const std::optional<std::string>& type() const { return type_; }
    virtual void setType(std::optional<std::string> v) { type_ = std::move(v); }
    virtual const std::optional<std::string>& statusDescription() const { return statusDescription_; }
    virtual void setStatusDescription(std::optional<std::string> v) { statusDescription_ = std::move(v); }
    virtual const std::optional<std::string>& errorDescription() const { return errorDescription_; }
    virtual void setErrorDescription(std::optional<std::string> v) { errorDescription_ = std::move(v); }
    virtual const std::optional<std::string>& reason() const { return reason_; }
    virtual void setReason(std::optional<std::string> v) { reason_ = std::move(v); }

    /// The status code, else the code as a number, else 102 (-1 counts as no value).
    static std::int64_t getErrorCode(const ErrorObject& response);
    /// The status description, else the description, else "Response could not be parsed".
    static std::string getErrorMessage(const ErrorObject& response);

protected:
    ErrorObject() = default;

private:
    Code code_ = std::string();
    std::optional<std::int64_t> statusCode_;
    std::optional<std::string> type_;
    std::optional<std::string> statusDescription_;
    std::optional<std::string> errorDescription_;
    std::optional<std::string> reason_;
};

} // namespace vorek
