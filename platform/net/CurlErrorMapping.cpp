/*
 * Translates libcurl results into errors of the URL-loading domain. Several curl codes share one
 * URLError code, so the code alone does not tell them apart; curl's own message, kept in the
 * description, does. The detail text only extends that message and has no influence on the code.
 */
#include "platform/net/CurlErrorMapping.hpp"

#include <curl/curl.h>

namespace platform {

long urlErrorCodeForCurl(int curlCode) {
    switch (static_cast<CURLcode>(curlCode)) {
    case CURLE_OPERATION_TIMEDOUT: return URLError::timedOut;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return URLError::cannotFindHost;
    case CURLE_COULDNT_CONNECT: return URLError::cannotConnectToHost;
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM: return URLError::networkConnectionLost;
    // The server's certificate could not be verified, which includes an authority file that cannot
    // be read. The next group takes the other TLS failures.
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS: return URLError::serverCertificateUntrusted;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_USE_SSL_FAILED: return URLError::secureConnectionFailed;
    case CURLE_URL_MALFORMAT: return URLError::badURL;
    case CURLE_UNSUPPORTED_PROTOCOL: return URLError::unsupportedURL;
    case CURLE_TOO_MANY_REDIRECTS: return URLError::httpTooManyRedirects;
    case CURLE_ABORTED_BY_CALLBACK: return URLError::cancelled;
    case CURLE_WEIRD_SERVER_REPLY: return URLError::badServerResponse;
    case CURLE_BAD_CONTENT_ENCODING: return URLError::cannotDecodeContentData;
    case CURLE_FILESIZE_EXCEEDED: return URLError::dataLengthExceedsMaximum;
    case CURLE_LOGIN_DENIED: return URLError::userAuthenticationRequired;
    // CURLE_WRITE_ERROR, which HttpSession's body callback provokes when a body outgrows its
    // limit, would land here; the session reports that case itself before it asks for a mapping.
    // CURLE_OK lands here too, so pass failures only.
    default: return URLError::unknown;
    }
}

NetError netErrorFromCurl(int curlCode, const std::string& detail) {
    std::string description = curl_easy_strerror(static_cast<CURLcode>(curlCode));
    if (!detail.empty()) description += ": " + detail;
    return NetError{URLErrorDomain, urlErrorCodeForCurl(curlCode), description};
}

} // namespace platform
