#pragma once
// The binding box: a current value with at most one observer. Every change schedules one
// delivery on the main queue; when it runs, it hands the value current then to the observer
// registered then. A view model owns the box; its screen observes it (capturing itself weakly).
#include "platform/foundation/MainQueue.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace vorek {

template <class T>
class Observable {
public:
    using Observer = std::function<void(const T&)>;

    explicit Observable(T value) : state_(std::make_shared<State>(std::move(value))) {}
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;
    virtual ~Observable() = default;

    virtual const T& value() const { return state_->value; }
    /// Stores the value (equal or not) and schedules one delivery.
    virtual void setValue(T value) {
        state_->value = std::move(value);
        scheduleDelivery();
    }
    /// Changes the value in place; one delivery when `change` completes, none when it throws.
    template <class F>
    void modify(F&& change) {
        std::forward<F>(change)(state_->value);
        scheduleDelivery();
    }

    /// Replaces the observer (an empty one clears it); with `fireNow`, calls it at once with the
    /// current value.
    virtual void addObserver(bool fireNow, Observer observer) {
        state_->observer = std::move(observer);
        if (fireNow && state_->observer) {
            auto call = state_->observer;
            call(state_->value);
        }
    }
    void addObserver(Observer observer) { addObserver(true, std::move(observer)); }
    virtual void removeObserver() { state_->observer = nullptr; }
    bool hasObserver() const { return static_cast<bool>(state_->observer); }

private:
    struct State {
        explicit State(T v) : value(std::move(v)) {}
        T value;
        Observer observer;
    };

    void scheduleDelivery() {
        platform::MainQueue::shared().async([state = state_] {
            if (!state->observer) return;
            auto call = state->observer;
            call(state->value);
        });
    }

    std::shared_ptr<State> state_;
};

} // namespace vorek
