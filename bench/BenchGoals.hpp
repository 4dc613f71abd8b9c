#pragma once
// What a benchmark promises: it names its goal and reports the figure the goal is judged on, so
// that one run of the benchmarks prints the table of goals, figures and verdicts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {

/// Reports `measured` against `limit` (a figure at or under the limit passes); `goal` is the
/// table's text for it and `unit` follows the figure ("x", "us", "MB").
inline void reportGoal(benchmark::State& state, const std::string& goal, double measured, double limit,
                       const std::string& unit) {
    state.counters["measured"] = measured;
    state.counters["limit"] = limit;
    state.SetLabel(goal + "|" + unit);
}

/// Reports a figure that has no limit of its own.
inline void reportFigure(benchmark::State& state, const std::string& what, double measured, const std::string& unit) {
    reportGoal(state, what, measured, -1, unit);
}

/// The median of `values` (reordered).
double median(std::vector<double>& values);

} // namespace bench
