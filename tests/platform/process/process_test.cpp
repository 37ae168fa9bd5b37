/*
 * Starts real programs and loads real libraries to check what reaches them. Launching puts a
 * script ahead of the system's opener, and the tests read its log to see the arguments as they
 * arrived. The module tests look libraries up by name, call into one, and then repeat the loading
 * while confined.
 */
#include "platform/process/process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "platform/files/path.h"
#include "platform/process/confinement.h"
#include "platform/process/module.h"
#include "platform/text/gbk.h"
#include "platform/time/clock.h"
#include "support/files.h"

namespace platform {
namespace {

// Puts a stand-in for the open command first in PATH; it notes each argument on a line.
class Launching : public testing::Test {
protected:
    Launching() {
        const char* path = getenv("PATH");
        path_ = path ? path : "";
        const std::string log = folder_ / "log";
        WriteHostFile(folder_ / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> " + log + "\n");
        std::filesystem::permissions(folder_ / "xdg-open", std::filesystem::perms::owner_all);
        // The old PATH stays behind the folder, since the script itself is run by the system's
        // shell and other programs must still be found.
        setenv("PATH", (folder_.Path().native() + ":" + path_).c_str(), 1);
    }
    ~Launching() override { setenv("PATH", path_.c_str(), 1); }

    std::string Log() const { return std::string(AsText(ReadHostFile(folder_ / "log"))); }

    TempFolder folder_;
    std::string path_;
};

TEST_F(Launching, ArgumentsArriveWholeAndNoShellReadsThem) {
    const std::string document = folder_ / "-a \"b\"; c.txt";
    WriteHostFile(document, "");
    // The text goes in as GBK and must arrive as UTF-8, and the path in capitals must arrive with
    // the case that the file has on disk.
    const std::string arguments[] = {"$HOME; x", Utf8ToGbk("世"), ToUpper(SystemPath(document))};
    // The log is read right after these calls, so both must wait for the script to finish.
    EXPECT_TRUE(StartProgram("xdg-open", arguments, WaitForEnd::Yes));
    EXPECT_TRUE(OpenDocument(SystemPath(document), WaitForEnd::Yes));
    EXPECT_EQ(Log(), "$HOME; x\n世\n" + document + "\n" + document + "\n");

    EXPECT_FALSE(StartProgram("no-such-program", {}, WaitForEnd::No));
    // The file exists but was not made executable, so it cannot be started.
    EXPECT_FALSE(StartProgram(SystemPath(document), {}, WaitForEnd::No));
    EXPECT_FALSE(OpenDocument("no-such.txt", WaitForEnd::No));
}

TEST_F(Launching, AddressIsNeverAnOptionAndTheChildIsReaped) {
    ASSERT_TRUE(OpenAddress("--help"));
    const auto hasChild = [] {
        siginfo_t info;
        // Succeeds while there is a child, running or ended, and fails once there is none. WNOWAIT
        // leaves an ended child in place, so the test does not reap it by looking.
        return waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0;
    };
    for (int tries = 0; tries < 1000 && hasChild(); ++tries) Sleep(20);
    EXPECT_FALSE(hasChild());
    EXPECT_EQ(Log(), "http://--help\n");
}

TEST(Modules, AreFoundByStemAndCalledWithTypedArguments) {
    EXPECT_TRUE(Module::Load("PLATFORM.DLL"));  // libplatform.so lies in the program folder
    EXPECT_FALSE(Module::Load("no_such.dll"));

    const auto maths = Module::Load("libm.so.6");
    ASSERT_TRUE(maths);
    EXPECT_EQ(maths->Find("no_such"), nullptr);
    // ldexpf(1.5, 3) is 1.5 * 2^3 = 12, which comes out only if the float and the integer each
    // arrive as their own type.
    const ForeignArgument arguments[] = {1.5F, int32_t{3}};
    EXPECT_EQ(CallForeign<float>(maths->Find("ldexpf"), arguments), 12.0F);
}

TEST(Modules, WhileConfinedOnlyTheProgramsOwnLoad) {
    SetConfined(true);
    EXPECT_FALSE(Module::Load("PLATFORM.DLL"));
    EXPECT_FALSE(Module::Load("libm.so.6"));
    EXPECT_TRUE(Module::LoadProgramLibrary("libplatform.so"));
    EXPECT_FALSE(Module::LoadProgramLibrary("libm.so.6"));  // not in the program folder
    // The checks above do not stop the test when they fail, so this line is still reached and
    // later tests in the process can load modules again.
    SetConfined(false);
}

}  // namespace
}  // namespace platform
