/*
 * Maps scene identifiers to controller classes read from a storyboard file and builds controllers
 * from them. Both loaders end in one cached parse per path. Each instantiation resolves its class
 * through sceneClass(), where the process-wide overrides come before the file's scenes, and then
 * asks the class registry for the object. Overrides live outside the cached storyboards, so
 * clearing them brings the file's scenes back.
 */
#include "platform/uikit/Storyboard.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/FileCache.hpp"
#include "platform/foundation/FileIO.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/RunReset.hpp"
#include "platform/uikit/ClassRegistry.hpp"

#include <filesystem>
#include <mutex>

namespace platform {
namespace {
using Overrides = std::map<std::pair<std::string, std::string>, std::optional<std::string>>;
// Keys pair a storyboard name with a scene identifier. A key holding nullopt means the scene is
// removed, while an absent key means the file decides. The first access also registers the reset
// hook.
Overrides& overrides() {
    static Overrides o;
    static bool hooked = [] {
        RunReset::registerHook("platform.uikit.Storyboard", [] { Storyboard::resetOverrides(); });
        return true;
    }();
    (void)hooked;
    return o;
}
} // namespace

std::shared_ptr<Storyboard> Storyboard::load(const std::string& name, const std::shared_ptr<Bundle>& bundle) {
    if (!bundle) return nullptr;
    auto path = bundle->pathForResource(name, "storyboard");
    if (!path) return nullptr;
    // Passing the file's own folder keeps a localised storyboard distinct, because the cache is
    // keyed by the full path.
    return load(name, std::filesystem::path(*path).parent_path().string());
}

std::shared_ptr<Storyboard> Storyboard::load(const std::string& name, const std::string& bundlePath) {
    if (bundlePath.empty()) return nullptr;
    auto path = (std::filesystem::path(bundlePath) / (name + ".storyboard")).string();
    // A storyboard holds no state of its own (overrides are looked up per scene), so every
    // launch shares the one read from the file.
    return FileCache::get<Storyboard>(path, [&]() -> std::shared_ptr<Storyboard> {
        auto bytes = readFileBytes(path);
        if (!bytes) return nullptr;
        Json j = Json::parse(*bytes, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("scenes") || !j["scenes"].is_object()) return nullptr;
        std::map<std::string, std::string> scenes;
        for (auto it = j["scenes"].begin(); it != j["scenes"].end(); ++it) {
            // A scene whose class is not a string is dropped and later counts as missing.
            if (it.value().is_string()) scenes[it.key()] = it.value().get<std::string>();
        }
        std::optional<std::string> initial;
        if (j.contains("initialScene") && j["initialScene"].is_string()) initial = j["initialScene"].get<std::string>();
        return std::make_shared<Storyboard>(name, std::move(scenes), std::move(initial));
    });
}

std::optional<std::string> Storyboard::sceneClass(const std::string& identifier) const {
    auto& o = overrides();
    // A found override ends the search even when it is nullopt; going on to scenes_ would bring a
    // removed scene back.
    if (auto it = o.find({name_, identifier}); it != o.end()) return it->second;
    if (auto it = scenes_.find(identifier); it != scenes_.end()) return it->second;
    return std::nullopt;
}

std::shared_ptr<ViewController> Storyboard::instantiateViewController(const std::string& identifier) {
    auto cls = sceneClass(identifier);
    if (!cls) return nullptr;
    auto controller = std::dynamic_pointer_cast<ViewController>(ClassRegistry::shared().make(*cls));
    // The link is weak, so a controller does not keep its storyboard alive. It is set after
    // construction, so the controller's constructor cannot use it.
    if (controller) controller->storyboard_ = weak_from_this();
    return controller;
}

std::shared_ptr<ViewController> Storyboard::instantiateInitialViewController() {
    // The initial scene takes the same route, so overrides apply to it as well.
    return initial_ ? instantiateViewController(*initial_) : nullptr;
}

void Storyboard::overrideScene(const std::string& storyboard, const std::string& identifier,
                               std::optional<std::string> className) {
    overrides()[{storyboard, identifier}] = std::move(className);
}

void Storyboard::resetOverrides() { overrides().clear(); }

} // namespace platform
