#pragma once
// What a host's four callbacks received, and launch parameters whose callbacks record into it.
#include "platform/foundation/MainQueue.hpp"
#include "sdk/launch/FrameworkHelper.hpp"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

/// What the host's four callbacks received, in order of arrival per callback.
struct HostCallbacks {
    std::vector<std::optional<vorek::VorekSDKStatusCode>> completions;
    std::vector<std::shared_ptr<vorek::VorekError>> preCompletions;
    std::vector<std::shared_ptr<vorek::VorekError>> errors;
    std::vector<std::any> successes;
    /// How many of the calls came on a thread other than the main one.
    std::size_t offMainThread = 0;
    void noteThread() {
        if (!platform::MainQueue::isMainThread()) ++offMainThread;
    }
    std::size_t total() const { return completions.size() + preCompletions.size() + errors.size() + successes.size(); }
};

/// Launch parameters over `on` (language "EN", currency "EGP") whose callbacks record into
/// `callbacks`, which must outlive the run.
inline vorek::LaunchParameters hostParameters(std::shared_ptr<platform::ViewController> on,
                                              std::shared_ptr<vorek::VorekLaunchModel> model,
                                              HostCallbacks& callbacks, std::string baseURL) {
    return {.on = std::move(on),
            .launchModel = std::move(model),
            .baseURL = std::move(baseURL),
            .appLanguage = std::string("EN"),
            .currency = std::string("EGP"),
            .completionBlock =
                [&callbacks](auto status) {
                    callbacks.noteThread();
                    callbacks.completions.push_back(status);
                },
            .onPreCompletionHandler =
                [&callbacks](auto error) {
                    callbacks.noteThread();
                    callbacks.preCompletions.push_back(error);
                },
            .errorBlock =
                [&callbacks](auto error) {
                    callbacks.noteThread();
                    callbacks.errors.push_back(error);
                },
            .onSuccessHandler =
                [&callbacks](const std::any& value) {
                    callbacks.noteThread();
                    callbacks.successes.push_back(value);
                }};
}

} // namespace testsupport
