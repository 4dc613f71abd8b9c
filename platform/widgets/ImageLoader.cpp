/*
 * Loads images into image views and drops any outcome that is no longer wanted. Each view has an
 * entry, keyed by its address, with a weak reference, an optional indicator and the token of its
 * current load. setImage shows the placeholder, issues a new token and takes one of three paths: a
 * queued failure, a queued cache hit or a download. Each path ends in finish, which compares the
 * token with the entry before it touches the view or runs the completion.
 */
#include "platform/widgets/ImageLoader.hpp"

#include "platform/foundation/Json.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/foundation/RunReset.hpp"
#include "platform/net/HttpSession.hpp"

#include <nlohmann/json.hpp>

namespace platform {

std::shared_ptr<ImageLoader> ImageLoader::shared() {
    static const std::shared_ptr<ImageLoader> loader = [] {
        auto created = std::make_shared<ImageLoader>();
        RunReset::registerHook("platform.widgets.ImageLoader", [weak = std::weak_ptr(created)] {
            // Tokens go on counting: a load still in flight from before must not pass for a new one.
            if (auto l = weak.lock()) {
                // The loader is assigned over in place, so pointers to it stay valid while its
                // cache, entries and size limit go back to their defaults.
                const auto next = l->nextToken_;
                *l = ImageLoader();
                l->nextToken_ = next;
            }
        });
        return created;
    }();
    return loader;
}

void ImageLoader::setIndicator(const std::shared_ptr<ImageView>& view, std::optional<ActivityIndicatorStyle> style) {
    if (!view) return;
    auto& load = loads_[view.get()];
    load.view = view;
    // An indicator set earlier is taken off the view first, so a view has one at most; without a
    // style the work ends there.
    if (load.indicator) load.indicator->removeFromSuperview();
    load.indicator.reset();
    if (!style) return;
    load.indicator = std::make_shared<ActivityIndicatorView>(*style);
    Rect b = view->bounds();
    // Centred from the bounds at this moment: a view of 100 by 60 puts it at (40, 20). It is not
    // started here but when a download begins.
    load.indicator->setFrame(Rect(b.width() / 2 - 10, b.height() / 2 - 10, 20, 20));
    view->addSubview(load.indicator);
}

std::shared_ptr<ActivityIndicatorView> ImageLoader::indicator(const ImageView& view) const {
    auto it = loads_.find(&view);
    // An entry can outlive its view until the next setImage sweeps it, so an expired one counts as
    // having no indicator.
    return it != loads_.end() && !it->second.view.expired() ? it->second.indicator : nullptr;
}

void ImageLoader::cancel(const ImageView& view) {
    auto it = loads_.find(&view);
    if (it == loads_.end()) return;
    // Token 0 matches no load, so finish will ignore the outcome and the completion does not run.
    // The request itself goes on, and its image can still enter the cache.
    it->second.token = 0;
    if (it->second.indicator) it->second.indicator->stopAnimating();
}

std::shared_ptr<Image> ImageLoader::cachedImage(const URL& url) const {
    auto it = cache_.find(url.absoluteString());
    return it != cache_.end() ? it->second : nullptr;
}

void ImageLoader::clearCache() { cache_.clear(); }

void ImageLoader::setImage(const std::shared_ptr<ImageView>& view, const std::optional<URL>& url,
                           std::shared_ptr<Image> placeholder, Completion completion) {
    if (!view) return;
    // Entries of views that are gone are dropped (an address may be reused by a new view).
    for (auto it = loads_.begin(); it != loads_.end();) it = it->second.view.expired() ? loads_.erase(it) : std::next(it);
    auto& load = loads_[view.get()];
    if (load.view.expired()) load = Load{};
    load.view = view;
    // A new token is what cancels the earlier load: if that one held 5 and this one gets 6, the
    // answer carrying 5 is dropped in finish.
    const std::uint64_t token = load.token = nextToken_++;
    view->setImage(placeholder);
    const ImageView* key = view.get();
    std::weak_ptr<ImageLoader> weakSelf = weak_from_this();

    // Failures found at once are still reported through the main queue, by the same route as other
    // outcomes, so a newer load or a cancel can overtake them.
    auto fail = [weakSelf, key, token, completion](long code, const std::string& description) {
        MainQueue::shared().async([weakSelf, key, token, completion, code, description] {
            if (auto self = weakSelf.lock()) self->finish(key, token, nullptr, NetError{URLErrorDomain, code, description}, completion);
        });
    };
    if (!url) return fail(URLError::badURL, "no URL");
    if (url->scheme() != "http" && url->scheme() != "https") return fail(URLError::unsupportedURL, "unsupported URL");
    if (auto cached = cachedImage(*url)) {
        MainQueue::shared().async([weakSelf, key, token, cached, completion] {
            if (auto self = weakSelf.lock()) self->finish(key, token, cached, std::nullopt, completion);
        });
        return;
    }
    if (load.indicator) load.indicator->startAnimating();
    auto request = HttpSession::shared()->request(url->absoluteString(), HttpMethod::Get, Json(), ParameterEncoding::URLQuery, std::nullopt);
    request->setMaximumBodyBytes(maximumBytes);
    const std::string address = url->absoluteString();
    request->responseData(ResponseValidation{std::nullopt, std::make_pair(200, 300)},
                          [weakSelf, key, token, completion, address](const HttpResponse& response) {
                              auto self = weakSelf.lock();
                              if (!self) return;
                              if (response.error) return self->finish(key, token, nullptr, response.error, completion);
                              auto image = Image::fromData(response.data.value_or(""));
                              if (!image) {
                                  return self->finish(key, token, nullptr,
                                                      NetError{URLErrorDomain, URLError::cannotDecodeContentData, "not an image"},
                                                      completion);
                              }
                              // Stored before finish checks the token, so a download whose load
                              // was replaced still serves later requests for the same address.
                              self->cache_[address] = image;
                              self->finish(key, token, image, std::nullopt, completion);
                          });
}

void ImageLoader::finish(const ImageView* key, std::uint64_t token, std::shared_ptr<Image> image, std::optional<NetError> error,
                         const Completion& completion) {
    auto it = loads_.find(key);
    if (it == loads_.end() || it->second.token != token || token == 0) return;  // cancelled or replaced
    auto view = it->second.view.lock();
    if (!view) return;
    // Cleared before the completion runs: the load is over, and a completion that starts another
    // load for this view gets a fresh token that nothing here overwrites.
    it->second.token = 0;
    if (it->second.indicator) it->second.indicator->stopAnimating();
    if (image) view->setImage(image);
    if (completion) completion(image, error);
}

} // namespace platform
