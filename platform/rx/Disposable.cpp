/*
 * Copies share one state block, so the end action runs at most once, whichever copy or thread asks
 * first.
 */
#include "platform/rx/Disposable.hpp"

namespace platform {

Disposable::Disposable(std::function<void()> dispose) : state_(std::make_shared<State>()) {
    state_->action = std::move(dispose);
}

void Disposable::dispose() const {
    if (!state_) return;
    std::function<void()> action;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->disposed) return;
        state_->disposed = true;
        action = std::move(state_->action);
    }
    // Runs outside the lock, so the action may call back into this object without deadlocking.
    if (action) action();
}

bool Disposable::isDisposed() const {
    if (!state_) return true;
    std::lock_guard lock(state_->mutex);
    return state_->disposed;
}

} // namespace platform
