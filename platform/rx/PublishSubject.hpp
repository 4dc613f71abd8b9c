#pragma once
// An event stream: every value sent with onNext goes to the subscribers present at that moment.
// A subscriber asks to be called either at once on the sending thread, or on the main queue
// (observeOnMain), where values arrive in the order they were sent. Safe from any thread.
#include "platform/foundation/MainQueue.hpp"
#include "platform/rx/Disposable.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace platform {

template <class T>
class PublishSubject {
public:
    using Handler = std::function<void(const T&)>;

    PublishSubject() : state_(std::make_shared<State>()) {}

    /// Sends `value` to the current subscribers.
    void onNext(const T& value) const {
        std::map<std::uint64_t, Entry> subscribers;
        {
            std::lock_guard lock(state_->mutex);
            subscribers = state_->subscribers;
        }
        for (auto& [id, entry] : subscribers) {
            if (!entry.onMain) {
                if (state_->isSubscribed(id)) entry.handler(value);
                continue;
            }
            MainQueue::shared().async([weak = std::weak_ptr<State>(state_), id = id, handler = entry.handler, value] {
                // A subscriber that left before delivery gets nothing.
                if (auto state = weak.lock(); state && state->isSubscribed(id)) handler(value);
            });
        }
    }

    /// Subscribes `handler`, called on the sending thread.
    Disposable subscribe(Handler handler) const { return add(std::move(handler), false); }
    /// Subscribes `handler`, called on the main queue.
    Disposable observeOnMain(Handler handler) const { return add(std::move(handler), true); }

    std::size_t subscriberCount() const {
        std::lock_guard lock(state_->mutex);
        return state_->subscribers.size();
    }

private:
    struct Entry {
        Handler handler;
        bool onMain = false;
    };
    struct State {
        mutable std::mutex mutex;
        std::map<std::uint64_t, Entry> subscribers;
        std::uint64_t next = 0;
        bool isSubscribed(std::uint64_t id) const {
            std::lock_guard lock(mutex);
            return subscribers.count(id) > 0;
        }
    };

    Disposable add(Handler handler, bool onMain) const {
        std::uint64_t id;
        {
            std::lock_guard lock(state_->mutex);
            id = state_->next++;
            state_->subscribers.emplace(id, Entry{std::move(handler), onMain});
        }
        return Disposable([weak = std::weak_ptr<State>(state_), id] {
            if (auto state = weak.lock()) {
                std::lock_guard lock(state->mutex);
                state->subscribers.erase(id);
            }
        });
    }

    std::shared_ptr<State> state_;
};

} // namespace platform
