/*
 * Collects subscriptions under a lock and ends them in the order they were inserted.
 */
#include "platform/rx/DisposeBag.hpp"

namespace platform {

void DisposeBag::insert(Disposable disposable) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(disposable));
}

void DisposeBag::disposeAll() {
    std::vector<Disposable> items;
    {
        std::lock_guard lock(mutex_);
        // Emptied first, so an ending action may use the bag without deadlocking.
        items.swap(items_);
    }
    for (auto& item : items) item.dispose();
}

} // namespace platform
