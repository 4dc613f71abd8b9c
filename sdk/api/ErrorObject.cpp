/*
 * Reads an error body leniently and reduces it to one code and one message. The byte overload of
 * decode parses the text and passes the result to the JSON overload, which fails only when the
 * value is no object; a bad field is merely left out. getErrorCode and getErrorMessage then choose
 * among the fields that were read and fall back to the "could not be parsed" values.
 */
#include "sdk/api/ErrorObject.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "sdk/api/ErrorCode.hpp"
#include "sdk/api/ErrorMessages.hpp"

#include <charconv>

namespace vorek {
namespace {

// Each key is read on its own: a missing key or one of another type leaves the field absent.
std::optional<std::int64_t> lenientInteger(const platform::Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return std::nullopt;
    try {
        // Throws for a number that is no 64-bit integer, such as 2.5; the field then counts as
        // absent and the rest of the body is still read.
        return platform::coding::Strict<std::int64_t>::get(*it);
    } catch (const platform::coding::DecodeFailure&) {
        return std::nullopt;
    }
}

std::optional<std::string> lenientText(const platform::Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::int64_t decimalOrNone(const std::string& text) {
    std::string_view digits = text;
    // std::from_chars accepts a minus but no plus, so one leading plus is removed by hand: "+42"
    // gives 42, while "++42" and "+-42" are refused below.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty() || digits.front() == '+' || (text.front() == '+' && digits.front() == '-')) return -1;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up: "12a" stops early and a number too large for 64 bits sets an
    // error, and both give -1.
    if (ec != std::errc() || end != digits.data() + digits.size()) return -1;
    return value;
}

} // namespace

platform::Expected<std::shared_ptr<ErrorObject>, platform::DecodingError> ErrorObject::decode(const platform::Json& json) {
    if (!json.is_object()) return platform::unexpected(platform::DecodingError{"expected an object"});
    std::shared_ptr<ErrorObject> object(new ErrorObject());
    // "code" may be text or a number; text is stored as it came and turned into a number only in
    // getErrorCode.
    if (auto text = lenientText(json, "code")) object->code_ = *text;
    else if (auto number = lenientInteger(json, "code")) object->code_ = *number;
    object->statusCode_ = lenientInteger(json, "statusCode");
    object->type_ = lenientText(json, "type");
    object->statusDescription_ = lenientText(json, "statusDescription");
    object->errorDescription_ = lenientText(json, "description");
    object->reason_ = lenientText(json, "reason");
    return object;
}

platform::Expected<std::shared_ptr<ErrorObject>, platform::DecodingError> ErrorObject::decode(std::string_view bytes) {
    platform::Json json = platform::coding::parseJson(bytes);
    if (json.is_discarded()) return platform::unexpected(platform::DecodingError{"The data is not valid JSON."});
    return decode(json);
}

std::int64_t ErrorObject::getErrorCode(const ErrorObject& response) {
    std::int64_t code = std::holds_alternative<std::int64_t>(response.code())
                            ? std::get<std::int64_t>(response.code())
                            : decimalOrNone(std::get<std::string>(response.code()));
    // -1 stands for "none" here, so a body that really sends -1 is treated as having no code. A
    // statusCode of 400 with the code "4001" gives 400; without the statusCode it gives 4001, and
    // with the code "abc" alone it gives 102.
    std::int64_t status = response.statusCode().value_or(-1);
    if (status != -1) return status;
    if (code != -1) return code;
    return rawValue(ErrorCode::responseCouldNotBeParsed);
}

std::string ErrorObject::getErrorMessage(const ErrorObject& response) {
    std::string status = response.statusDescription().value_or("");
    std::string description = response.errorDescription().value_or("");
    // An empty text counts as missing, so an empty statusDescription gives way to the description.
    if (!status.empty()) return status;
    if (!description.empty()) return description;
    return rawValue(ErrorMessages::responseCouldNotBeParsed);
}

} // namespace vorek
