#include "support/ratios.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

namespace {

constexpr int kRepetitions = 5;
constexpr double kSecondsPerRepetition = 0.05;

class BestRun : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            seconds = std::min(seconds, run.cpu_accumulated_time / static_cast<double>(run.iterations));
        }
    }

    double seconds = std::numeric_limits<double>::infinity();
};

}  // namespace

double SecondsOf(const Work& work) {
    const auto loop = [&work](benchmark::State& state) {
        while (state.KeepRunning()) {
            work();
            benchmark::ClobberMemory();
        }
    };
    benchmark::RegisterBenchmark("work", loop)
        ->MinTime(kSecondsPerRepetition)
        ->Repetitions(kRepetitions)
        ->MeasureProcessCPUTime();
    BestRun best;
    benchmark::RunSpecifiedBenchmarks(&best, "work");
    benchmark::ClearRegisteredBenchmarks();
    return best.seconds;
}

void ReportFigure(std::string_view what, double figure, double atMost, std::string_view unit) {
    const std::string unitText(unit);
    std::printf("| %-66s | %7.2f %-3s | %6g %-3s | %-6s |\n", std::string(what).c_str(), figure,
                unitText.c_str(), atMost, unitText.c_str(), figure <= atMost ? "met" : "MISSED");
    std::fflush(stdout);
}

void ReportRatio(std::string_view what, const Work& ours, const Work& reference, double atMost) {
    ReportFigure(what, SecondsOf(ours) / SecondsOf(reference), atMost);
}

int ReportFailure(const std::exception& error) {
    std::fprintf(stderr, "benchmark failed: %s\n", error.what());
    return 1;
}
