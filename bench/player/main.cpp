// What playing costs: entering pages, and the real program's start, idleness and memory.
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <fstream>
#include <limits>
#include <thread>

#include "player/rig/play_rig.h"
#include "player/rig/running_program.h"
#include "support/ratios.h"

using namespace std::chrono_literals;
using namespace title_builder;
using Clock = std::chrono::steady_clock;

namespace {

// Measures how long entering a page takes as its objects grow in number, then starts the real
// program on a virtual screen to measure its start, its idle load and its peak memory. Page entry
// runs inside this process through a rig; the rest watches separate processes by screenshots,
// processor clocks and /proc. For the start, this executable is also its own yardstick: run again
// with this option, it shows an empty Qt window and measures nothing.
constexpr std::string_view kEmptyWindowOption = "--empty-window";
// In seconds. It is taken off our starting time before the comparison, since it is waiting and not
// work.
constexpr double kPauseAtStart = 0.5;
constexpr int kRounds = 3;

void AddObjects(PageBuilder page, int count) {
    for (int index = 0; index < count; ++index) {
        // Spreads the objects without chance, so every run has the same page: object 17 goes to
        // (29, 21). Left is at most 599 and top at most 439, which keeps a 40-pixel box inside 640
        // x 480.
        const Rect box = Rect::At({index * 37 % 600, index * 53 % 440}, {40, 40});
        const std::string name = std::to_string(index);
        if (index % 2) page.Rectangle(name, box).Brush(kRed).OnPress(Link(LinkType::NextPage));
        if (index % 2 == 0) page.Ellipse(name, box).Fill(FillKind::Linear, kRed, kBlue);
    }
}

double SecondsToEnter(int objects) {
    PlayRig rig;
    AddObjects(rig.title.Page("Page").OnKey('R', Link(LinkType::GotoPage, "Page")), objects);
    rig.Start();
    // The key links the page to itself, so this times entering it again; the first entry, in
    // Start, is left out.
    return SecondsOf([&] { rig.Key('R'); });
}

int ShowEmptyWindow(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setGeometry(0, 0, 640, 480);
    window.show();
    return application.exec();
}

// The best of several, until the middle of the window looks as it should.
double SecondsToShow(const VirtualScreen& screen, const std::vector<std::string>& words,
                     std::function<bool(Color)> isUp) {
    const auto pixel = [&] { return screen.Screenshot().Pixel({320, 240}); };
    std::chrono::duration<double> best = 1h;
    for (int run = 0; run < 5; ++run) {
        // Waits until the window of the run before has gone. Its pixel would otherwise pass for
        // the new one and end the timing at once.
        Eventually([&] { return pixel() == platform::kBlack; });
        const auto start = Clock::now();
        const RunningProgram program(words);
        Eventually([&] { return isUp(pixel()); });
        // The type is spelled out because the clock's difference is not in seconds as a double,
        // and std::min needs both sides alike.
        best = std::min<std::chrono::duration<double>>(best, Clock::now() - start);
    }
    return best.count();
}

double ProcessorSeconds(const RunningProgram& program) {
    clockid_t clock{};
    timespec time{};
    // This clock counts the time that all threads of the other process have run, not the time that
    // passes.
    if (clock_getcpuclockid(program.Id(), &clock) != 0 || clock_gettime(clock, &time) != 0) std::abort();
    return time.tv_sec + time.tv_nsec / 1e9;
}

double PeakMebibytes(const RunningProgram& program) {
    std::ifstream status("/proc/" + std::to_string(program.Id()) + "/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        // The kernel's peak of resident memory, in units of 1024 bytes: 153600 gives 150 MiB. The
        // process must still be running when this is read.
        if (word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
    }
    std::abort();
}

void MeasureStillPage(const VirtualScreen& screen, const std::string& self) {
    const TempFolder folder;
    const std::string path = folder / "still.kxr";
    TitleBuilder title;
    auto page = title.Page("Still");
    AddObjects(page, 200);
    // Covers the pixel at (320, 240) that SecondsToShow watches. The other objects are red and
    // blue, so green there means that the page has been drawn.
    page.Rectangle("mark", {300, 220, 340, 260}).Brush(kGreen);
    title.WriteRuntimeFile(path);

    const double ours =
        SecondsToShow(screen, {StagerunPath(), path}, [](Color color) { return color == kGreen; });
    const double empty = SecondsToShow(screen, {self, std::string(kEmptyWindowOption)},
                                       [](Color color) { return color != platform::kBlack; });
    // With 1.1 s for ours and 0.3 s for the empty window, this gives (1.1 - 0.5) / 0.3 = 2.
    ReportFigure("first page, less the pause / an empty Qt window", (ours - kPauseAtStart) / empty, 3);

    const RunningProgram program({StagerunPath(), path});
    // Lets the work of starting finish, so that it does not count as idle load. Over the 4 s that
    // follow, 0.08 s of processor time would be 2%.
    std::this_thread::sleep_for(2s);
    const double before = ProcessorSeconds(program);
    std::this_thread::sleep_for(4s);
    ReportFigure("a still page of 200 objects", 100 * (ProcessorSeconds(program) - before) / 4, 2,
                 "% of a core");
}

void MeasureSampleTitle(const VirtualScreen& screen) {
    const std::string path = std::filesystem::path(StagerunPath()).replace_filename("sample/sample.kxr");
    if (!std::filesystem::exists(path)) throw std::runtime_error(path + " has not been built");
    const RunningProgram program({StagerunPath(), path});
    std::this_thread::sleep_for(2s);
    screen.Do("mousemove 512 384");
    for (int page = 0; page < 15; ++page) screen.Do("key Right sleep 1.5");
    // One reading after the last page is enough, as the peak covers all the pages before it.
    ReportFigure("the sample title, paged through", PeakMebibytes(program), 150, "MiB");
}

}  // namespace

int main(int argc, char** argv) try {
    // Must come before any measuring, or the child started for the empty window would run the
    // whole benchmark itself.
    if (argc > 1 && argv[1] == kEmptyWindowOption) return ShowEmptyWindow(argc, argv);

    // By turns, since a machine that others share is slower for a while now and then.
    double ofLarge = std::numeric_limits<double>::infinity();
    double ofSmall = ofLarge;
    for (int round = 0; round < kRounds; ++round) {
        ofLarge = std::min(ofLarge, SecondsToEnter(2000));
        ofSmall = std::min(ofSmall, SecondsToEnter(200));
    }
    // Time in proportion to the objects would give 10, so 12 leaves a fifth to spare.
    ReportFigure("entering a page of 2,000 objects / one of 200", ofLarge / ofSmall, 12);
    const VirtualScreen screen;
    // The link gives the full path of this executable, however it was called.
    MeasureStillPage(screen, std::filesystem::read_symlink("/proc/self/exe"));
    MeasureSampleTitle(screen);
} catch (const std::exception& error) {
    return ReportFailure(error);
}
