// The interpreter against yabasic, on the same four programs, and what a run on numbers allocates.

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "script/builtins/builtin_host.h"
#include "script/compiler/scanner.h"
#include "script/runner/runner.h"
#include "support/ratios.h"

namespace {

constexpr double kTarget = 0.7;
// Each round runs each interpreter once.
constexpr int kRounds = 9;

size_t allocations = 0;

// Both print the same number, which shows that they have done the same work.
struct Program {
    const char* what;
    const char* ours;
    const char* yabasic;
    bool numbersOnly = true;
};

constexpr Program kPrograms[] = {
    {"arithmetic loop",
     "FOR i = 1 TO 2000000\n s = s + i * 2 - i / 4\n IF s > 1000000 THEN s = 0\nNEXT\nPRINT Fix(s + i)",
     "for i = 1 to 2000000\n s = s + i * 2 - i / 4\n if (s > 1000000) s = 0\nnext\nprint int(s + i)"},
    {"function calls",
     "FUNCTION f(a, b) AS DOUBLE\n c = a + b\n f = c - a\nEND FUNCTION\n"
     "FOR i = 1 TO 1000000\n s = s + f(i, 2)\nNEXT\nPRINT s",
     "sub f(a, b)\n local c\n c = a + b\n return c - a\nend sub\n"
     "for i = 1 to 1000000\n s = s + f(i, 2)\nnext\nprint s"},
    {"array access",
     "DIM a(1000), m(10, 1000)\nFOR r = 1 TO 1000\n FOR i = 2 TO 1000\n  a(i) = a(i - 1) + 1\n"
     "  m(5, i) = m(5, i) + a(i)\n NEXT\nNEXT\nPRINT m(5, 1000)",
     "dim a(1000), m(10, 1000)\nfor r = 1 to 1000\n for i = 2 to 1000\n  a(i) = a(i - 1) + 1\n"
     "  m(5, i) = m(5, i) + a(i)\n next\nnext\nprint m(5, 1000)"},
    {"string building",
     "FOR r = 1 TO 2000\n s$ = \"\"\n FOR i = 1 TO 200\n  s$ = s$ + Chr(65 + i MOD 26) + Mid(\"abcdef\", 2, "
     "2)\n"
     " NEXT\n n = n + Len(s$)\nNEXT\nPRINT n",
     "for r = 1 to 2000\n s$ = \"\"\n for i = 1 to 200\n  s$ = s$ + chr$(65 + mod(i, 26)) + mid$(\"abcdef\", "
     "2, 2)\n"
     " next\n n = n + len(s$)\nnext\nprint n",
     false},
};

struct PrintingHost : BuiltinHost {
    void PrintText(std::string_view text, bool) override { printed = text; }

    std::string printed;
};

double RunOurs(const char* text) {
    PrintingHost host;
    std::shared_ptr<CodeBUFFER> code;
    ScriptSCANNER().DoScan(text, &host, ScriptKind::Action, nullptr, code);
    ScriptRUNNER runner;
    runner.InitRunner(code, &host, nullptr);
    allocations = 0;
    if (runner.DoRun(false) != ScriptStatus::Ok) throw std::runtime_error("the script has failed");
    return std::stod(host.printed);
}

double OwnSeconds() {
    timespec time;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
}

double ChildSeconds() {
    rusage usage;
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Processor seconds of one run.
double SecondsOfYabasic(const std::string& text, double expected) {
    const double before = ChildSeconds();
    FILE* output = popen(("yabasic /dev/stdin <<'END'\n" + text + "\nEND").c_str(), "r");
    double printed = 0;
    const bool agrees = output && std::fscanf(output, "%lf", &printed) == 1 && printed == expected;
    if (!output || pclose(output) != 0 || !agrees) throw std::runtime_error("yabasic has another result");
    return ChildSeconds() - before;
}

// The two are timed in turns, so that whatever else the machine does weighs on both alike. The best
// time of each counts.
double RatioToYabasic(const Program& program, double result, double startUp) {
    double ours = HUGE_VAL;
    double theirs = HUGE_VAL;
    for (int round = 0; round < kRounds; ++round) {
        const double before = OwnSeconds();
        RunOurs(program.ours);
        ours = std::min(ours, OwnSeconds() - before);
        theirs = std::min(theirs, SecondsOfYabasic(program.yabasic, result) - startUp);
    }
    return ours / theirs;
}

}  // namespace

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

int main() try {
    double startUp = HUGE_VAL;
    for (int run = 0; run < kRounds; ++run) startUp = std::min(startUp, SecondsOfYabasic("print 1", 1));
    for (const Program& program : kPrograms) {
        const double result = RunOurs(program.ours);
        const size_t allocated = allocations;
        const std::string what = program.what;
        ReportFigure(what + " / yabasic", RatioToYabasic(program, result, startUp), kTarget);
        // The stacks and argument lists are allocated once, at their first use.
        if (program.numbersOnly) ReportFigure(what + ", allocations in the whole run", allocated, 20, "");
    }
} catch (const std::exception& error) {
    return ReportFailure(error);
}
