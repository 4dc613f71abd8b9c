/*
 * Creates the shared pasteboard on first use and ties it to the run reset.
 */
#include "platform/uikit/Pasteboard.hpp"

#include "platform/foundation/RunReset.hpp"

namespace platform {

std::shared_ptr<Pasteboard> Pasteboard::general() {
    static const std::shared_ptr<Pasteboard> board = [] {
        auto created = std::make_shared<Pasteboard>();
        RunReset::registerHook("platform.uikit.Pasteboard", [weak = std::weak_ptr(created)] {
            // Assigning into the existing object empties it for every holder and sets the change
            // count back to 0.
            if (auto b = weak.lock()) *b = Pasteboard();
        });
        return created;
    }();
    return board;
}

void Pasteboard::setString(std::optional<std::string> string) {
    string_ = std::move(string);
    ++changeCount_;
}

} // namespace platform
