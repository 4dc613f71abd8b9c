#pragma once
// A bundle: a folder of resources with an identifier (its Info.plist's CFBundleIdentifier).
// Bundles are found by identifier in a registry. A registered bundle is found by its
// identifier; besides that, any "*.bundle" folder lying beside a loaded shared object (or the
// executable) is found automatically. `main()` is the host app's bundle: the executable's folder
// unless a host or test sets another. RunReset drops registrations and the main override.
#include "platform/foundation/Data.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/URL.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Bundle {
public:
    /// A bundle for the folder at `path`; its identifier comes from its Info.plist, if any.
    static std::shared_ptr<Bundle> atPath(const std::string& path);

    /// The host app's bundle.
    static std::shared_ptr<Bundle> main();
    /// Replaces the host app's bundle; null restores the executable's folder.
    static void setMain(std::shared_ptr<Bundle> bundle);
    /// The bundle with `identifier`, or null when no registered or loaded bundle has it.
    static std::shared_ptr<Bundle> forIdentifier(const std::string& identifier);
    /// Registers `bundle` under its identifier (replacing one registered before).
    static void registerBundle(std::shared_ptr<Bundle> bundle);
    /// Forgets the bundle with `identifier`: it is not found again (not even automatically)
    /// until a bundle with that identifier is registered.
    static void unregister(const std::string& identifier);

    const std::string& bundlePath() const { return path_; }
    const std::optional<std::string>& bundleIdentifier() const { return identifier_; }
    /// The Info.plist's entries (an object; empty when there is none).
    const Json& infoDictionary() const;

    /// The path of the resource `name`.`ext` (ext may be empty, or already part of name),
    /// looked for in the bundle's root, then in the chosen localisation's folder.
    std::optional<std::string> pathForResource(const std::string& name, const std::string& ext,
                                               const std::string& subdirectory = "") const;
    std::optional<URL> urlForResource(const std::string& name, const std::string& ext,
                                      const std::string& subdirectory = "") const;
    /// The whole content of a resource.
    std::optional<Data> dataForResource(const std::string& name, const std::string& ext) const;
    /// A property-list resource "<name>.plist" as JSON.
    std::optional<Json> propertyList(const std::string& name) const;
    /// A JSON resource "<name>.json", parsed.
    std::optional<Json> jsonResource(const std::string& name) const;

    /// The localisations the bundle carries ("en", "ar", ...), from its "*.lproj" folders.
    std::vector<std::string> localizations() const;
    /// The localisation used for string tables: the first preferred language the bundle has
    /// (exact, then its language part), else "en", else "Base"; empty when it has none.
    std::string preferredLocalization() const;
    /// The entry `key` of the table `table` ("Localizable" when empty) in the chosen
    /// localisation; when missing, `value` if it is not empty, else `key`.
    std::string localizedString(const std::string& key, const std::string& value, const std::string& table) const;

private:
    Bundle(std::string path, Json info);
    const std::map<std::string, std::string>& stringTable(const std::string& localization, const std::string& table) const;
    const std::string& canonicalRoot() const;

    std::string path_;
    std::optional<std::string> identifier_;
    std::shared_ptr<const Json> info_;
    mutable std::mutex cacheMutex_;
    mutable std::map<std::string, std::map<std::string, std::string>> tables_;
    // A bundle's folders do not move while the process runs: its localisations and its
    // resolved root are read once.
    mutable std::optional<std::vector<std::string>> localizations_;
    mutable std::optional<std::string> canonicalRoot_;
    mutable std::map<std::string, std::string> paths_;
};

/// Parses a string table in the "key" = "value"; form (comments allowed). Malformed input
/// stops the parse; the entries read until then are kept.
std::map<std::string, std::string> parseStringsFile(const std::string& text);

} // namespace platform
