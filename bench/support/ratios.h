// Every speed target is a ratio of two things measured side by side in one run. A benchmark program
// prints one row for each: what was measured, the figure, the target, and whether it is met.
#pragma once

#include <benchmark/benchmark.h>

#include <exception>
#include <functional>
#include <string_view>

using Work = std::function<void()>;

// Processor seconds of one call of `work`: the best of several repetitions, which is the least
// disturbed by whatever else the machine does.
double SecondsOf(const Work& work);

// Prints a figure beside the most that it may be.
void ReportFigure(std::string_view what, double figure, double atMost, std::string_view unit = "x");

// Times both, a repetition of each in turn, and prints ours / reference.
void ReportRatio(std::string_view what, const Work& ours, const Work& reference, double atMost);

// Prints why a benchmark program could not go on, for its main's catch; answers its exit status.
int ReportFailure(const std::exception& error);
