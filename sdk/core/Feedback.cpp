/*
 * Keeps one process-wide slot for the feedback object; an empty slot is answered with a do-nothing
 * one, so callers need no null check.
 */
#include "sdk/core/Feedback.hpp"

namespace vorek {
namespace {

class SilentFeedback final : public Feedback {
public:
    void showLoader() override {}
    void dismissLoader() override {}
    void showToast(const std::optional<std::string>&) override {}
};

std::shared_ptr<Feedback>& installed() {
    static std::shared_ptr<Feedback> instance;
    return instance;
}

} // namespace

void installFeedback(std::shared_ptr<Feedback> feedback) { installed() = std::move(feedback); }

Feedback& feedback() {
    static SilentFeedback silent;
    // Bound by reference, so the slot keeps sole charge of ownership.
    auto& current = installed();
    return current ? *current : silent;
}

} // namespace vorek
