#pragma once
// What was made from a file (a parsed storyboard or nib, a decoded image), kept for the next
// reader while the file stays as it was: same inode, size and modification time. A launch then
// costs one status call per file instead of a read and a parse. RunReset empties the cache.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace platform {

class FileCache {
public:
    /// The value `make` built from the regular file at `path`, built again only when the file
    /// changed since; null, and nothing kept, when there is no regular file at `path`. `make`
    /// may return null for a file it cannot use; that answer is kept like any other.
    template <class T>
    static std::shared_ptr<T> get(const std::string& path, const std::function<std::shared_ptr<T>()>& make) {
        return std::static_pointer_cast<T>(
            getErased(typeid(T), path, [&]() -> std::shared_ptr<void> { return make(); }));
    }
    /// Forgets every kept value.
    static void clear();

private:
    static std::shared_ptr<void> getErased(std::type_index type, const std::string& path,
                                           const std::function<std::shared_ptr<void>()>& make);
};

} // namespace platform
