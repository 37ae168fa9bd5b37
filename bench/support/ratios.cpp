#include "support/ratios.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

namespace {

constexpr int kRepetitions = 5;
constexpr double kSecondsPerRepetition = 0.05;

// The least processor time per call of the runs it is told of, and the number of calls in the last.
class BestRun : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            seconds = std::min(seconds, run.cpu_accumulated_time / static_cast<double>(run.iterations));
            calls = run.iterations;
        }
    }

    double seconds = std::numeric_limits<double>::infinity();
    benchmark::IterationCount calls = 0;
};

// Times `repetitions` repetitions of `work` into `best`, each of as many calls as fill
// kSecondsPerRepetition, or of as many as `best` had before, once it has had any.
void Repeat(const Work& work, int repetitions, BestRun& best) {
    const auto loop = [&work](benchmark::State& state) {
        while (state.KeepRunning()) {
            work();
            benchmark::ClobberMemory();
        }
    };
    benchmark::internal::Benchmark* timed =
        benchmark::RegisterBenchmark("work", loop)->Repetitions(repetitions)->MeasureProcessCPUTime();
    if (best.calls > 0) {
        timed->Iterations(best.calls);
    } else {
        timed->MinTime(kSecondsPerRepetition);
    }
    benchmark::RunSpecifiedBenchmarks(&best, "work");
    benchmark::ClearRegisteredBenchmarks();
}

}  // namespace

double SecondsOf(const Work& work) {
    BestRun best;
    Repeat(work, kRepetitions, best);
    return best.seconds;
}

void ReportFigure(std::string_view what, double figure, double atMost, std::string_view unit) {
    const std::string unitText(unit);
    std::printf("| %-66s | %7.2f %-3s | %6g %-3s | %-6s |\n", std::string(what).c_str(), figure,
                unitText.c_str(), atMost, unitText.c_str(), figure <= atMost ? "met" : "MISSED");
    std::fflush(stdout);
}

// The two sides take turns, a repetition each. On a shared machine the processor that a program runs on
// can run half as slow again for a second at a time, while other work shares its core on the host; timed
// one after the other, one side could fall inside such a spell and the other outside it, and the figure
// would move by as much as the processor slowed, either way.
void ReportRatio(std::string_view what, const Work& ours, const Work& reference, double atMost) {
    BestRun ourRuns, referenceRuns;
    for (int repetition = 0; repetition < kRepetitions; ++repetition) {
        Repeat(ours, 1, ourRuns);
        Repeat(reference, 1, referenceRuns);
    }
    ReportFigure(what, ourRuns.seconds / referenceRuns.seconds, atMost);
}

int ReportFailure(const std::exception& error) {
    std::fprintf(stderr, "benchmark failed: %s\n", error.what());
    return 1;
}
