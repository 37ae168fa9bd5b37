// Starting the font registry, against listing the faces with fontconfig. Both keep what they have found,
// so each run is a process of its own.

#include <fontconfig/fontconfig.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/resources/resource_library.h"
#include "support/ratios.h"
#include "typeset/fonts/font_registry.h"

namespace {

constexpr int kRuns = 15;

double Seconds(const timeval& time) {
    return time.tv_sec + time.tv_usec / 1e6;
}

// Processor seconds, the best of the runs. `work` gives the number of faces.
double SecondsInNewProcess(size_t (*work)()) {
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < kRuns; ++run) {
        const pid_t child = fork();
        if (child == 0) _exit(work() == 0);
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) != child || status != 0) throw std::runtime_error("no faces");
        best = std::min(best, Seconds(usage.ru_utime) + Seconds(usage.ru_stime));
    }
    return best;
}

size_t StartRegistry() {
    fontInit();
    return fontFaces().size();
}

size_t ListWithFontconfig() {
    FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, nullptr);
    return FcFontList(nullptr, FcPatternCreate(), wanted)->nfont;
}

}  // namespace

int main() {
    platform::UseResourceLibrary("run_eng.dll");
    ReportFigure("starting the font registry / listing the faces with fontconfig",
                 SecondsInNewProcess(StartRegistry) / SecondsInNewProcess(ListWithFontconfig), 2);
}
