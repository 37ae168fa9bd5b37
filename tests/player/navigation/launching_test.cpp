#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "player/rig/play_test.h"

namespace {

// Every program here writes down its name and its arguments, a line for each.
class Launching : public PlayTest {
protected:
    Launching() {
        WriteProgram("bin/xdg-open");
        setenv("PATH", (folder / "bin").c_str(), 1);
    }

    void WriteProgram(std::string_view name) {
        WriteHostFile(folder / name,
                      "#!/bin/sh\nprintf '%s\\n' \"${0##*/}\" \"$@\" > '" + log.string() + "'\n");
        std::filesystem::permissions(folder / name, std::filesystem::perms::owner_all);
    }

    std::string Launched(std::string_view commandLine) {
        Window().ExecuteProgram(commandLine, true);
        return TakeLog();
    }

    std::string TakeLog() {
        if (!std::filesystem::exists(log)) return "nothing";
        const std::vector<uint8_t> bytes = ReadHostFile(log);
        std::filesystem::remove(log);
        return {bytes.begin(), bytes.end()};
    }

    const std::filesystem::path log = folder / "log";
};

TEST_F(Launching, FindsProgramsAndDocumentsBesideTheTitleAndUsesNoShell) {
    WriteProgram("my tools/show it");
    WriteHostFile(folder / "-read 'me'.txt", "text");
    WriteProgram("bin/test");
    WriteHostFile(folder / "test results.txt", "text");
    title.Page("A");
    Start();
    EXPECT_EQ(Launched("test results.txt"), "xdg-open\n" + (folder / "test results.txt").string() + "\n");
    EXPECT_EQ(Launched("test other.txt"), "test\nother.txt\n");
    EXPECT_EQ(Launched(R"(  "My Tools\show it" "a b" ; $HOME)"), "show it\na b\n;\n$HOME\n");
    EXPECT_EQ(Launched(R"(my tools\show it now)"), "show it\nnow\n");
    EXPECT_EQ(Launched("-read 'me'.txt"), "xdg-open\n" + (folder / "-read 'me'.txt").string() + "\n");
    EXPECT_EQ(Launched("no such thing"), "nothing");
    // Cut to 255 bytes, a double-byte character goes whole.
    const std::string longName(252, 'a');
    WriteHostFile(folder / "d" / longName, "text");
    EXPECT_EQ(Launched("d\\" + longName + "\xB0\xA1"),
              "xdg-open\n" + (folder / "d" / longName).string() + "\n");
    EXPECT_EQ(Launched("  "), "nothing");
}

TEST_F(Launching, WebAddressIsOneArgument) {
    title.Page("A").OnKey('W', Link(LinkType::OpenAddress, "http://example.com/a b\"&c"));
    Start();
    Key('W');
    wait(nullptr);
    EXPECT_EQ(TakeLog(), "xdg-open\nhttp://example.com/a b\"&c\n");
}

// The processes that this one has started and not yet reaped, which ones have ended says their state Z.
std::vector<std::string> StatesOfChildren() {
    std::ifstream children("/proc/self/task/" + std::to_string(gettid()) + "/children");
    std::vector<std::string> states;
    for (pid_t child = 0; children >> child;) {
        std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
        std::string skip, state;
        stat >> skip >> skip >> state;
        states.push_back(state);
    }
    return states;
}

TEST_F(Launching, ProgramsThatAreNotAwaitedAreReapedWhenTheyEnd) {
    title.Page("A").OnKey('L', Program(R"(ExecuteProgram("test now", 0))"));
    WriteProgram("bin/test");
    Start();
    Key('L');
    // The program takes real time, however far the clock is moved on. It may already have been reaped
    // when it was started, if it ended that quickly.
    const auto running = [] {
        return std::ranges::any_of(StatesOfChildren(), [](auto& s) { return s != "Z"; });
    };
    for (int tries = 0; tries < 1000 && running(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(running());
    Wait(1000);
    EXPECT_TRUE(StatesOfChildren().empty());
    EXPECT_EQ(TakeLog(), "test\nnow\n");
}

}  // namespace
