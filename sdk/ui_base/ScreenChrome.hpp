#pragma once
// The frame the library's list and form screens share: a full-screen root with a background, a
// header bar holding a back button and a title, a plain table under it and a wide button at the
// bottom. Each screen keeps its own outlets and actions; this only lays the views out.
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/TableView.hpp"
#include "platform/uikit/View.hpp"

#include <memory>
#include <optional>
#include <string>

namespace vorek {

struct ScreenChrome {
    std::shared_ptr<platform::View> root;
    std::shared_ptr<platform::View> background;
    std::shared_ptr<platform::View> header;
    std::shared_ptr<platform::Button> back;
    std::shared_ptr<platform::Label> title;

    /// Adds a plain table from the header's foot down to the bottom button's band; `top` moves
    /// its top edge down for a strip in between.
    std::shared_ptr<platform::TableView> addTable(const std::string& identifier, double top = 96) const;
    /// Adds the wide button at the bottom of the screen.
    std::shared_ptr<platform::Button> addBottomButton(const std::string& title, const std::string& identifier,
                                                      bool whiteTitle = true) const;
};

/// The root, its background and the header bar (already in the root); `title` absent leaves the
/// title label empty.
ScreenChrome makeScreenChrome(const std::string& backIdentifier, const std::optional<std::string>& title);

} // namespace vorek
