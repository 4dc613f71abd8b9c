#include "platform/net/HttpSession.hpp"

#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"
#include "platform/net/CurlErrorMapping.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <curl/curl.h>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <vector>

namespace platform {
namespace {

struct Transfer {
    std::shared_ptr<HttpRequest> request;
    ResponseValidation validation;
    bool parseJSON = true;
    HttpRequest::Handler handler;
    curl_slist* headerList = nullptr;
    std::string body;
    HttpHeaders responseHeaders;
    // Whether the final response's header block arrived whole (its blank line was read).
    bool headersComplete = false;
    // Set when the body outgrew the session's cap and the transfer was ended for it.
    bool tooLarge = false;
    std::size_t maximumBodySize = HttpSession::maximumResponseSize;
    // Connections to one scheme, host and port are limited; the transfer waits in line under this key.
    std::string hostKey;
    // The URL as it goes out (without user-info).
    std::string wireURL;
    // The extra certificate authority trusted for this transfer, if the host named one.
    std::optional<std::string> certificateAuthorityFile;
    // Sent before a run reset that dropped its reply: it runs out unseen.
    bool ofResetRun = false;
    char errorBuffer[CURL_ERROR_SIZE] = {0};
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    std::size_t limit = transfer->maximumBodySize;
    if (const auto& own = transfer->request->maximumBodyBytes(); own && *own < limit) limit = *own;
    if (n > limit - std::min(limit, transfer->body.size())) {
        transfer->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    transfer->body.append(data, n);
    return n;
}

std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (line.rfind("HTTP/", 0) == 0) {
        transfer->responseHeaders.clear();  // a new response (100 Continue) starts over
        transfer->headersComplete = false;
    } else if (line.empty()) {
        transfer->headersComplete = true;
    } else if (auto colon = line.find(':'); colon != std::string::npos) {
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(" \t"));
        transfer->responseHeaders.emplace_back(line.substr(0, colon), value);
    }
    return size * count;
}

// The transfer's limit in whole milliseconds. libcurl reads 0 as "no limit", so a positive time-out
// under a millisecond rounds up rather than down to none, and a very long one is capped instead of
// overflowing the conversion.
long timeoutMilliseconds(double seconds) {
    if (!(seconds > 0)) return 0;
    double ms = std::ceil(seconds * 1000);
    if (ms >= static_cast<double>(std::numeric_limits<long>::max())) return std::numeric_limits<long>::max();
    return static_cast<long>(ms);
}

bool isEmptyResponseAllowed(const HttpResponse& response) {
    return response.method == HttpMethod::Head ||
           (response.statusCode && (*response.statusCode == 204 || *response.statusCode == 205));
}

// Validation and JSON parsing, in the order the outcome is judged: transport, status, content
// type, then the body.
void evaluate(HttpResponse& response, const ResponseValidation& validation, bool parseJSON) {
    if (response.error) return;
    int status = response.statusCode.value_or(0);
    if (validation.acceptableStatusCodes) {
        auto [low, high] = *validation.acceptableStatusCodes;
        if (status < low || status >= high) {
            response.error = NetError{HttpValidationErrorDomain, HttpValidationError::unacceptableStatusCode,
                                      "Response status code was unacceptable: " + std::to_string(status) + "."};
            return;
        }
    }
    bool hasBody = response.data && !response.data->empty();
    if (validation.acceptableContentTypes && hasBody) {
        std::string mime = response.mimeType();
        if (mime.empty()) {
            response.error = NetError{HttpValidationErrorDomain, HttpValidationError::missingContentType,
                                      "Response Content-Type was missing."};
            return;
        }
        const auto& accepted = *validation.acceptableContentTypes;
        if (std::find(accepted.begin(), accepted.end(), mime) == accepted.end()) {
            response.error = NetError{HttpValidationErrorDomain, HttpValidationError::unacceptableContentType,
                                      "Response Content-Type \"" + mime + "\" was unacceptable."};
            return;
        }
    }
    if (!parseJSON) return;
    if (!hasBody) {
        if (isEmptyResponseAllowed(response)) {
            response.value = std::make_shared<const Json>(nullptr);
        } else {
            response.error = NetError{HttpValidationErrorDomain, HttpValidationError::emptyResponseBody,
                                      "Response could not be serialized, input data was empty."};
        }
        return;
    }
    Json parsed = coding::parseJson(*response.data);
    if (parsed.is_discarded()) {
        response.error = NetError{HttpValidationErrorDomain, HttpValidationError::invalidJSON,
                                  "JSON could not be serialized because of error: the data is not valid JSON."};
        return;
    }
    response.value = std::make_shared<const Json>(std::move(parsed));
}

HttpResponse baseResponse(const HttpRequest& request) {
    HttpResponse response;
    response.method = request.method();
    response.url = request.url();
    response.requestBody = request.body();
    return response;
}

void deliver(HttpResponse response, const ResponseValidation& validation, bool parseJSON, HttpRequest::Handler handler) {
    evaluate(response, validation, parseJSON);
    MainQueue::shared().async([response = std::move(response), handler = std::move(handler)] {
        if (handler) handler(response);
    });
}

void appendQuery(std::string& url, const std::string& query) {
    if (query.empty()) return;
    auto hash = url.find('#');
    std::string fragment = hash == std::string::npos ? "" : url.substr(hash);
    std::string base = url.substr(0, hash);
    char separator = base.find('?') == std::string::npos ? '?' : (base.back() == '?' || base.back() == '&' ? '\0' : '&');
    url = base + (separator ? std::string(1, separator) : std::string()) + query + fragment;
}

std::string queryScalar(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
    if (value.is_null()) return "";
    return value.dump();
}

// Nested values follow the common form: arrays as key[]=v, objects as key[sub]=v.
void queryComponents(const std::string& key, const Json& value, std::vector<std::string>& out) {
    if (value.is_object()) {
        std::vector<std::string> keys;
        for (auto it = value.begin(); it != value.end(); ++it) keys.push_back(it.key());
        std::sort(keys.begin(), keys.end());
        for (const auto& k : keys) queryComponents(key + "[" + k + "]", value.at(k), out);
    } else if (value.is_array()) {
        for (const auto& element : value) queryComponents(key + "[]", element, out);
    } else {
        out.push_back(HttpSession::percentEncode(key) + "=" + HttpSession::percentEncode(queryScalar(value)));
    }
}

bool hasHeader(const HttpHeaders& headers, const std::string& name) {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) {
        return std::equal(h.first.begin(), h.first.end(), name.begin(), name.end(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
    });
}

// A header that cannot go out as one line of its own: a CR or LF would end it and start
// another, and a NUL would cut it short.
bool breaksHeaderLine(const std::pair<std::string, std::string>& header) {
    auto breaks = [](const std::string& text) { return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos; };
    return breaks(header.first) || breaks(header.second);
}

// Methods the transport may send again on a fresh connection when a kept-alive one turns out
// closed. Every other request (a charge above all) goes out on a fresh connection of its own, so
// it can never reach the server twice.
bool mayBeResent(HttpMethod method) {
    return method == HttpMethod::Get || method == HttpMethod::Head || method == HttpMethod::Options;
}

// `url` as it goes out: an address's user-info ("name:password@") is no credential of the
// request (libcurl would send it as a Basic authorization, the password readable by anyone on an
// http connection), so it is taken out; any other URL goes as it is.
std::string withoutUserInfo(CURLU* handle, const std::string& url) {
    bool hasUserInfo = false;
    for (auto part : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS}) {
        char* value = nullptr;
        if (curl_url_get(handle, part, &value, 0) == CURLUE_OK && value) hasUserInfo = true;
        curl_free(value);
        curl_url_set(handle, part, nullptr, 0);
    }
    if (!hasUserInfo) return url;
    char* bare = nullptr;
    std::string out = curl_url_get(handle, CURLUPART_URL, &bare, 0) == CURLUE_OK && bare ? bare : "";
    curl_free(bare);
    return out;
}

