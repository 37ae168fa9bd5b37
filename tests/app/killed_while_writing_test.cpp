// The program is killed while a script writes: whatever FilePut and FilePrint had answered as written is
// in the files, however suddenly the process ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>

#include "player/rig/running_program.h"
#include "title_builder/title_builder.h"

using namespace title_builder;

namespace {

// Writes records 1, 2, 3 ... as whole numbers and as lines, and notes each number once both writes of it
// have answered 1.
constexpr std::string_view kWriter = R"(
DIM n AS INTEGER
f = FileOpen("FOLDER\records.dat", OM_BINARY, OA_WRITE, 0)
t = FileOpen("FOLDER\lines.txt", OM_APPEND, 0, 0)
g = FileOpen("FOLDER\answered.txt", OM_APPEND, 0, 0)
DO WHILE n < 100000000
    n = n + 1
    IF FilePut(f, n) = 0 THEN EXIT DO
    IF FilePrint(t, "line " + Trim(Str(n)), PRN_NEWLINE) = 0 THEN EXIT DO
    FilePrint(g, n, PRN_NEWLINE)
LOOP
)";

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Of the lines that were written whole. While the program runs, the end of a file that is being written
// may still read as zeros.
std::vector<std::string> WholeLines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        std::string line = text.substr(start, end - start);
        if (line.empty() || line.find('\0') != std::string::npos) break;
        lines.push_back(std::move(line));
    }
    return lines;
}

// The last number that the script noted, 0 before the first.
int32_t LastAnswered(const std::filesystem::path& folder) {
    const std::vector<std::string> noted = WholeLines(ReadText(folder / "answered.txt"));
    return noted.empty() ? 0 : std::stoi(noted.back());
}

TEST(KilledWhileWriting, WhatWasAnsweredAsWrittenIsThere) {
    // Soon after the start, and later, when the files have grown.
    for (const int32_t killAfter : {1, 2000, 50000}) {
        TempFolder folder;
        std::string dosFolder = "Z:" + folder.Path().string();
        std::replace(dosFolder.begin(), dosFolder.end(), '/', '\\');
        std::string script(kWriter);
        for (size_t at; (at = script.find("FOLDER")) != std::string::npos;) script.replace(at, 6, dosFolder);

        TitleBuilder title;
        title.Page("Writer").OnTime(1, 0, Program(script));
        title.WriteRuntimeFile((folder / "writer.kxr").string());

        VirtualScreen screen;
        RunningProgram program({StagerunPath(), "writer.kxr"}, folder.Path());
        ASSERT_TRUE(Eventually([&] { return LastAnswered(folder.Path()) >= killAfter; })) << killAfter;
        kill(program.Id(), SIGKILL);
        ASSERT_EQ(program.ExitCode(), std::nullopt);

        const int32_t answered = LastAnswered(folder.Path());
        const std::string records = ReadText(folder / "records.dat");
        ASSERT_GE(records.size(), answered * sizeof(int32_t)) << killAfter;
        for (int32_t number = 1; number <= answered; ++number) {
            int32_t stored = 0;
            std::memcpy(&stored, &records[(number - 1) * sizeof(int32_t)], sizeof(int32_t));
            ASSERT_EQ(stored, number);
        }
        const std::vector<std::string> lines = WholeLines(ReadText(folder / "lines.txt"));
        ASSERT_GE(lines.size(), static_cast<size_t>(answered)) << killAfter;
        for (int32_t number = 1; number <= answered; ++number)
            ASSERT_EQ(lines[number - 1], "line " + std::to_string(number));
    }
}

}  // namespace
