/*
 * Runs an Xvfb server as a child process and lets a test type into it and look at it. The
 * constructor waits for the server's display number and puts it into the environment, where later
 * child processes find it. One temporary folder holds the server's frame buffer and the window
 * manager's settings and cache.
 */
#include "support/virtual_screen.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

// Shapes the server's screen and also the decoding of its frame buffer, so the two agree.
constexpr Size kScreen{1024, 768};

}  // namespace

VirtualScreen::VirtualScreen() {
    // The server picks a free display, and writes its number to the pipe once it is ready.
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const std::string writeEnd = std::to_string(ends[1]);
    const std::string geometry = std::to_string(kScreen.width) + "x" + std::to_string(kScreen.height) + "x24";
    server_ = fork();
    if (server_ == 0) {
        // The server also ends when the test process dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", geometry.c_str(), "-fbdir",
               folder_.Path().c_str(), "-nolisten", "tcp", "-noreset", "-nocursor", nullptr);
        _exit(EXIT_FAILURE);
    }
    // While the parent held this end open, the read below would never see end of file if the
    // server failed to start.
    close(ends[1]);
    std::string display = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    if (display == ":") throw std::runtime_error("Xvfb did not start");

    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("XDG_RUNTIME_DIR", folder_.Path().c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

VirtualScreen::~VirtualScreen() {
    unsetenv("DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    kill(server_, SIGTERM);
    // Reaps the child, and makes sure the server has ended before folder_ is destroyed.
    waitpid(server_, nullptr, 0);
}

void VirtualScreen::StartWindowManager() const {
    // An empty folder of settings gives the stock keys, whatever the user's are.
    const std::string home = "'" + folder_.Path().string() + "'";
    const std::string command = "XDG_CONFIG_HOME=" + home + " XDG_CACHE_HOME=" + home +
                                " openbox --sm-disable --startup 'echo ready' 2>/dev/null &";
    FILE* output = popen(command.c_str(), "r");
    char line[256];
    bool ready = false;
    while (output && !ready && std::fgets(line, sizeof line, output)) ready = line == std::string("ready\n");
    // This waits for the shell alone, which is soon done because openbox runs in the background.
    if (output) pclose(output);
    if (!ready) throw std::runtime_error("openbox did not start");
}

void VirtualScreen::Do(const std::string& arguments) const {
    if (std::system(("xdotool " + arguments).c_str()) != 0) throw std::runtime_error("xdotool " + arguments);
}

// The server keeps its frame buffer in a file, whose last bytes are the pixels.
platform::Bitmap VirtualScreen::Screenshot() const {
    const std::vector<uint8_t> dump = ReadHostFile(folder_ / "Xvfb_screen0");
    const size_t stride = platform::ImageView::DibStride(kScreen.width, 32);
    // At 4 bytes a pixel a row is 4096 bytes, so the pixels are the last 4096 × 768 = 3145728
    // bytes.
    return platform::Bitmap::CopyOf({ByteSpan(dump).last(stride * kScreen.height), kScreen, 32, stride})
        .value();
}
