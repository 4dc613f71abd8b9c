#pragma once
// Remote images for image views: loaded over the HTTP facility (http and https only), kept in an
// in-memory cache by URL. A new load for an image view cancels the earlier one for that view,
// shows the placeholder at once and, while loading, the view's activity indicator when it has
// one. The downloaded image is set on the main queue; a body that is no image, one over the size
// limit or a failed request leaves the placeholder. A new run starts with an empty cache.
#include "platform/foundation/URL.hpp"
#include "platform/net/HttpTypes.hpp"
#include "platform/uikit/ActivityIndicatorView.hpp"
#include "platform/uikit/ImageView.hpp"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class ImageLoader : public std::enable_shared_from_this<ImageLoader> {
public:
    using Completion = std::function<void(std::shared_ptr<Image> image, std::optional<NetError> error)>;

    static std::shared_ptr<ImageLoader> shared();

    /// The largest image body accepted, in bytes.
    std::size_t maximumBytes = 10 * 1024 * 1024;

    /// Shows an activity indicator of `style` over `view` while its image loads (none: no indicator).
    void setIndicator(const std::shared_ptr<ImageView>& view, std::optional<ActivityIndicatorStyle> style);
    /// The indicator of `view`, if one was set.
    std::shared_ptr<ActivityIndicatorView> indicator(const ImageView& view) const;

    /// Loads the image at `url` into `view` (see above); `completion` runs once on the main queue
    /// unless the load is cancelled by a newer one. Without a URL the view shows the placeholder.
    void setImage(const std::shared_ptr<ImageView>& view, const std::optional<URL>& url,
                  std::shared_ptr<Image> placeholder = nullptr, Completion completion = {});
    /// Cancels the load of `view`, if any: its outcome is dropped.
    void cancel(const ImageView& view);
    /// The cached image of `url`, if any.
    std::shared_ptr<Image> cachedImage(const URL& url) const;
    void clearCache();

private:
    struct Load {
        std::weak_ptr<ImageView> view;
        std::uint64_t token = 0;
        std::shared_ptr<ActivityIndicatorView> indicator;
    };
    void finish(const ImageView* key, std::uint64_t token, std::shared_ptr<Image> image, std::optional<NetError> error,
                const Completion& completion);
    std::map<const ImageView*, Load> loads_;
    std::map<std::string, std::shared_ptr<Image>> cache_;
    std::uint64_t nextToken_ = 1;
};

} // namespace platform
