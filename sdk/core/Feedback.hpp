#pragma once
// How services talk to the customer without knowing any screen: the progress indicator and the
// toast. The UI layer installs the implementation; until it does, feedback goes nowhere.
#include <memory>
#include <optional>
#include <string>

namespace vorek {

/// The loader and toast a service may show while it works.
class Feedback {
public:
    virtual ~Feedback() = default;
    /// Shows the progress indicator.
    virtual void showLoader() = 0;
    /// Hides the progress indicator.
    virtual void dismissLoader() = 0;
    /// Shows a short toast; nothing for an absent or empty message.
    virtual void showToast(const std::optional<std::string>& message) = 0;
};

/// Makes `feedback` the one services use; null restores the silent default.
void installFeedback(std::shared_ptr<Feedback> feedback);
/// The installed feedback, or a silent one.
Feedback& feedback();

} // namespace vorek
