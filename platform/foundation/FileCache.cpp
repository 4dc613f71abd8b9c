#include "platform/foundation/FileCache.hpp"

#include "platform/foundation/RunReset.hpp"

#include <sys/stat.h>

#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace platform {
namespace {

struct Stamp {
    dev_t device;
    ino_t inode;
    off_t size;
    long long modifiedNs;
    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> stampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return Stamp{st.st_dev, st.st_ino, st.st_size,
                 static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

struct Entry {
    Stamp stamp;
    std::shared_ptr<void> value;
};

struct Store {
    std::mutex mutex;
    std::map<std::pair<std::type_index, std::string>, Entry> entries;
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

} // namespace

std::shared_ptr<void> FileCache::getErased(std::type_index type, const std::string& path,
                                           const std::function<std::shared_ptr<void>()>& make) {
    auto stamp = stampOf(path);
    if (!stamp) return nullptr;
    auto& s = store();
    auto key = std::make_pair(type, path);
    {
        std::lock_guard lock(s.mutex);
        if (auto it = s.entries.find(key); it != s.entries.end() && it->second.stamp == *stamp) return it->second.value;
    }
    // Built without the lock: `make` reads and parses, and may itself read through the cache.
    auto value = make();
    // A file rewritten while it was read is read again next time.
    if (auto after = stampOf(path); after && *after == *stamp) {
        std::lock_guard lock(s.mutex);
        s.entries[key] = Entry{*stamp, value};
    }
    return value;
}

void FileCache::clear() {
    auto& s = store();
    std::lock_guard lock(s.mutex);
    s.entries.clear();
}

} // namespace platform
