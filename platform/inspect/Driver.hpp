#pragma once
// A person at the screen, one action at a time, shared by the example host app's script
// interpreter and the screen tests:
//   tap TEXT                 tap the control showing TEXT (or with that identifier)
//   type FIELD = TEXT        type TEXT into the field whose placeholder, text or identifier is FIELD
//   select TEXT              choose the table row showing TEXT
//   item TEXT                tap the collection item showing TEXT
//   touch TEXT               a finger on the centre of what shows of TEXT: the view on top
//                            there gets the touch (a row's button under its labels)
//   swipe DIR [on TEXT]      a finger swipes (up, down, left, right) the list TEXT lies in (the
//                            top-most one without TEXT): the content moves as a scroll view's does
//   paste FIELD = TEXT       paste TEXT at the end of FIELD's text (in one edit)
//   delete FIELD = N         press the keyboard's delete key N times in FIELD: each press
//                            deletes the last character, as FIELD's typing rules allow (fails
//                            when the text runs out first)
//   return FIELD             press the return key in FIELD
//   clear FIELD              a finger on FIELD's clear button (it must show)
//   wait TEXT                wait until TEXT appears on screen
//   show                     print the screen
// Lines starting with '#' and empty lines do nothing. A host adds its own verbs through
// `extraAction`.
#include <functional>
#include <optional>
#include <string>

namespace platform::inspect {

class Driver {
public:
    /// Lets the screen settle after an action: transitions, replies and toasts land. Tests pass
    /// a step of the run loop's clock; the host app runs for wall time.
    std::function<void()> settle;
    /// Seconds `wait` waits for a text (wall time spent waiting for replies).
    double waitSeconds = 10.0;
    /// Where `show` and the failure messages go; nothing when unset.
    std::function<void(const std::string&)> print;
    /// A verb the driver does not know: returns whether it succeeded, or none when unknown too.
    std::function<std::optional<bool>(const std::string& verb, const std::string& rest)> extraAction;

    /// Carries out one action line; false when it failed or the verb is unknown (with a message
    /// through `print`).
    bool perform(const std::string& line);
    /// Waits until `text` appears in the rendering of the key window.
    bool waitForText(const std::string& text) const;
    /// Waits until `condition` holds.
    bool waitUntil(const std::function<bool()>& condition) const;

    /// `text` without white space at either end.
    static std::string trim(const std::string& text);
};

} // namespace platform::inspect
