/*
 * Runs short scripts against real files in a scratch folder and checks both what the script prints
 * and the bytes on disk. A failed script ends its output with the error number and line, as in
 * [4501@3]. Most tests go through With, which opens the file, runs the text and closes everything
 * again. The others call Run directly, to leave files open between scripts or to work on folders
 * and dialogs.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/base/bytes.h"
#include "platform/files/path.h"
#include "platform/text/gbk.h"
#include "platform/ui/headless/headless_display.h"
#include "script_rig.h"
#include "support/files.h"

namespace {

using namespace std::string_literals;

// Scripts run in a scratch folder, and most use the file "data".
class Files : public testing::Test, protected ScriptRig {
protected:
    using ScriptRig::Run;

    // The scratch folder is a member and so exists before this body runs. The current folder
    // belongs to the whole process, so each test sets it anew.
    Files() { platform::SetCurrentFolder(platform::SystemPath(folder.Path().string())); }

    void Given(std::string_view bytes) { WriteHostFile(folder / "data", bytes); }
    std::string Data() { return std::string(platform::AsText(ReadHostFile(folder / "data"))); }

    // Runs the text with the file open as f. The text begins at line 2.
    std::string With(std::string_view how, std::string_view text) {
        std::string outcome = Run("f = FileOpen(\"data\", " + std::string(how) + ")\n" + std::string(text));
        // Closes the file even when the script stopped with an error, so the next With can open it
        // afresh. The outcome was saved before this second run.
        Run("FileReset()");
        return outcome;
    }

    TempFolder folder;
};

TEST_F(Files, PrintingOverwritesOrAppendsButNeverCuts) {
    EXPECT_EQ(With("OM_OUTPUT, 0, 0", "PRINT FilePrint(f, 12, PRN_TABPOS); FilePrint(f, 0.5, PRN_NEWLINE)"),
              "11");
    EXPECT_EQ(Data(), "12\t0.5\r\n");
    With("OM_APPEND, 0, 0", "FilePrint(f, Repeat(2000, \"x\"), PRN_CLOSETO)");
    // Opening for output does not empty the file: "ab" replaces the "12" at the start and the 2000
    // x after it stay.
    With("OM_OUTPUT, 0, 0", "FilePrint(f, \"ab\", PRN_CLOSETO)");
    EXPECT_EQ(Data(), "ab\t0.5\r\n" + std::string(2000, 'x'));
}

TEST_F(Files, WhatIsPrintedIsReadBack) {
    With("OM_OUTPUT, 0, 0", R"(q$ = Chr(34)
        FilePrint(f, 12, PRN_CLOSETO)
        FilePrint(f, ",", PRN_CLOSETO)
        FilePrint(f, q + "a, b" + q, PRN_NEWLINE)
        FilePrint(f, -2.5, PRN_TABPOS))");
    With("OM_APPEND, 0, 0", R"(DIM k AS STRING * 3
        k = "key"
        FilePrint(f, k, PRN_NEWLINE))");
    EXPECT_EQ(With("OM_INPUT, 0, 0", R"(FileLineInput(f, a$)
        FileLineInput(f, b$)
        PRINT a; "|"; b; "|"; FileLineInput(f, c$))"),
              "12,\"a, b\"|-2.5\tkey|0");
    // A TAB separates no fields.
    EXPECT_EQ(With("OM_INPUT, 0, 0", R"(FileInput(f, i%)
        FileInput(f, s$)
        FileInput(f, x)
        FileInput(f, k$)
        PRINT i * 2; "|"; s; "|"; x * 2; "|"; k; "|"; FileInput(f, k$))"),
              "24|a, b|-5|\tkey|0");
}

TEST_F(Files, InputReadsFields) {
    // The table of cases in one file: 1e12 is held at the largest integer, "word" is cut to the
    // two characters of its variable, and a quote that never closes is dropped, so its text splits
    // at the space.
    Given("12, cat\r\n\"a, b\" 1e12   2.5\nword\r\n\"open end\r\n");
    EXPECT_EQ(With("OM_INPUT, 0, 0", R"(DIM two AS STRING * 2
        FileInput(f, i%)
        FileInput(f, s$)
        FileInput(f, q$)
        FileInput(f, big%)
        FileInput(f, x)
        FileInput(f, two)
        PRINT i, s, q, big, x, two
        DO WHILE FileInput(f, s)
          PRINT s; "|";
        LOOP)"),
              "12\tcat\ta, b\t2147483647\t2.5\two\nopen|end|");
}

TEST_F(Files, InputTakesOneSeparatorAndStopsWhereItCannotGoOn) {
    const std::string numbers = "DO WHILE FileInput(f, x)\nPRINT x; \"|\";\nLOOP\n";
    const std::string texts = "DO WHILE FileInput(f, s$)\nPRINT s; \"|\";\nLOOP\n";
    // A field ends with one separator. In "2 ,3" the space ends the 2, and the comma then ends an
    // empty field that reads as 0. The number loop stops at "word" without using it up, so the
    // text loop begins there. The byte 0x1A at the end gives no field.
    Given("1,,2 ,3 word \"a\",b\r\n\x1a");
    EXPECT_EQ(With("OM_INPUT, 0, 0", numbers + texts), "1|0|2|0|3|word|a||b|");
    // The long run of blanks gives a single empty field, and the empty line at the end gives none.
    Given(std::string(5000, ' ') + "a\r\n\r\n");
    EXPECT_EQ(With("OM_INPUT, 0, 0", texts), "|a|");
}

TEST_F(Files, LineInputTakesAnyLineEnd) {
    // A read takes at most 4095 characters, so the last line comes in two parts, 4095 and 5. The
    // line of exactly 4095 is followed by no empty rest. The first read, into a number, gives 0
    // and uses nothing up.
    Given("a b\n\nc\r\nd\r" + std::string(4095, 'e') + "\r\n" + std::string(4100, 'f'));
    EXPECT_EQ(With("OM_INPUT, 0, 0",
                   "PRINT FileLineInput(f, x)\nDO WHILE FileLineInput(f, s$)\nPRINT Len(s),\nLOOP"),
              "0\n3\t0\t1\t1\t4095\t4095\t5\t");
}

TEST_F(Files, BinaryValuesRoundTrip) {
    // Writer and reader share this type, so both work with the same layout.
    const std::string declarations =
        "TYPE t\nb AS BYTE\nh(2) AS SHORT\ni%\nn AS SINGLE\nd#\ns$\nk AS STRING * 3\nEND TYPE\nDIM v AS t\n";
    // Fields are packed without gaps: 1 + 4 + 4 + 4 + 8 bytes, then a 4-byte length with "hi",
    // then 3 for the fixed string, 30 in all. The 257 keeps just its low byte, 1.
    EXPECT_EQ(
        With("OM_BINARY, OA_WRITE, 0",
             declarations +
                 "DATA 257, 2, 65535, 4, 1.5, 2, \"hi\", \"k\"\nREAD v\nPRINT FilePut(f, v), FileLoc(f)"),
        "1\t30");
    EXPECT_EQ(Data(),
              "\1"
              "\2\0\xff\xff"
              "\4\0\0\0"
              "\0\0\xc0\x3f"
              "\0\0\0\0\0\0\0\x40"
              "\2\0\0\0hi"
              "k\0\0"s);
    EXPECT_EQ(With("OM_BINARY, 1, 0",
                   declarations + "PRINT FileGet(f, v), v.b, v.h(2), v.i, v.n, v.d, v.s, v.k, FileGet(f, v)"),
              "1\t1\t65535\t4\t1.5\t2\thi\tk\t0");
}

TEST_F(Files, DataEndingWithinAValueLeaveWhatWasReadWhole) {
    // The first integer is whole and the second has two of its four bytes. The read gives 0 but
    // keeps the first, and the position goes back to 4, so a SHORT can still read the last two
    // bytes as 2.
    Given("\1\0\0\0\2\0"s);
    EXPECT_EQ(With("OM_BINARY, 1, 0", R"(TYPE t
        a AS INTEGER
        b AS INTEGER
        END TYPE
        DIM v AS t, h AS SHORT
        PRINT FileGet(f, v), v.a, FileLoc(f), FileGet(f, h), h)"),
              "0\t1\t4\t1\t2");
}

TEST_F(Files, RandomFilesGoByRecords) {
    // Records are 6 bytes and count from 1. The string needs 4 + 3 bytes and so fills records 2
    // and 3, padded with zeros. Seeking to record 4, just past the end, is allowed, but 0 and 5
    // are not.
    EXPECT_EQ(With("OM_RANDOM, 3, 6", R"(FilePut(f, 7)
        FilePut(f, "abc")
        PRINT FileLoc(f); FileSeek(f, 5); FileSeek(f, 0); FileSeek(f, 4); FileSeek(f, 1)
        FileGet(f, i%)
        FileGet(f, s$)
        PRINT i; s; FileLoc(f))"),
              "30011\n7abc3");
    EXPECT_EQ(Data(),
              "\7\0\0\0\0\0"
              "\3\0\0\0abc\0\0\0\0\0"s);
}

TEST_F(Files, AStringTooLongForTheFormatIsRefused) {
    // The longest string is 31999 characters. The refused one leaves the file at size 0.
    EXPECT_EQ(With("OM_BINARY, 3, 0",
                   "PRINT FilePut(f, Space(32000)); FileSize(\"data\"); FilePut(f, Space(31999))"),
              "001");
    // These bytes are the length 32000, one too many. The read still gives 1, but the variable
    // keeps its old text.
    Given("\0\x7d\0\0"s);
    EXPECT_EQ(With("OM_BINARY, 1, 0", "s$ = \"kept\"\nPRINT FileGet(f, s); s"), "1kept");
}

TEST_F(Files, AFullDiskGivesZero) {
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tight{100, before.rlim_max};
    // Writing past the limit raises this signal, which would end the test program. Ignored, it
    // leaves the write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::string put = With("OM_BINARY, 3, 0", "PRINT FilePut(f, Space(200)); FilePut(f, 1)");
    const std::string print = With("OM_APPEND, 0, 0", "PRINT FilePrint(f, Space(200), 0)\nFileClose(f)");
    // The limit holds for the whole process, so it is lifted before anything else writes.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(put, "01");
    // The print gives 0, and closing f afterwards fails with 4501, the code for a number that is
    // not open.
    EXPECT_EQ(print, "0[4501@3]");
    // The failed string leaves nothing behind. The four bytes are the integer put after it.
    EXPECT_EQ(Data().size(), 4u);
}

TEST_F(Files, MisuseEndsTheScript) {
    EXPECT_EQ(With("OM_INPUT, 0, 0", ""), "[4500@1]");
    EXPECT_EQ(With("OM_RANDOM, 3, 0", ""), "[4500@1]");
    Given("text");
    // With already holds file 1, so the loop opens numbers 2 to 20 and fails on the twenty-first.
    EXPECT_EQ(With("OM_INPUT, 0, 0",
                   "FOR i = 2 TO 21\nf = FileOpen(\"data\", OM_INPUT, 0, 0)\nIF f > 18 THEN PRINT f;\nNEXT"),
              "1920[4500@3]");
    EXPECT_EQ(With("OM_INPUT, 0, 0", "FileClose(21)"), "[4501@2]");
    EXPECT_EQ(With("OM_INPUT, 0, 0", "FilePrint(f, 1, 0)"), "[4502@2]");
    EXPECT_EQ(With("OM_OUTPUT, 0, 0", "FileSeek(f, 1)"), "[4502@2]");
    EXPECT_EQ(With("OM_BINARY, 1, 0", "FilePut(f, 1)"), "[4502@2]");
}

TEST_F(Files, BelongToTheWindowThatOpenedThem) {
    // Run is used here instead of With, so the file stays open for the steps that follow.
    EXPECT_EQ(Run("PRINT FileOpen(\"data\", OM_OUTPUT, 0, 0)"), "1");
    ScriptRig other;
    // The other window's reset does not touch file 1, and closing it from there is refused as if
    // it were not open.
    EXPECT_EQ(other.Run("FileReset()\nFileClose(1)"), "[4501@2]");
    other.window.reset();
    EXPECT_EQ(other.Run("FileOpen(\"more\", OM_OUTPUT, 0, 0)"), "[4500@1]");

    EXPECT_EQ(Run("PRINT FilePrint(1, 1, 0)"), "1");
    sysCloseFiles(window->identity, true);
    EXPECT_EQ(Run("FileClose(1)"), "[4501@1]");
}

TEST_F(Files, FoldersCanBeSearched) {
    // The scripts below ask for these in capitals and by pattern, and must get the names back as
    // written here.
    WriteHostFile(folder / "sub/a.txt", "abc");
    WriteHostFile(folder / "sub/b.dat", "");
    EXPECT_EQ(
        Run(R"(PRINT FileSize("sub\A.TXT"); FileSize("none"); FileAttr("none"), FileAttr("sub") AND FA_DIRECTORY
        PRINT ChDir("none"); ChDir("sub"), Right(GetDir(GD_CURDIR), 4)
        PRINT DirFirst("*.*"), DirNext(), DirNext(), DirFirst("*.dat"), DirNext(), DirFirst("*.x")
        ChDir("\")
        PRINT GetDir(GD_CURDIR), GetDir(5))"),
        "300\t16\n01\t\\SUB\n.\t..\ta.txt\tb.dat\t\t\nZ:\\\t");

    // The folder's name ends in a double-byte character whose second byte is a backslash.
    window->titlePath = "c:\\show\\\x81\x5c\\start.kxr";
    // The trailing 0x5C is half of a character and must not be dropped as a separator. The rest of
    // the path comes back in capitals.
    EXPECT_EQ(Run("PRINT GetDir(GD_TITLEDIR)"), "C:\\SHOW\\\x81\x5c");
}

TEST_F(Files, TheDialogGivesPathsJoinedByCr) {
    platform::HeadlessDisplay display;
    // With no handler set, the dialog gives an empty string.
    EXPECT_EQ(Run(R"(PRINT GetFileName(1, "", "", 0, ""))"), "");
    // The handler returns what it was given as two paths, so one result shows both the arguments
    // passed through and the CR between paths.
    display.onFileDialog = [](const platform::FileDialog& dialog) {
        EXPECT_EQ(dialog.kind, platform::FileDialog::Kind::OpenMany);
        return std::vector{dialog.fileName + '.' + dialog.defaultExtension, dialog.filter};
    };
    EXPECT_EQ(Run(R"(PRINT GetFileName(0, "txt", "notes", 1, "All|*.*||"))"), "notes.txt\rAll|*.*||");
}

}  // namespace
