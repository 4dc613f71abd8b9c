/*
 * Builds the common parts of a screen in code: a root of the screen's size, a background filling
 * it, and a header with a back button and a title. makeScreenChrome comes first, since the table
 * and the bottom button are measured from its root and added to it. Later subviews lie above
 * earlier ones, so the background has to go in first.
 */
#include "sdk/ui_base/ScreenChrome.hpp"

#include "platform/uikit/ViewController.hpp"
#include "sdk/core/Localized.hpp"

namespace vorek {

ScreenChrome makeScreenChrome(const std::string& backIdentifier, const std::optional<std::string>& title) {
    ScreenChrome chrome;
    chrome.root = std::make_shared<platform::View>(platform::mainScreenBounds());
    const double width = chrome.root->bounds().width();
    chrome.background = std::make_shared<platform::View>(chrome.root->bounds());
    chrome.root->addSubview(chrome.background);

    chrome.header = std::make_shared<platform::View>(platform::Rect(0, 0, width, 96));
    chrome.back = std::make_shared<platform::Button>(platform::Rect(8, 48, 72, 36));
    chrome.back->setTitle(Localized::getString("back"));
    chrome.back->accessibilityIdentifier = backIdentifier;
    // Leaves 88 points free on both sides, which centres the label's frame: at a width of 375 it
    // is 199 wide and runs from 88 to 287.
    chrome.title = std::make_shared<platform::Label>(platform::Rect(88, 52, width - 176, 28));
    if (title) chrome.title->setText(*title);
    chrome.header->addSubview(chrome.back);
    chrome.header->addSubview(chrome.title);
    chrome.root->addSubview(chrome.header);
    return chrome;
}

std::shared_ptr<platform::TableView> ScreenChrome::addTable(const std::string& identifier, double top) const {
    const auto bounds = root->bounds();
    // The 80 points kept free at the bottom clear the button of addBottomButton. With a height of
    // 812 and top 96 the table is 636 high and ends at 732, while the button starts at 740.
    auto table = std::make_shared<platform::TableView>(platform::Rect(0, top, bounds.width(), bounds.height() - top - 80),
                                                       platform::TableViewStyle::plain);
    table->accessibilityIdentifier = identifier;
    root->addSubview(table);
    return table;
}

std::shared_ptr<platform::Button> ScreenChrome::addBottomButton(const std::string& title, const std::string& identifier,
                                                                bool whiteTitle) const {
    const auto bounds = root->bounds();
    auto button = std::make_shared<platform::Button>(platform::Rect(16, bounds.height() - 72, bounds.width() - 32, 48));
    button->setTitle(title);
    if (whiteTitle) button->setTitleColor(platform::Color::white());
    button->accessibilityIdentifier = identifier;
    root->addSubview(button);
    return button;
}

} // namespace vorek