// Why `url` cannot be requested, if it cannot. Otherwise `hostKey` is set from the same parse to
// its "scheme|host|port|", the unit connections are counted by, and `wireURL` to the URL as it
// goes out.
std::optional<NetError> checkURL(const std::string& url, std::string& hostKey, std::string& wireURL) {
    CURLU* handle = curl_url();
    CURLUcode rc = curl_url_set(handle, CURLUPART_URL, url.c_str(), 0);
    std::optional<NetError> error;
    if (rc != CURLUE_OK) {
        error = NetError{URLErrorDomain, URLError::badURL, std::string("unsupported URL: ") + curl_url_strerror(rc)};
    } else {
        hostKey.clear();
        std::string scheme;
        for (auto part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
            char* value = nullptr;
            curl_url_get(handle, part, &value, part == CURLUPART_PORT ? CURLU_DEFAULT_PORT : 0);
            if (part == CURLUPART_SCHEME && value) scheme = value;
            hostKey += std::string(value ? value : "") + "|";
            curl_free(value);
        }
        if (scheme != "http" && scheme != "https") error = NetError{URLErrorDomain, URLError::unsupportedURL, "unsupported URL"};
        wireURL = withoutUserInfo(handle, url);
        if (!error && wireURL.empty()) error = NetError{URLErrorDomain, URLError::badURL, "unsupported URL"};
    }
    curl_url_cleanup(handle);
    return error;
}

} // namespace

