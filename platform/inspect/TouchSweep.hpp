#pragma once
// A finger on everything the top-most screen offers: each enabled control and each selectable
// row or item, scrolled into view by swiping and touched at the centre of what shows of it. A
// screen passes when every such touch reaches what the person meant: the control's action (a
// field starts editing), or the row's selection (or a control of that row that covers it).
#include "platform/uikit/View.hpp"
#include "platform/uikit/ViewController.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::inspect {

/// One thing a finger can act on.
struct TouchTarget {
    std::shared_ptr<View> view;  // the control, or the cell of the row or item
    std::string name;            // its identifier, else its kind and the text it shows
};

/// What a touch on a target came to.
struct TouchOutcome {
    bool reached = false;
    std::string detail;  // where the finger went and what happened, when it did not reach
};

/// The screen shown on top in the key window (inside navigation controllers); null without one.
std::shared_ptr<ViewController> topScreen();
/// The targets of the screen shown on top, in the order of its views.
std::vector<TouchTarget> touchTargets();
/// Scrolls `target` into view, touches the centre of what shows of it, and says whether the touch
/// reached it. The touch acts as a person's would: the control's action runs.
TouchOutcome touchAndCheck(const TouchTarget& target);

} // namespace platform::inspect
