#pragma once
// Holds subscriptions and ends them all when it is destroyed (or emptied).
#include "platform/rx/Disposable.hpp"

#include <mutex>
#include <vector>

namespace platform {

class DisposeBag {
public:
    DisposeBag() = default;
    DisposeBag(const DisposeBag&) = delete;
    DisposeBag& operator=(const DisposeBag&) = delete;
    ~DisposeBag() { disposeAll(); }

    void insert(Disposable disposable);
    /// Ends every subscription held so far.
    void disposeAll();

private:
    std::mutex mutex_;
    std::vector<Disposable> items_;
};

/// `subject.subscribe(...) | bag` style: adds the subscription to the bag.
inline void operator|(Disposable disposable, DisposeBag& bag) { bag.insert(std::move(disposable)); }

} // namespace platform
