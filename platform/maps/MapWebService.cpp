/*
 * Turns a path and query items into one GET to the map provider and reduces the outcome to a reply
 * or an error. The answer is judged in three steps: transport or HTTP failure, then the shape of
 * the JSON, then the reply's own status; a later step runs only while no error has been found. The
 * completion gets either a reply or an error, not both.
 */
#include "platform/maps/MapWebService.hpp"

#include "platform/foundation/Console.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/maps/MapServices.hpp"
#include "platform/net/HttpSession.hpp"

namespace platform {
namespace {

NetError statusError(const std::string& status, const std::string& message) {
    // A status without a case here, or an empty one when the reply has none, becomes failed.
    // "REQUEST_DENIED" with the message "bad key" gives requestDenied and the text
    // "REQUEST_DENIED: bad key".
    long code = status == "REQUEST_DENIED"    ? MapError::requestDenied
                : status == "INVALID_REQUEST" ? MapError::invalidRequest
                : status == "NOT_FOUND"       ? MapError::notFound
                                              : MapError::failed;
    return NetError{MapErrorDomain, code, message.empty() ? status : status + ": " + message};
}

} // namespace

std::string MapWebService::text(const Json& object, const std::string& key) {
    if (!object.is_object()) return {};
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void MapWebService::get(const std::string& path, const std::vector<std::pair<std::string, std::string>>& query,
                        const std::string& key, Completion completion) {
    std::string base = MapServices::baseURL();
    if (base.empty() || key.empty()) {
        // Queued rather than called directly, so the caller gets this failure on the main queue
        // like any other outcome.
        MainQueue::shared().async([completion] {
            completion(nullptr, NetError{MapErrorDomain, MapError::notConfigured, "the map services' address or key is not set"});
        });
        return;
    }
    if (base.back() != '/') base += '/';
    std::string url = base + path;
    char separator = '?';
    auto items = query;
    items.emplace_back("key", key);
    for (const auto& [name, value] : items) {
        url += separator + HttpSession::percentEncode(name) + "=" + HttpSession::percentEncode(value);
        separator = '&';
    }
    // The query is already encoded into the URL, so the parameters are null and the session
    // appends nothing.
    auto request = HttpSession::shared()->request(url, HttpMethod::Get, Json(), ParameterEncoding::URLQuery,
                                                  HttpHeaders{{"Accept", "application/json"}});
    // The status range is half open: 200 to 299 pass, 300 fails.
    request->responseJSON(ResponseValidation{std::nullopt, std::make_pair(200, 300)},
                          [completion, path](const HttpResponse& response) {
                              std::optional<NetError> error = response.error;
                              // Points into the response, so a completion must copy whatever it
                              // wants to keep after it returns.
                              const Json* reply = response.value.get();
                              if (!error && (!reply || !reply->is_object())) {
                                  error = NetError{MapErrorDomain, MapError::failed, "the reply is not a JSON object"};
                              }
                              if (!error) {
                                  std::string status = text(*reply, "status");
                                  if (status != "OK" && status != "ZERO_RESULTS")
                                      error = statusError(status, text(*reply, "error_message"));
                              }
                              if (error) {
                                  // The URL carries the key; the console masks it.
                                  Console::print("map service " + path + " failed: " + error->text() + " (" + response.url + ")");
                                  completion(nullptr, error);
                                  return;
                              }
                              completion(reply, std::nullopt);
                          });
}

} // namespace platform
