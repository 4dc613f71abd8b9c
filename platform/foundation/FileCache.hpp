#pragma once
// What was made from a file of an installed bundle (a parsed storyboard or nib, a decoded image),
// kept for every later reader: those files do not change while the process runs, so a launch
// reads and parses none of them again, nor even asks the file system about them. A path with no
// regular file is remembered as such too. RunReset (or `clear`) forgets everything, for tests
// and hosts that put other files in place.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace platform {

class FileCache {
public:
    /// The value `make` built from the regular file at `path` the first time it was asked for;
    /// null, without calling `make`, when there was no regular file at `path`. `make` may return
    /// null for a file it cannot use; that answer is kept like any other.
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
