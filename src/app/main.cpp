// stagerun [TITLE]: plays an interactive multimedia title.
#include <cstdlib>
#include <string>

#include "app/application.h"
#include "platform/ui/screen.h"

int main(int argc, char** argv) {
    const auto desktop = platform::Desktop::Connect();
    if (!desktop) return EXIT_FAILURE;

    // The whole command line is the path, so one with blanks needs no quotes.
    std::string commandLine;
    for (int index = 1; index < argc; ++index) commandLine.append(index > 1 ? " " : "").append(argv[index]);

    VelmoraApp theApp;
    const VelmoraApp::Start start = theApp.InitInstance(commandLine);
    if (start == VelmoraApp::Start::Playing) theApp.Run();
    return start == VelmoraApp::Start::Failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