// Transfers are driven from the main run loop: the loop serves the multi handle while it would
// otherwise sleep, so a request goes out from the main thread and its outcome is queued there
// without a thread hand-off.
struct HttpSession::Worker {
    std::mutex mutex;  // guards the time-out settings, which any thread may read
    double timeoutInterval = 60;
    std::optional<double> timeoutOverride;
    std::optional<std::string> certificateAuthorityFile;
    // Main thread only from here on, but for the wake-up any thread may send through `multi`
    // (under `multiMutex`, which its replacement holds too).
    std::mutex multiMutex;
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> active;
    // Transfers in flight per host, and those waiting for one of its connections. A transfer is
    // handed to libcurl only when it can go out, so its time-out starts then, not while it waits.
    std::map<std::string, int> activePerHost;
    std::map<std::string, std::deque<std::unique_ptr<Transfer>>> waiting;
    std::vector<CURL*> idleHandles;
    std::optional<std::string> idleAuthority;  // the certificate authority the idle handles were made with
    // A reset run's transfers still running out, and whether the connections it kept alive are
    // still open. Until they close, the new run's transfers go out on fresh connections.
    std::size_t resetRunTransfers = 0;
    bool resetRunConnectionsOpen = false;
    int performDepth = 0;

    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = newMulti();
        // The queue outlives the session: it is created first.
        MainQueue::shared().setSource({.isActive = [this] { return !active.empty(); },
                                       .wait = [this](double seconds) { serve(seconds); },
                                       .wake = [this] {
                                           std::lock_guard lock(multiMutex);
                                           curl_multi_wakeup(multi);
                                       }});
    }

    static CURLM* newMulti() {
        CURLM* made = curl_multi_init();
        // Connections per host are counted by `admit`, which holds back what cannot go out yet.
        curl_multi_setopt(made, CURLMOPT_MAXCONNECTS, 16L);
        return made;
    }

    ~Worker() {
        MainQueue::shared().setSource({});
        for (auto& [easy, transfer] : active) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            curl_slist_free_all(transfer->headerList);
        }
        for (CURL* easy : idleHandles) curl_easy_cleanup(easy);
        waiting.clear();
        curl_multi_cleanup(multi);
    }

    // A handle with the options every transfer shares; they stay set while it is reused. The
    // certificate authority is a process setting, so a handle made for another one is not reused.
    static CURL* newHandle(const std::optional<std::string>& certificateAuthorityFile) {
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A transfer given up while its host name is still being resolved does not wait for the
        // resolver to finish.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        // TLS: the peer's certificate and name are always checked, over TLS 1.2 or later; a host
        // may name the authority that signs its gateway's certificate.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        if (certificateAuthorityFile) curl_easy_setopt(easy, CURLOPT_CAINFO, certificateAuthorityFile->c_str());
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 16L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "VorekFrameworkAnonymous");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
        return easy;
    }

    CURL* takeHandle(const std::optional<std::string>& certificateAuthorityFile) {
        if (certificateAuthorityFile != idleAuthority) {
            for (CURL* easy : idleHandles) curl_easy_cleanup(easy);
            idleHandles.clear();
            idleAuthority = certificateAuthorityFile;
        }
        if (idleHandles.empty()) return newHandle(certificateAuthorityFile);
        CURL* easy = idleHandles.back();
        idleHandles.pop_back();
        return easy;
    }

    // Starts the transfer now or puts it in line behind its host's busy connections.
    void admit(std::unique_ptr<Transfer> transfer) {
        int& inFlight = activePerHost[transfer->hostKey];
        if (inFlight >= HttpSession::maximumConnectionsPerHost) {
            waiting[transfer->hostKey].push_back(std::move(transfer));
            return;
        }
        ++inFlight;
        begin(std::move(transfer));
    }

    // A transfer of `hostKey` ended: the next one waiting for that host goes out.
    void release(const std::string& hostKey) {
        auto line = waiting.find(hostKey);
        if (line != waiting.end() && !line->second.empty()) {
            auto next = std::move(line->second.front());
            line->second.pop_front();
            if (line->second.empty()) waiting.erase(line);
            begin(std::move(next));
            return;
        }
        if (--activePerHost[hostKey] <= 0) activePerHost.erase(hostKey);
    }

    void begin(std::unique_ptr<Transfer> transfer) {
        const HttpRequest& request = *transfer->request;
        CURL* easy = takeHandle(transfer->certificateAuthorityFile);
        curl_easy_setopt(easy, CURLOPT_URL, transfer->wireURL.c_str());
        // A redirect is the caller's to judge: no body is ever re-sent to another address.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followsRedirects() ? 1L : 0L);
        // A request that must not go out twice has a connection of its own, closed after its reply
        // rather than left idle at the gateway.
        const long ownConnection = mayBeResent(request.method()) ? 0L : 1L;
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, resetRunConnectionsOpen ? 1L : ownConnection);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, ownConnection);
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->maximumBodySize));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMilliseconds(request.timeout()));
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
        // A reused handle remembers the last call's method: start each call from a plain GET.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, static_cast<const char*>(nullptr));
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        switch (request.method()) {
        case HttpMethod::Get: break;
        case HttpMethod::Head: curl_easy_setopt(easy, CURLOPT_NOBODY, 1L); break;
        case HttpMethod::Post: curl_easy_setopt(easy, CURLOPT_POST, 1L); break;
        default: curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, methodName(request.method()).c_str()); break;
        }
        if (request.body()) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body()->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body()->c_str());
        } else if (request.method() == HttpMethod::Post) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, 0L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
        }
        for (const auto& [name, value] : request.headers())
            transfer->headerList = curl_slist_append(transfer->headerList, (name + ": " + value).c_str());
        transfer->headerList = curl_slist_append(transfer->headerList, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);
        curl_multi_add_handle(multi, easy);
        active.emplace(easy, std::move(transfer));
        // Send at once; the run loop reads the reply.
        perform();
    }

    // A new run starts: no reply owed to the last one is delivered. Transfers whose request went
    // out run out (the server still answers what it received; their replies are dropped on
    // arrival); those still resolving, connecting or in line never go out. The kept-alive
    // connections close at once when none is in flight, else when the last of them ends (or, if
    // the new run has transfers of its own by then, as soon as nothing is in flight), so that the
    // session is back in its first state and no connection of the last run carries the next.
    void dropPendingReplies() {
        waiting.clear();  // each host's count now holds its active transfers alone
        for (auto it = active.begin(); it != active.end();) {
            long sent = 0;
            curl_easy_getinfo(it->first, CURLINFO_REQUEST_SIZE, &sent);
            if (sent > 0) {
                it->second->handler = nullptr;
                if (!it->second->ofResetRun) ++resetRunTransfers;
                it->second->ofResetRun = true;
                ++it;
                continue;
            }
            CURL* easy = it->first;
            auto transfer = std::move(it->second);
            it = active.erase(it);
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);  // left mid-connect: not worth reusing
            curl_slist_free_all(transfer->headerList);
            release(transfer->hostKey);
        }
        resetRunConnectionsOpen = true;
        closeResetRunConnectionsWhenDone();
    }

    // Closes every kept-alive connection once the reset run's transfers have all ended and
    // nothing else is in flight (the connection cache is the multi handle's: it goes with it).
    void closeResetRunConnectionsWhenDone() {
        if (!resetRunConnectionsOpen || resetRunTransfers > 0 || !active.empty() || performDepth > 0) return;
        resetRunConnectionsOpen = false;
        for (CURL* easy : idleHandles) curl_easy_cleanup(easy);
        idleHandles.clear();
        std::lock_guard lock(multiMutex);
        curl_multi_cleanup(multi);
        multi = newMulti();
    }

    void finish(CURL* easy, CURLcode result) {
        auto node = active.extract(easy);
        curl_multi_remove_handle(multi, easy);
        if (node.empty()) {
            curl_easy_cleanup(easy);
            return;
        }
        auto transfer = std::move(node.mapped());
        if (transfer->ofResetRun) --resetRunTransfers;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_slist_free_all(transfer->headerList);
        transfer->headerList = nullptr;
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, static_cast<char*>(nullptr));
        idleHandles.push_back(easy);

        HttpResponse response = baseResponse(*transfer->request);
        if (result == CURLE_OK && status > 0 && transfer->headersComplete) {
            response.statusCode = static_cast<int>(status);
            response.headers = std::move(transfer->responseHeaders);
            response.data = std::move(transfer->body);
        } else if (transfer->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = NetError{URLErrorDomain, URLError::dataLengthExceedsMaximum,
                                      "The response is larger than " + std::to_string(transfer->maximumBodySize) + " bytes."};
            response.error->requestSent = true;
        } else if (result == CURLE_OK) {
            // The connection closed before the reply's header block ended.
            response.error = NetError{URLErrorDomain, status > 0 ? URLError::networkConnectionLost : URLError::badServerResponse,
                                      "The reply ended before its headers did."};
            response.error->requestSent = true;
        } else {
            response.error = netErrorFromCurl(result, transfer->errorBuffer);
            long sent = 0;
            curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &sent);
            response.error->requestSent = sent > 0;
            if (!transfer->body.empty()) response.data = std::move(transfer->body);
        }
        release(transfer->hostKey);
        if (transfer->handler) deliver(std::move(response), transfer->validation, transfer->parseJSON, std::move(transfer->handler));
    }

    // Moves every transfer along as far as it goes without waiting, and finishes those done.
    // A transfer that ends may start the next in line (a nested perform); the connections of a
    // reset run close only once the outermost call is done with the multi handle.
    void perform() {
        ++performDepth;
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
        }
        --performDepth;
        closeResetRunConnectionsWhenDone();
    }

    // The run loop's wait: until a transfer has news, a wake-up, or `seconds` pass.
    void serve(double seconds) {
        double ms = std::ceil(seconds * 1000);
        int timeout = ms >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                   : static_cast<int>(std::max(0.0, ms));
        curl_multi_poll(multi, nullptr, 0, timeout, nullptr);
        perform();
    }
};

