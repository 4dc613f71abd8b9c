#pragma once
// The finger sweep of a scripted run: before each step a customer does with a finger, the screen
// on top (when the run has not swept it yet) has every control and selectable row touched, one
// at a time, each in a replay of the run up to that step in a process of its own (a touch acts:
// it may pay, close the screen or open another). The replay touches its one target (scrolled into
// view by swiping, at the centre of what shows of it) and reports whether the touch reached the
// control's action or the row's selection.
#include <cstddef>
#include <string>
#include <vector>

namespace hostapp {

class Sweep {
public:
    /// `replay` is the command line of this run (program, launch file and options); a replay adds
    /// --touch-target STEP:INDEX to it.
    explicit Sweep(std::vector<std::string> replay) : replay_(std::move(replay)) {}
    /// Called before the script's step `step` (counted from 0) is carried out.
    void beforeStep(std::size_t step, const std::string& line);
    /// Prints what the sweep found; returns whether every touch reached its target.
    bool finish() const;

private:
    std::vector<std::string> replay_;
    std::vector<std::string> swept_;
    std::size_t touched_ = 0;
    std::vector<std::string> failures_;
};

/// In a replay: touches target `index` of the screen on top and prints one "sweep-result" line.
/// Returns the process's exit code (0 when the touch reached its target).
int touchTarget(std::size_t index);

} // namespace hostapp
