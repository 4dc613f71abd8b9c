/*
 * Keeps one type-erased value per pair of type and path in a process-wide map guarded by a mutex.
 * A lookup checks the map under the lock, builds a missing value with the lock released, then
 * locks again to store it. Clearing, called directly or through the reset hook, empties the map
 * under that same lock.
 */
#include "platform/foundation/FileCache.hpp"

#include "platform/foundation/RunReset.hpp"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <utility>

namespace platform {
namespace {

struct Store {
    std::mutex mutex;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> entries;
};

Store& store() {
    static Store s;
    static const bool hooked = [] {
        RunReset::registerHook("platform.FileCache", [] { FileCache::clear(); });
        return true;
    }();
    (void)hooked;
    return s;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

std::shared_ptr<void> FileCache::getErased(std::type_index type, const std::string& path,
                                           const std::function<std::shared_ptr<void>()>& make) {
    auto& s = store();
    auto key = std::make_pair(type, path);
    {
        std::lock_guard lock(s.mutex);
        if (auto it = s.entries.find(key); it != s.entries.end()) return it->second;
    }
    // Built without the lock: `make` reads and parses, and may itself read through the cache.
    auto value = isRegularFile(path) ? make() : nullptr;
    std::lock_guard lock(s.mutex);
    // If two threads built the same key at once, emplace leaves the entry already there, so both
    // return the value stored first.
    return s.entries.emplace(std::move(key), std::move(value)).first->second;
}

void FileCache::clear() {
    auto& s = store();
    std::lock_guard lock(s.mutex);
    s.entries.clear();
}

} // namespace platform
