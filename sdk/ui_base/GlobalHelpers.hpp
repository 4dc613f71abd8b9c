#pragma once
// Talking to the customer outside the library's own screens: the toast, the progress indicator,
// and loading a JSON file or an image from the library's bundle.
#include "platform/foundation/Data.hpp"
#include "platform/uikit/Image.hpp"
#include "sdk/core/BundleFiles.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorek {

class LaunchRun;

/// Shows a 3-second toast at the bottom of the application's first window; nothing for an absent
/// or empty message or without a window.
void showToastWithMessage(const std::optional<std::string>& message);
/// Takes away what a launch that was closed or replaced shows: its loader at once (and any loader
/// when no screen of the library shows, `launchesShowing` being the launches whose screens are in
/// a window), its toasts once a screen of another launch shows. A closed launch leaves no loader
/// over the host's screen and nothing over another launch's; its last toast keeps its time.
void dropWhatClosedLaunchesShow(const std::vector<std::shared_ptr<const LaunchRun>>& launchesShowing);

class Loader {
public:
    static std::shared_ptr<Loader> sharedInstance();
    /// Shows the progress HUD without a status text.
    virtual void showLoader();
    /// Hides the progress HUD.
    virtual void dismissLoader();
    virtual ~Loader() = default;
};

/// The shared loader.
std::shared_ptr<Loader> appLoader();

class ImageClass {
public:
    /// The image `name` from the library's bundle; null when there is none.
    static std::shared_ptr<platform::Image> getImage(const std::string& name);
};

} // namespace vorek
