#pragma once
// A storyboard: a file "<name>.storyboard" in a bundle folder listing its scenes, as JSON:
//   {"initialScene": "Root", "scenes": {"XIBHandlerViewController": "XIBHandlerViewController"}}
// mapping each scene identifier to the class of its controller. The controller is built through
// the class registry and builds its own subviews in code. A missing scene yields nothing; tests can
// remove or replace a scene for one run with `overrideScene`.
#include "platform/uikit/ViewController.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Bundle;

class Storyboard : public std::enable_shared_from_this<Storyboard> {
public:
    /// The storyboard `name` in the folder `bundlePath`; null when the file is missing or unreadable.
    static std::shared_ptr<Storyboard> load(const std::string& name, const std::string& bundlePath);
    /// The storyboard `name` in `bundle` (its root or chosen localisation); null without a bundle or file.
    static std::shared_ptr<Storyboard> load(const std::string& name, const std::shared_ptr<Bundle>& bundle);
    Storyboard(std::string name, std::map<std::string, std::string> scenes, std::optional<std::string> initial = std::nullopt)
        : name_(std::move(name)), scenes_(std::move(scenes)), initial_(std::move(initial)) {}

    const std::string& name() const { return name_; }
    /// A new controller of the scene `identifier`; null when there is no such scene or its class is unknown.
    std::shared_ptr<ViewController> instantiateViewController(const std::string& identifier);
    /// The same, cast to `T`; null when the scene's controller is of another class.
    template <class T>
    std::shared_ptr<T> instantiate(const std::string& identifier) {
        return std::dynamic_pointer_cast<T>(instantiateViewController(identifier));
    }
    std::shared_ptr<ViewController> instantiateInitialViewController();
    /// The class the scene names, after overrides.
    std::optional<std::string> sceneClass(const std::string& identifier) const;

    /// Until the next run reset, the scene `identifier` of every storyboard named `storyboard`
    /// builds `className`; nullopt removes the scene.
    static void overrideScene(const std::string& storyboard, const std::string& identifier,
                              std::optional<std::string> className);
    static void resetOverrides();

private:
    std::string name_;
    std::map<std::string, std::string> scenes_;
    std::optional<std::string> initial_;
};

} // namespace platform
