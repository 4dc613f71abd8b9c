/*
 * Finds resource bundles by identifier and looks up files, property lists, JSON and localised
 * strings inside them. A process-wide registry under one mutex holds the registered bundles, the
 * hidden identifiers and the bundles discovered beside loaded objects; folders are scanned only
 * when a lookup misses. File lookups go through pathForResource, which confines the result to the
 * bundle and caches it. Localised strings take another route: the preferred localisation, then a
 * .strings table parsed on first use. Each bundle guards its caches with its own non-recursive
 * mutex, so a method must release it before calling another that locks it.
 */
#include "platform/foundation/Bundle.hpp"

#include "platform/foundation/FileIO.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "platform/foundation/RunReset.hpp"

#include <algorithm>
#include <filesystem>
#include <link.h>
#include <nlohmann/json.hpp>
#include <set>

namespace fs = std::filesystem;

namespace platform {
namespace {

// /proc/self/exe links to the running binary; when the link cannot be read, the current directory
// stands in.
std::string executableDirectory() {
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec).string() : exe.parent_path().string();
}

// When the file gives nothing, or its root is not an object, an empty object stands in, so callers
// of infoDictionary() can look up keys without checking the type first.
Json readInfo(const std::string& path) {
    auto info = PropertyList::readFile((fs::path(path) / "Info.plist").string());
    return info && info->is_object() ? *info : Json::object();
}

// The mutex guards every field. An identifier is not in registered and hidden at once: registering
// takes it out of hidden and unregistering takes it out of registered, each in one locked step.
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Bundle>> registered;
    std::set<std::string> hidden;
    std::shared_ptr<Bundle> mainOverride;
    // Made by the first main() call that finds no override; the reset hook leaves it in place.
    std::shared_ptr<Bundle> defaultMain;
    // Found beside loaded objects; kept across resets since the files do not move.
    std::map<std::string, std::shared_ptr<Bundle>> discovered;
    // Folders already searched, so that a repeated miss reads only the folders of objects loaded
    // since.
    std::set<std::string> scannedDirectories;
};

Registry& registry() {
    static Registry r;
    // A static initialiser runs once, so the hook is installed with the first use of the registry
    // and not again on later calls.
    static const bool hooked = [] {
        RunReset::registerHook("platform.Bundle", [] {
            std::lock_guard lock(r.mutex);
            r.registered.clear();
            r.hidden.clear();
            r.mainOverride.reset();
        });
        return true;
    }();
    (void)hooked;
    return r;
}

// The main program is reported with an empty name and skipped here, which is why discoverBundles
// adds the executable's folder itself. Returning 0 lets dl_iterate_phdr go on to the next object.
int collectObjectDirectory(dl_phdr_info* info, size_t, void* data) {
    auto* dirs = static_cast<std::vector<std::string>*>(data);
    if (info->dlpi_name && *info->dlpi_name) dirs->push_back(fs::path(info->dlpi_name).parent_path().string());
    return 0;
}

// Scans the folders of every loaded object not scanned before; the registry's lock is held.
void discoverBundles(Registry& r) {
    std::vector<std::string> dirs{executableDirectory()};
    dl_iterate_phdr(collectObjectDirectory, &dirs);
    for (const auto& dir : dirs) {
        // insert() reports whether the folder is new, so this both tests and marks it. A bundle
        // copied later into a folder already scanned is therefore not discovered.
        if (dir.empty() || !r.scannedDirectories.insert(dir).second) continue;
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().extension() != ".bundle" || !it->is_directory(ec)) continue;
            // atPath does not touch the registry, so it can run while the registry's lock is held.
            auto bundle = Bundle::atPath(it->path().string());
            // The first bundle found with an identifier wins; later folders with the same one are
            // ignored, as are bundles without an identifier.
            if (bundle->bundleIdentifier() && !r.discovered.count(*bundle->bundleIdentifier()))
                r.discovered[*bundle->bundleIdentifier()] = bundle;
        }
    }
}

std::string lowercase(std::string s) {
    // The characters pass as unsigned char because std::tolower is undefined for negative values,
    // which bytes above 127 can be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

Bundle::Bundle(std::string path, Json info) : path_(std::move(path)), info_(std::make_shared<const Json>(std::move(info))) {
    // An identifier that is absent or not a string leaves identifier_ unset; such a bundle still
    // serves resources but cannot be registered or found by identifier.
    auto it = info_->find("CFBundleIdentifier");
    if (it != info_->end() && it->is_string()) identifier_ = it->get<std::string>();
}

std::shared_ptr<Bundle> Bundle::atPath(const std::string& path) {
    return std::shared_ptr<Bundle>(new Bundle(path, readInfo(path)));
}

std::shared_ptr<Bundle> Bundle::main() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    if (r.mainOverride) return r.mainOverride;
    if (!r.defaultMain) r.defaultMain = atPath(executableDirectory());
    return r.defaultMain;
}

void Bundle::setMain(std::shared_ptr<Bundle> bundle) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.mainOverride = std::move(bundle);
}

