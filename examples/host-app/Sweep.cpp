/*
 * Tries each target of a screen in a child process, so that the touches leave the run itself as it
 * was. beforeStep lists the targets and starts one replay for each, runReplay picks the result
 * line out of its output, and finish reports the failures gathered. touchTarget is the child's
 * side: its wording must match what the parent looks for, and its target list must have the same
 * order, since a target is passed by index.
 */
#include "Sweep.hpp"

#include "platform/inspect/TouchSweep.hpp"

#include <cstdio>
#include <sstream>

namespace hostapp {
namespace {

bool isFingerStep(const std::string& line) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    for (const char* finger : {"tap", "touch", "select", "item", "type", "pick", "swipe", "paste", "delete", "return", "clear"})
        if (verb == finger) return true;
    return false;
}

std::string quoted(const std::string& arg) {
    std::string out = "'";
    // A single quote closes the quoted text, is added escaped and opens it again: it's becomes
    // 'it'\''s'.
    for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

/// Runs a replay; returns its "sweep-result" line (empty when it printed none).
std::string runReplay(const std::vector<std::string>& command) {
    std::string line;
    for (const auto& arg : command) line += quoted(arg) + " ";
    line += "2>/dev/null";
    FILE* out = ::popen(line.c_str(), "r");
    if (!out) return {};
    std::string result;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, out)) {
        std::string text = buffer;
        // The prefix has 13 characters; the length, last index - 12, drops the line break. A later
        // result line replaces an earlier one.
        if (text.rfind("sweep-result ", 0) == 0) result = text.substr(13, text.find_last_not_of("\n") - 12);
    }
    ::pclose(out);
    return result;
}

} // namespace

void Sweep::beforeStep(std::size_t step, const std::string& line) {
    if (!isFingerStep(line)) return;
    auto screen = platform::inspect::topScreen();
    if (!screen) return;
    const std::string name = screen->className();
    // Screens are told apart by class name, so a second screen of the same class is not swept.
    for (const auto& done : swept_)
        if (done == name) return;
    swept_.push_back(name);
    const auto targets = platform::inspect::touchTargets();
    std::printf("sweep: %s, %zu controls and rows\n", name.c_str(), targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        auto command = replay_;
        command.push_back("--touch-target");
        // "3:0" has the replay carry out steps 0 to 2, then touch target 0 in place of step 3.
        command.push_back(std::to_string(step) + ":" + std::to_string(i));
        std::string result = runReplay(command);
        ++touched_;
        const bool reached = result.rfind("reached ", 0) == 0;
        std::printf("  %s %s%s\n", reached ? "ok    " : "FAILED", targets[i].name.c_str(),
                    reached ? "" : (": " + (result.empty() ? "the replay reported nothing" : result)).c_str());
        if (!reached) failures_.push_back(name + ": " + targets[i].name + ": " + result);
    }
    std::fflush(stdout);
}

bool Sweep::finish() const {
    std::printf("sweep:     %zu screens, %zu touches, %zu did not reach their target\n", swept_.size(), touched_,
                failures_.size());
    for (const auto& failure : failures_) std::printf("  not reached: %s\n", failure.c_str());
    std::fflush(stdout);
    // A run that swept no screen passes as well.
    return failures_.empty();
}

int touchTarget(std::size_t index) {
    auto screen = platform::inspect::topScreen();
    auto targets = platform::inspect::touchTargets();
    const std::string name = screen ? screen->className() : "no screen";
    if (index >= targets.size()) {
        std::printf("sweep-result missing: %s shows %zu controls and rows in the replay\n", name.c_str(), targets.size());
        return 3;
    }
    auto outcome = platform::inspect::touchAndCheck(targets[index]);
    std::printf("sweep-result %s %s: %s%s\n", outcome.reached ? "reached" : "missed", name.c_str(),
                targets[index].name.c_str(), outcome.reached ? "" : (", " + outcome.detail).c_str());
    std::fflush(stdout);
    return outcome.reached ? 0 : 1;
}

} // namespace hostapp
