// Runs the benchmarks as Google Benchmark does, then prints each goal with its measured figure
// and whether it holds.
#include "bench/BenchGoals.hpp"
#include "bench/CheckoutHost.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

// Partly sorts, just enough to put the middle element in place, which is cheaper than a full sort.
// With an even count it takes the upper of the two middle values: {4, 1, 3, 2} has middle index 2
// and gives 3. An empty vector gives 0.
double median(std::vector<double>& values) {
    if (values.empty()) return 0;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

namespace {

struct Row {
    std::string goal;
    std::string unit;
    double measured;
    double limit;
};

// Prints runs as the console reporter does and also keeps those made through `reportGoal` or
// `reportFigure`, recognised by their two counters and the bar in the label.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    std::vector<Row> rows;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            auto measured = run.counters.find("measured");
            auto limit = run.counters.find("limit");
            // Splits at the last bar, so a goal's text may contain one but a unit may not.
            auto bar = run.report_label.rfind('|');
            if (measured == run.counters.end() || limit == run.counters.end() || bar == std::string::npos) continue;
            rows.push_back({run.report_label.substr(0, bar), run.report_label.substr(bar + 1), measured->second.value,
                            limit->second.value});
        }
    }
};

} // namespace
} // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Comes before the table and both later returns, so the simulator is stopped on each path that
    // ran benchmarks.
    bench::stopSimulator();
    if (reporter.rows.empty()) return 0;
    bool allPass = true;
    std::printf("\n%-58s %14s %10s\n", "goal", "measured", "verdict");
    for (const auto& row : reporter.rows) {
        std::string verdict = "figure";
        // `reportFigure` passes -1 as its limit, so a negative limit marks a row that is shown but
        // not judged.
        if (row.limit >= 0) {
            bool pass = row.measured <= row.limit;
            allPass = allPass && pass;
            verdict = pass ? "pass" : "FAIL";
        }
        char figure[32];
        // Three significant digits are for display only; the verdict uses the full value. A
        // measured 1.104 against 1.10 prints as "1.1 x" and still fails.
        std::snprintf(figure, sizeof figure, "%.3g %s", row.measured, row.unit.c_str());
        std::printf("%-58s %14s %10s\n", row.goal.c_str(), figure, verdict.c_str());
    }
    // 2 means a missed goal, which keeps it apart from the 1 returned for bad arguments.
    return allPass ? 0 : 2;
}