std::shared_ptr<Bundle> Bundle::forIdentifier(const std::string& identifier) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // The order matters: an explicit registration beats a discovered bundle, and the hidden check
    // comes before both discovery lookups so that an unregistered identifier stays unfindable even
    // if its folder was scanned earlier.
    if (auto it = r.registered.find(identifier); it != r.registered.end()) return it->second;
    if (r.hidden.count(identifier)) return nullptr;
    if (auto it = r.discovered.find(identifier); it != r.discovered.end()) return it->second;
    discoverBundles(r);
    if (auto it = r.discovered.find(identifier); it != r.discovered.end()) return it->second;
    return nullptr;
}

void Bundle::registerBundle(std::shared_ptr<Bundle> bundle) {
    // Without an identifier there is no key to register under, so the call does nothing.
    if (!bundle || !bundle->bundleIdentifier()) return;
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.hidden.erase(*bundle->bundleIdentifier());
    r.registered[*bundle->bundleIdentifier()] = std::move(bundle);
}

void Bundle::unregister(const std::string& identifier) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.registered.erase(identifier);
    // Erasing alone would not be enough, since discovery could still return the bundle; the
    // identifier is hidden even if it was not registered.
    r.hidden.insert(identifier);
}

const Json& Bundle::infoDictionary() const { return *info_; }

std::optional<std::string> Bundle::pathForResource(const std::string& name, const std::string& ext,
                                                   const std::string& subdirectory) const {
    if (name.empty()) return std::nullopt;
    // For example, "logo" with "png" gives "logo.png", while "logo.png" with an empty extension is
    // used as it is.
    std::string file = ext.empty() ? name : name + "." + ext;
    // The localisation is part of the cache key, so a change of preferred language does not return
    // a path cached for the previous one.
    auto lproj = preferredLocalization();
    // A path found before is only checked to be still there: resolving it (the check that it
    // stays inside the bundle) costs a system call per folder of the path.
    std::string key = file + '\n' + subdirectory + '\n' + lproj;
    {
        // This lock must end with the block: canonicalRoot() below takes the same mutex.
        std::lock_guard lock(cacheMutex_);
        if (auto it = paths_.find(key); it != paths_.end()) {
            std::error_code ec;
            if (fs::exists(it->second, ec) && !ec) return it->second;
            // The file has gone, so the entry is dropped and the full search runs again. Misses
            // are not cached either, so a file that appears later is found.
            paths_.erase(it);
        }
    }
    std::vector<fs::path> places{fs::path(path_) / subdirectory};
    if (!lproj.empty()) places.push_back(fs::path(path_) / (lproj + ".lproj") / subdirectory);
    const fs::path root = canonicalRoot();
    for (const auto& place : places) {
        std::error_code ec;
        auto candidate = place / file;
        // A name with ".." or an absolute path must not leave the bundle.
        auto canonical = fs::weakly_canonical(candidate, ec);
        // With root /a/B.bundle, the name "../x.txt" resolves to /a/x.txt, whose relative path
        // begins with ".." and is refused; "img/x.txt" stays "img/x.txt" and passes. Links are
        // resolved first, so one that points outside is refused too.
        auto rel = canonical.lexically_relative(root);
        if (rel.empty() || *rel.begin() == "..") continue;
        // weakly_canonical also accepts paths that do not exist, so existence needs its own check.
        // The path returned is the unresolved candidate.
        if (fs::exists(candidate, ec) && !ec) {
            std::lock_guard lock(cacheMutex_);
            return paths_[key] = candidate.string();
        }
    }
    return std::nullopt;
}

std::optional<URL> Bundle::urlForResource(const std::string& name, const std::string& ext,
                                          const std::string& subdirectory) const {
    auto path = pathForResource(name, ext, subdirectory);
    if (!path) return std::nullopt;
    return URL::fileURL(*path);
}

std::optional<Data> Bundle::dataForResource(const std::string& name, const std::string& ext) const {
    auto path = pathForResource(name, ext);
    return path ? readFileBytes(*path) : std::nullopt;
}

std::optional<Json> Bundle::propertyList(const std::string& name) const {
    auto path = pathForResource(name, "plist");
    return path ? PropertyList::readFile(*path) : std::nullopt;
}

std::optional<Json> Bundle::jsonResource(const std::string& name) const {
    auto bytes = dataForResource(name, "json");
    if (!bytes) return std::nullopt;
    // With exceptions turned off, a syntax error comes back as a discarded value, which becomes an
    // empty result below.
    Json j = Json::parse(*bytes, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

// The reference stays valid after the lock is released because the value is set once and not
// changed again.
const std::string& Bundle::canonicalRoot() const {
    std::lock_guard lock(cacheMutex_);
    if (!canonicalRoot_) {
        std::error_code ec;
        canonicalRoot_ = fs::weakly_canonical(path_, ec).string();
    }
    return *canonicalRoot_;
}

std::vector<std::string> Bundle::localizations() const {
    {
        std::lock_guard lock(cacheMutex_);
        if (localizations_) return *localizations_;
    }
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".lproj" && it->is_directory(ec)) out.push_back(it->path().stem().string());
    }
    // Directory order is unspecified; sorting makes the front() fallback in preferredLocalization
    // predictable.
    std::sort(out.begin(), out.end());
    std::lock_guard lock(cacheMutex_);
    localizations_ = out;
    return out;
}

