/*
 * Creates the one theme manager on first call and registers a reset hook that clears its theme
 * while the manager itself lives on.
 */
#include "sdk/core/ThemeStyle.hpp"

#include "platform/foundation/RunReset.hpp"

namespace vorek {

std::shared_ptr<ThemeManager> ThemeManager::shared() {
    static const std::shared_ptr<ThemeManager> instance = [] {
        auto manager = std::make_shared<ThemeManager>();
        platform::RunReset::registerHook("vorek.ThemeManager", [] { ThemeManager::shared()->setThemeStyle(nullptr); });
        return manager;
    }();
    return instance;
}

} // namespace vorek
