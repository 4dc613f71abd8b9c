#pragma once
// The application: its windows (in the order they were added), the key window, the URL schemes it
// can open (settable by tests and the host app) and the URLs it was asked to open.
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {

class Window;

class Application {
public:
    static Application& shared();

    /// The address of the app's page in the system settings.
    static constexpr const char* openSettingsURLString = "app-settings:";

    const std::vector<std::shared_ptr<Window>>& windows() const { return windows_; }
    void addWindow(const std::shared_ptr<Window>& window);
    void removeWindow(const std::shared_ptr<Window>& window);
    std::shared_ptr<Window> keyWindow() const { return key_.lock(); }
    void setKeyWindow(const std::shared_ptr<Window>& window) { key_ = window; }

    /// Whether a URL's scheme is one the application can open ("app-settings" always is).
    bool canOpenURL(const std::string& url) const;
    void setOpenableSchemes(std::set<std::string> schemes) { schemes_ = std::move(schemes); }
    /// Records the URL as opened; the outcome is whether it could be opened.
    bool open(const std::string& url);
    const std::vector<std::string>& openedURLs() const { return opened_; }

    /// Back to no windows, no extra schemes and nothing opened.
    void reset();

private:
    Application();
    std::vector<std::shared_ptr<Window>> windows_;
    std::weak_ptr<Window> key_;
    std::set<std::string> schemes_;
    std::vector<std::string> opened_;
};

} // namespace platform