HttpSession::HttpSession() : worker_(std::make_unique<Worker>()) {}

HttpSession::~HttpSession() = default;

std::shared_ptr<HttpSession> HttpSession::shared() {
    static std::shared_ptr<HttpSession> session = [] {
        std::shared_ptr<HttpSession> s(new HttpSession());
        RunReset::registerHook("platform.HttpSession", [] {
            if (MainQueue::isMainThread()) HttpSession::shared()->worker_->dropPendingReplies();
            HttpSession::shared()->setTimeoutOverride(std::nullopt);
            HttpSession::shared()->setCertificateAuthorityFile(std::nullopt);
        });
        return s;
    }();
    return session;
}

void HttpSession::setTimeoutInterval(double seconds) {
    std::lock_guard lock(worker_->mutex);
    worker_->timeoutInterval = seconds;
}

double HttpSession::timeoutInterval() const {
    std::lock_guard lock(worker_->mutex);
    return worker_->timeoutInterval;
}

void HttpSession::setTimeoutOverride(std::optional<double> seconds) {
    std::lock_guard lock(worker_->mutex);
    worker_->timeoutOverride = seconds;
}

std::optional<double> HttpSession::timeoutOverride() const {
    std::lock_guard lock(worker_->mutex);
    return worker_->timeoutOverride;
}

