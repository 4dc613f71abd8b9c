#pragma once
// The simulator's endpoints: one small handler file per endpoint registers itself here through
// a registration function listed in Routes.cpp.
#include "tools/gateway-sim/src/SeedData.hpp"
#include "tools/gateway-sim/src/SimTypes.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gatewaysim {

using Handler = std::function<Reply(const RecordedRequest&, const SeedData&)>;

struct ChargeRequest;
class Ledgers;
/// The handler of one "paymentMethod" on the charge endpoint (see handlers/ChargeMethods.hpp).
using ChargeMethodHandler = std::function<Reply(const ChargeRequest&)>;

class RouteRegistry {
public:
    /// `path` without a leading slash, e.g. "dodeduvo-api/api/payments/charge".
    void add(std::string method, std::string path, Handler handler);
    /// A route for every path that starts with `prefix` (ids in the path); exact routes win.
    void addPrefix(std::string method, std::string prefix, Handler handler);
    /// The handler for a method and path (leading slash ignored), or null.
    const Handler* find(const std::string& method, const std::string& path) const;

    /// Registers (or replaces) the charge endpoint's handler of one "paymentMethod" value. Each
    /// simulator has its own, so that each charges its own ledgers.
    void addChargeMethod(const std::string& paymentMethod, ChargeMethodHandler handler);
    /// The handler of that "paymentMethod", or null.
    const ChargeMethodHandler* chargeMethod(const std::string& paymentMethod) const;

private:
    struct Route {
        std::string method;
        std::string path;
        Handler handler;
        bool prefix = false;
    };
    std::vector<Route> routes_;
    std::map<std::string, ChargeMethodHandler> chargeMethods_;
};

/// Registers every endpoint the simulator serves; returns the balances its routes share.
std::shared_ptr<Ledgers> registerAllRoutes(RouteRegistry& registry);

/// A JSON gateway error body with the given status and description.
Reply gatewayError(int status, const std::string& description);

} // namespace gatewaysim