std::string Bundle::preferredLocalization() const {
    auto available = localizations();
    if (available.empty()) return {};
    // Compares without regard to case or to "_" against "-", so "pt_BR" matches "pt-br", but
    // returns the folder's own spelling, which is needed to build its path.
    auto find = [&](const std::string& wanted) -> std::optional<std::string> {
        for (const auto& a : available) {
            std::string x = lowercase(a), w = lowercase(wanted);
            std::replace(x.begin(), x.end(), '_', '-');
            std::replace(w.begin(), w.end(), '_', '-');
            if (x == w) return a;
        }
        return std::nullopt;
    };
    for (const auto& language : Locale::preferredLanguages()) {
        if (auto hit = find(language)) return *hit;
        // "pt-BR" falls back to "pt" before the next preferred language is tried. Without a
        // separator substr keeps the whole text, and the lookup simply misses again.
        if (auto hit = find(language.substr(0, language.find_first_of("-_")))) return *hit;
    }
    if (auto hit = find("en")) return *hit;
    if (auto hit = find("Base")) return *hit;
    return available.front();
}

const std::map<std::string, std::string>& Bundle::stringTable(const std::string& localization,
                                                              const std::string& table) const {
    std::string cacheKey = localization + "/" + table;
    {
        std::lock_guard lock(cacheMutex_);
        if (auto it = tables_.find(cacheKey); it != tables_.end()) return it->second;
    }
    // Reading and parsing happen outside the lock. If two threads load the same table, emplace
    // keeps the first and both get that one. A missing file is cached as an empty table.
    std::map<std::string, std::string> entries;
    if (auto bytes = readFileBytes((fs::path(path_) / (localization + ".lproj") / (table + ".strings")).string()))
        entries = parseStringsFile(*bytes);
    // Tables are only ever added: a reference to one stays valid for the bundle's life.
    std::lock_guard lock(cacheMutex_);
    return tables_.emplace(cacheKey, std::move(entries)).first->second;
}

std::string Bundle::localizedString(const std::string& key, const std::string& value, const std::string& table) const {
    auto localization = preferredLocalization();
    if (!localization.empty()) {
        const auto& entries = stringTable(localization, table.empty() ? "Localizable" : table);
        if (auto it = entries.find(key); it != entries.end()) return it->second;
    }
    return value.empty() ? key : value;
}

namespace {

// A cursor over the text. It holds only a reference, so the string must outlive the parser.
struct StringsParser {
    const std::string& s;
    std::size_t i = 0;

    void skipSpaceAndComments() {
        while (i < s.size()) {
            if (std::isspace(static_cast<unsigned char>(s[i]))) {
                ++i;
            } else if (s.compare(i, 2, "/*") == 0) {
                auto end = s.find("*/", i + 2);
                // An unterminated comment consumes the rest of the text, which ends the parse.
                i = end == std::string::npos ? s.size() : end + 2;
            } else if (s.compare(i, 2, "//") == 0) {
                auto end = s.find('\n', i);
                i = end == std::string::npos ? s.size() : end + 1;
            } else {
                return;
            }
        }
    }

    // Reads a quoted string at the cursor and leaves the cursor after the closing quote; gives
    // none when there is no opening quote or the text ends first.
    std::optional<std::string> quoted() {
        if (i >= s.size() || s[i] != '"') return std::nullopt;
        std::string out;
        for (++i; i < s.size(); ++i) {
            char c = s[i];
            if (c == '"') {
                ++i;
                return out;
            }
            if (c == '\\' && i + 1 < s.size()) {
                char e = s[++i];
                switch (e) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case '0': out += '\0'; break;
                // Any other escaped character stands for itself, which covers \" and \\.
                default: out += e; break;
                }
                continue;
            }
            out += c;
        }
        return std::nullopt;
    }

    bool expect(char c) {
        skipSpaceAndComments();
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
};

} // namespace

std::map<std::string, std::string> parseStringsFile(const std::string& text) {
    std::map<std::string, std::string> entries;
    // Drops a leading UTF-8 byte order mark, which would otherwise stand where the first key's
    // quote is expected and stop the parse at once.
    std::string body = text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text;
    StringsParser p{body};
    while (true) {
        p.skipSpaceAndComments();
        if (p.i >= body.size()) break;
        auto key = p.quoted();
        if (!key || !p.expect('=')) break;
        p.skipSpaceAndComments();
        auto value = p.quoted();
        if (!value || !p.expect(';')) break;
        // Reached only after the semicolon, so an incomplete entry is not stored. A repeated key
        // keeps its last value.
        entries[*key] = *value;
    }
    return entries;
}

} // namespace platform