void HttpSession::setCertificateAuthorityFile(std::optional<std::string> path) {
    std::lock_guard lock(worker_->mutex);
    worker_->certificateAuthorityFile = std::move(path);
}

std::optional<std::string> HttpSession::certificateAuthorityFile() const {
    std::lock_guard lock(worker_->mutex);
    return worker_->certificateAuthorityFile;
}

std::string HttpSession::percentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::shared_ptr<HttpRequest> HttpSession::request(const std::string& url, HttpMethod method, const Json& params,
                                                  ParameterEncoding encoding, const std::optional<HttpHeaders>& headers) {
    std::shared_ptr<HttpRequest> request(new HttpRequest());
    request->session_ = weak_from_this();
    request->method_ = method;
    request->url_ = url;
    request->headers_ = headers.value_or(HttpHeaders{});
    {
        std::lock_guard lock(worker_->mutex);
        request->timeout_ = worker_->timeoutOverride.value_or(worker_->timeoutInterval);
    }
    if (encoding == ParameterEncoding::URLQuery) {
        if (params.is_object() && !params.empty()) {
            std::vector<std::string> keys;
            for (auto it = params.begin(); it != params.end(); ++it) keys.push_back(it.key());
            std::sort(keys.begin(), keys.end());
            std::vector<std::string> parts;
            for (const auto& key : keys) queryComponents(key, params.at(key), parts);
            std::string query;
            for (const auto& part : parts) query += (query.empty() ? "" : "&") + part;
            appendQuery(request->url_, query);
        }
    } else if (!params.is_null()) {
        try {
            request->body_ = params.dump();
            if (!hasHeader(request->headers_, "Content-Type")) request->headers_.emplace_back("Content-Type", "application/json");
        } catch (const std::exception& e) {
            request->preparationError_ = NetError{HttpValidationErrorDomain, HttpValidationError::invalidJSON,
                                                  std::string("Parameters could not be encoded as JSON: ") + e.what()};
        }
    }
    if (!request->preparationError_ && std::any_of(request->headers_.begin(), request->headers_.end(), breaksHeaderLine))
        request->preparationError_ = NetError{HttpValidationErrorDomain, HttpValidationError::invalidHeader,
                                              "a request header holds a line break or NUL"};
    if (!request->preparationError_) request->preparationError_ = checkURL(request->url_, request->hostKey_, request->wireURL_);
    return request;
}

void HttpSession::start(std::shared_ptr<HttpRequest> request, ResponseValidation validation, bool parseJSON,
                        HttpRequest::Handler handler) {
    if (request->preparationError()) {
        HttpResponse response = baseResponse(*request);
        response.error = request->preparationError();
        deliver(std::move(response), validation, parseJSON, std::move(handler));
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->hostKey = request->hostKey_;
    transfer->wireURL = request->wireURL_;
    transfer->request = std::move(request);
    transfer->validation = std::move(validation);
    transfer->parseJSON = parseJSON;
    transfer->handler = std::move(handler);
    transfer->certificateAuthorityFile = certificateAuthorityFile();
    if (MainQueue::isMainThread()) {
        worker_->admit(std::move(transfer));
        return;
    }
    // Transfers belong to the main thread; the shared session lives for the process.
    MainQueue::shared().async([self = shared_from_this(), moved = std::make_shared<std::unique_ptr<Transfer>>(
                                                              std::move(transfer))] { self->worker_->admit(std::move(*moved)); });
}

} // namespace platform
