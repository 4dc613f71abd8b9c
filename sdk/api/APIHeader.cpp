/*
 * Starts from three fixed headers and appends the bearer line last, testing customer, token and
 * text in that order so that nothing absent is dereferenced.
 */
#include "sdk/api/APIHeader.hpp"

#include "sdk/core/SDKInitializeModel.hpp"

namespace vorek {

platform::HttpHeaders APIHeader::getAPIHeader() {
    platform::HttpHeaders headers = {
        {"Accept", "application/json"},
        {"Content-Type", "application/json"},
        {"Accept-Language", "en-gb"},
    };
    auto customer = SDKInitializeModel::shared()->customer;
    if (customer && customer->token() && !customer->token()->empty())
        headers.emplace_back("Authorization", "Bearer " + *customer->token());
    return headers;
}

} // namespace vorek
