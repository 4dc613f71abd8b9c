/*
 * Holds the process-wide windows, openable schemes and requested URLs, and clears them through a
 * run-reset hook registered when the shared object is first used. open only records the URL and
 * answers through canOpenURL; it launches nothing.
 */
#include "platform/uikit/Application.hpp"

#include "platform/foundation/RunReset.hpp"
#include "platform/uikit/Window.hpp"

#include <algorithm>

namespace platform {

Application& Application::shared() {
    static Application app;
    return app;
}

Application::Application() {
    RunReset::registerHook("platform.uikit.Application", [] { Application::shared().reset(); });
}

void Application::reset() {
    windows_.clear();
    key_.reset();
    schemes_.clear();
    opened_.clear();
}

void Application::addWindow(const std::shared_ptr<Window>& window) {
    if (!window || std::find(windows_.begin(), windows_.end(), window) != windows_.end()) return;
    windows_.push_back(window);
}

void Application::removeWindow(const std::shared_ptr<Window>& window) {
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

bool Application::canOpenURL(const std::string& url) const {
    auto colon = url.find(':');
    // Text with no colon, or with nothing before it, has no scheme and is refused.
    if (colon == std::string::npos || colon == 0) return false;
    std::string scheme = url.substr(0, colon);
    // Only the URL's side is lowered, so "HTTP:x" looks up "http" and entries in schemes_ need to
    // be lower case to match.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme == "app-settings" || schemes_.count(scheme) > 0;
}

bool Application::open(const std::string& url) {
    opened_.push_back(url);
    return canOpenURL(url);
}

} // namespace platform
