/*
 * Runs a script of one-line actions against the screen: perform splits a line into a verb and the
 * rest, calls the matching action and reports a failure through print. Actions that were
 * recognised, apart from "show", are followed by settle, if set, whether or not they succeeded.
 * Waiting drives the main queue until a condition holds or waitSeconds is over.
 */
#include "platform/inspect/Driver.hpp"

#include "platform/foundation/MainQueue.hpp"
#include "platform/inspect/Inspector.hpp"

#include <cstddef>
#include <optional>

namespace platform::inspect {

std::string Driver::trim(const std::string& text) {
    const auto* spaces = " \t\r\n";
    auto first = text.find_first_not_of(spaces);
    if (first == std::string::npos) return {};
    auto last = text.find_last_not_of(spaces);
    return text.substr(first, last - first + 1);
}

namespace {
/// A count of one or more written in digits alone ("3"); none for anything else.
std::optional<std::size_t> pressCount(const std::string& text) {
    // The limit of six digits keeps std::stoul in range; "0" passes this line but is refused
    // below.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const auto n = static_cast<std::size_t>(std::stoul(text));
    return n > 0 ? std::optional(n) : std::nullopt;
}
} // namespace

bool Driver::waitUntil(const std::function<bool()>& condition) const {
    // The run loop's clock moves on while nothing is ready, so delayed work (animations,
    // toasts, timers) lands; replies from the network are waited for in wall time.
    auto& queue = MainQueue::shared();
    return queue.runUntil(
        [&] {
            // The condition is tested before the clock moves, so a state already reached is not
            // passed by, and again afterwards, so work that just landed counts at once.
            if (condition()) return true;
            if (queue.pendingCount() > 0) queue.advance(0.05);
            return condition();
        },
        waitSeconds);
}

bool Driver::waitForText(const std::string& text) const {
    // The screen is rendered afresh for every test.
    return waitUntil([&] { return render().find(text) != std::string::npos; });
}

bool Driver::perform(const std::string& rawLine) {
    auto line = trim(rawLine);
    // Blank lines and lines starting with "#" count as success, so scripts may hold comments.
    if (line.empty() || line[0] == '#') return true;
    auto space = line.find(' ');
    std::string verb = line.substr(0, space);
    std::string rest = space == std::string::npos ? "" : trim(line.substr(space + 1));
    bool ok = true;
    if (verb == "show") {
        if (print) print(render());
        return true;
    } else if (verb == "tap") {
        ok = tap(rest);
    } else if (verb == "select") {
        ok = selectRow(rest);
    } else if (verb == "type") {
        // The first " = " splits, so the text may hold another: "Name = a = b" types "a = b" into
        // "Name".
        auto eq = rest.find(" = ");
        ok = eq != std::string::npos && type(trim(rest.substr(0, eq)), rest.substr(eq + 3));
    } else if (verb == "item") {
        ok = tapItem(rest);
    } else if (verb == "touch") {
        ok = touch(find(rest)) != nullptr;
    } else if (verb == "swipe") {
        // Without " on " the whole rest is the direction and the target stays null. A target that
        // is named but not found fails the action instead of swiping without one.
        auto on = rest.find(" on ");
        auto direction = swipeDirection(trim(rest.substr(0, on)));
        std::shared_ptr<View> target;
        if (on != std::string::npos) target = find(trim(rest.substr(on + 4)));
        ok = direction && (on == std::string::npos || target) && swipe(*direction, target);
    } else if (verb == "paste") {
        auto eq = rest.find(" = ");
        ok = eq != std::string::npos && paste(trim(rest.substr(0, eq)), rest.substr(eq + 3));
    } else if (verb == "delete") {
        auto eq = rest.find(" = ");
        // A missing " = " leaves no count, and the check on the next line then stops before
        // pressDelete.
        auto presses = eq == std::string::npos ? std::nullopt : pressCount(trim(rest.substr(eq + 3)));
        ok = presses && pressDelete(trim(rest.substr(0, eq)), *presses);
    } else if (verb == "return") {
        ok = pressReturn(rest);
    } else if (verb == "clear") {
        ok = touchClearButton(rest);
    } else if (verb == "wait") {
        ok = waitForText(rest);
    } else if (auto handled = extraAction ? extraAction(verb, rest) : std::nullopt) {
        // The extra action is asked last, so it cannot replace a built-in verb; when it answers
        // none, the verb is reported as unknown.
        ok = *handled;
    } else {
        if (print) print("! unknown action \"" + verb + "\"");
        return false;
    }
    if (!ok && print) print("! could not " + verb + " \"" + rest + "\"");
    if (settle) settle();
    return ok;
}

} // namespace platform::inspect
