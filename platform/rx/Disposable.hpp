#pragma once
// A subscription that can be ended. Disposing twice is harmless; a default-made one does nothing.
#include <functional>
#include <memory>
#include <mutex>

namespace platform {

class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> dispose);
    /// Ends the subscription (once).
    void dispose() const;
    bool isDisposed() const;

private:
    struct State {
        std::mutex mutex;
        std::function<void()> action;
        bool disposed = false;
    };
    std::shared_ptr<State> state_;
};

} // namespace platform
