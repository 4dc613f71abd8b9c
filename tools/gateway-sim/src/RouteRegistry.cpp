/*
 * Keeps routes in registration order and finds them by method and slash-stripped path, while
 * charge handlers sit in a separate map keyed by payment method. Look-ups return pointers into
 * these containers and take no lock, so registration has to be finished before requests are
 * served.
 */
#include "tools/gateway-sim/src/RouteRegistry.hpp"

#include <nlohmann/json.hpp>

namespace gatewaysim {
namespace {
// Every leading slash goes, so "//a/b" and "a/b" name the same route; a path of slashes alone
// becomes empty.
std::string withoutLeadingSlash(const std::string& path) {
    std::size_t start = path.find_first_not_of('/');
    return start == std::string::npos ? std::string() : path.substr(start);
}
} // namespace

void RouteRegistry::add(std::string method, std::string path, Handler handler) {
    routes_.push_back({std::move(method), withoutLeadingSlash(path), std::move(handler)});
}

void RouteRegistry::addPrefix(std::string method, std::string prefix, Handler handler) {
    routes_.push_back({std::move(method), withoutLeadingSlash(prefix), std::move(handler), true});
}

const Handler* RouteRegistry::find(const std::string& method, const std::string& path) const {
    std::string wanted = withoutLeadingSlash(path);
    for (const auto& route : routes_)
        if (!route.prefix && route.method == method && route.path == wanted) return &route.handler;
    // Among prefixes the first registered wins, not the longest: with "a/" added before "a/b/", a
    // request for "a/b/1" goes to "a/".
    for (const auto& route : routes_)
        if (route.prefix && route.method == method && wanted.rfind(route.path, 0) == 0) return &route.handler;
    return nullptr;
}

void RouteRegistry::addChargeMethod(const std::string& paymentMethod, ChargeMethodHandler handler) {
    chargeMethods_[paymentMethod] = std::move(handler);
}

const ChargeMethodHandler* RouteRegistry::chargeMethod(const std::string& paymentMethod) const {
    auto it = chargeMethods_.find(paymentMethod);
    return it == chargeMethods_.end() ? nullptr : &it->second;
}

Reply gatewayError(int status, const std::string& description) {
    nlohmann::json body = {{"type", "error"},
                           {"code", std::to_string(status)},
                           {"statusCode", status},
                           {"statusDescription", description}};
    return Reply{status, "application/json", body.dump()};
}

} // namespace gatewaysim
