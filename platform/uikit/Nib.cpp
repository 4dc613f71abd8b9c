/*
 * Turns nib files into lists of class names, and those names into new objects. Loading by bundle
 * only finds the folder, then goes through loading by path, which parses inside the file cache;
 * instantiate() then asks the class registry for each name.
 */
#include "platform/uikit/Nib.hpp"

#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/FileCache.hpp"
#include "platform/foundation/FileIO.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "platform/uikit/ClassRegistry.hpp"

#include <filesystem>

namespace platform {

std::shared_ptr<Nib> Nib::load(const std::string& name, const std::shared_ptr<Bundle>& bundle) {
    if (!bundle) return nullptr;
    auto path = bundle->pathForResource(name, "nib");
    if (!path) return nullptr;
    // The folder of the file found is passed on, since it need not be the bundle's root.
    return load(name, std::filesystem::path(*path).parent_path().string());
}

std::shared_ptr<Nib> Nib::load(const std::string& name, const std::string& bundlePath) {
    if (bundlePath.empty()) return nullptr;
    auto path = (std::filesystem::path(bundlePath) / (name + ".nib")).string();
    // A nib only names classes: every cell of its kind shares the one read from the file.
    return FileCache::get<Nib>(path, [&]() -> std::shared_ptr<Nib> {
        auto bytes = readFileBytes(path);
        if (!bytes) return nullptr;
        // With exceptions off, malformed text gives a discarded value, which the next test turns
        // into null.
        Json j = Json::parse(*bytes, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("objects") || !j["objects"].is_array()) return nullptr;
        std::vector<std::string> classes;
        for (auto& o : j["objects"]) {
            if (o.is_string()) classes.push_back(o.get<std::string>());
        }
        return std::make_shared<Nib>(name, std::move(classes));
    });
}

std::vector<std::shared_ptr<Object>> Nib::instantiate() const {
    std::vector<std::shared_ptr<Object>> out;
    for (auto& c : classes_) {
        // A skipped class leaves no gap, so positions here can differ from those in classNames().
        if (auto o = ClassRegistry::shared().make(c)) out.push_back(std::move(o));
    }
    return out;
}

} // namespace platform
