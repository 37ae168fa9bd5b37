// The interpreter against yabasic and against Python, on the same four programs, and what a run on numbers
// allocates.

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>

#include "script/builtins/builtin_host.h"
#include "script/compiler/scanner.h"
#include "script/runner/runner.h"
#include "support/ratios.h"

namespace {

// Each round runs each interpreter once.
constexpr int kRounds = 9;

size_t allocations = 0;

// All print the same number, which shows that they have done the same work.
struct Program {
    const char* what;
    const char* ours;
    const char* yabasic;
    const char* python;
    bool numbersOnly = true;
};

// Another interpreter, run on a program that it reads from its standard input.
struct Reference {
    const char* name;
    const char* command;
    const char* Program::*text;
    const char* printsOne;  // Takes the time of starting and ending.
    double target;          // The most that our time may be of its time.
};

// Python is that of the system's own package, which is what a user of the system would have.
constexpr Reference kReferences[] = {
    {"yabasic", "yabasic /dev/stdin", &Program::yabasic, "print 1", 0.7},
    {"python3", "/usr/bin/python3 -I -", &Program::python, "print(1)", 0.8},
};
constexpr size_t kReferenceCount = std::size(kReferences);

constexpr Program kPrograms[] = {
    {"arithmetic loop",
     "FOR i = 1 TO 2000000\n s = s + i * 2 - i / 4\n IF s > 1000000 THEN s = 0\nNEXT\nPRINT Fix(s + i)",
     "for i = 1 to 2000000\n s = s + i * 2 - i / 4\n if (s > 1000000) s = 0\nnext\nprint int(s + i)",
     // The loop leaves i at its last value, where a FOR leaves it one step beyond.
     "s = 0\nfor i in range(1, 2000001):\n    s = s + i * 2 - i / 4\n    if s > 1000000: s = 0\n"
     "print(int(s + i + 1))"},
    {"function calls",
     "FUNCTION f(a, b) AS DOUBLE\n c = a + b\n f = c - a\nEND FUNCTION\n"
     "FOR i = 1 TO 1000000\n s = s + f(i, 2)\nNEXT\nPRINT s",
     "sub f(a, b)\n local c\n c = a + b\n return c - a\nend sub\n"
     "for i = 1 to 1000000\n s = s + f(i, 2)\nnext\nprint s",
     "def f(a, b):\n    c = a + b\n    return c - a\n"
     "s = 0\nfor i in range(1, 1000001):\n    s = s + f(i, 2)\nprint(s)"},
    {"array access",
     "DIM a(1000), m(10, 1000)\nFOR r = 1 TO 1000\n FOR i = 2 TO 1000\n  a(i) = a(i - 1) + 1\n"
     "  m(5, i) = m(5, i) + a(i)\n NEXT\nNEXT\nPRINT m(5, 1000)",
     "dim a(1000), m(10, 1000)\nfor r = 1 to 1000\n for i = 2 to 1000\n  a(i) = a(i - 1) + 1\n"
     "  m(5, i) = m(5, i) + a(i)\n next\nnext\nprint m(5, 1000)",
     // Lists one longer than the arrays, so that the subscripts are the same.
     "a = [0.0] * 1001\nm = [[0.0] * 1001 for _ in range(11)]\nfor r in range(1, 1001):\n"
     "    for i in range(2, 1001):\n        a[i] = a[i - 1] + 1\n        m[5][i] = m[5][i] + a[i]\n"
     "print(m[5][1000])"},
    {"string building",
     "FOR r = 1 TO 2000\n s$ = \"\"\n FOR i = 1 TO 200\n  s$ = s$ + Chr(65 + i MOD 26) + Mid(\"abcdef\", 2, "
     "2)\n"
     " NEXT\n n = n + Len(s$)\nNEXT\nPRINT n",
     "for r = 1 to 2000\n s$ = \"\"\n for i = 1 to 200\n  s$ = s$ + chr$(65 + mod(i, 26)) + mid$(\"abcdef\", "
     "2, 2)\n"
     " next\n n = n + len(s$)\nnext\nprint n",
     "n = 0\nfor r in range(1, 2001):\n    s = \"\"\n    for i in range(1, 201):\n"
     "        s = s + chr(65 + i % 26) + \"abcdef\"[1:3]\n    n = n + len(s)\nprint(n)",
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
double SecondsOfReference(const Reference& reference, const std::string& text, double expected) {
    const double before = ChildSeconds();
    FILE* output = popen((std::string(reference.command) + " <<'END'\n" + text + "\nEND").c_str(), "r");
    double printed = 0;
    const bool agrees = output && std::fscanf(output, "%lf", &printed) == 1 && printed == expected;
    if (!output || pclose(output) != 0 || !agrees)
        throw std::runtime_error(std::string(reference.name) + " has another result");
    return ChildSeconds() - before;
}

// What a reference takes to start, print and end, which is not part of the work.
double StartUpOf(const Reference& reference) {
    double startUp = HUGE_VAL;
    for (int run = 0; run < kRounds; ++run)
        startUp = std::min(startUp, SecondsOfReference(reference, reference.printsOne, 1));
    return startUp;
}

// All are timed in turns, so that whatever else the machine does weighs on each alike. The best time of
// each counts. Gives our time over each reference's, in the order of kReferences.
std::array<double, kReferenceCount> Ratios(const Program& program, double result,
                                           std::span<const double> startUps) {
    double ours = HUGE_VAL;
    std::array<double, kReferenceCount> theirs;
    theirs.fill(HUGE_VAL);
    for (int round = 0; round < kRounds; ++round) {
        const double before = OwnSeconds();
        RunOurs(program.ours);
        ours = std::min(ours, OwnSeconds() - before);
        for (size_t which = 0; which < theirs.size(); ++which) {
            const Reference& reference = kReferences[which];
            const double seconds = SecondsOfReference(reference, program.*reference.text, result);
            theirs[which] = std::min(theirs[which], seconds - startUps[which]);
        }
    }
    for (double& seconds : theirs) seconds = ours / seconds;
    return theirs;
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
    std::array<double, kReferenceCount> startUps;
    for (size_t which = 0; which < startUps.size(); ++which) startUps[which] = StartUpOf(kReferences[which]);
    for (const Program& program : kPrograms) {
        const double result = RunOurs(program.ours);
        const size_t allocated = allocations;
        const std::string what = program.what;
        const auto ratios = Ratios(program, result, startUps);
        for (size_t which = 0; which < ratios.size(); ++which) {
            const Reference& reference = kReferences[which];
            ReportFigure(what + " / " + reference.name, ratios[which], reference.target);
        }
        // The stacks and argument lists are allocated once, at their first use.
        if (program.numbersOnly) ReportFigure(what + ", allocations in the whole run", allocated, 20, "");
    }
} catch (const std::exception& error) {
    return ReportFailure(error);
}
