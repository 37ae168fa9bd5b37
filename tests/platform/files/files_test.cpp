/*
 * Runs the Windows-like file layer against real host folders. Tests write files under their host
 * names through a temporary folder, then reach them by system paths in GBK with backslashes, so
 * each lookup passes through the translation of drives, letter case and encoding. The current
 * folder, the file size limit and the confinement belong to the whole process, so a test that
 * changes one must put it back before it ends.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/files/directory.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/process/confinement.h"
#include "platform/text/gbk.h"
#include "support/files.h"

namespace platform {
namespace {

using testing::ElementsAre;

// Characters whose second GBK byte is a backslash, a small letter and the same letter in capitals.
const std::string kEndsInBackslash = "\x95\x5C";  // 昞
const std::string kEndsInSmallA = "\x81\x61";     // 乤
const std::string kEndsInCapitalA = "\x81\x41";   // 丄

class Files : public testing::Test {
protected:
    // The name is joined with a backslash and must already be in GBK.
    std::string Path(const std::string& name) const {
        return SystemPath(folder_.Path().native()) + "\\" + name;
    }

    // Gives the marker for whatever cannot be read as a file, a folder included.
    std::string Contents(const std::string& name) const {
        const auto bytes = ReadWholeFile(Path(name));
        return bytes ? std::string(AsText(*bytes)) : "(missing)";
    }

    std::vector<std::string> Search(const std::string& pattern) const {
        std::vector<std::string> names;
        for (const FileInfo& info : FindFiles(Path(pattern))) names.push_back(info.name);
        return names;
    }

    TempFolder folder_;
};

TEST(Gbk, ConvertsAndLeavesSecondBytesAlone) {
    // The emoji has no GBK form and 0xFF is not valid UTF-8; each becomes one question mark. In
    // the other direction so does a first byte without its second.
    EXPECT_EQ(Utf8ToGbk("a世界€😀\xFF"), "a\xCA\xC0\xBD\xE7\x80??");
    EXPECT_EQ(GbkToUtf8("a\xCA\xC0\xBD"), "a世?");
    // The middle character's second byte is a small letter and must survive, so the text is
    // stepped through by character, not by byte.
    EXPECT_EQ(ToUpper("a" + kEndsInSmallA + "a"), "A" + kEndsInSmallA + "A");
    EXPECT_FALSE(EqualsNoCase(kEndsInSmallA, kEndsInCapitalA));
    // The backslash byte at index 3 belongs to a character. The last real separator is at 1.
    EXPECT_EQ(FindLastOf("a\\" + kEndsInBackslash, "\\"), 1u);
    EXPECT_FALSE(DecodeUtf8("\xC0\xAF"));  // an overlong slash
}

TEST_F(Files, NamesMatchExactlyFirstAndThenInAnyCase) {
    WriteHostFile(folder_ / "Media/Logo.BMP", "mixed");
    WriteHostFile(folder_ / "Media/logo.bmp", "small");
    WriteHostFile(folder_ / "Media/Only.Wav", "only");
    // Both spellings of the file exist, so the exact one has to win, even though the folder
    // matches only without regard to case.
    EXPECT_EQ(Contents("MEDIA\\Logo.BMP"), "mixed");
    EXPECT_EQ(Contents("media/logo.bmp"), "small");
    // The folder nowhere does not exist; the .. after it removes it before the host is asked.
    EXPECT_EQ(Contents("mEdIa\\.\\nowhere\\..\\\\ONLY.WAV"), "only");
    EXPECT_EQ(Contents("media"), "(missing)");
}

TEST_F(Files, ChineseNamesAreFoundInUtf8AndInRawGbk) {
    WriteHostFile(folder_ / "图片/昞A.txt", "utf-8");
    // These host names are raw GBK bytes, not UTF-8, and must be found as well.
    WriteHostFile(folder_ / "\xCD\xBC/\x95\x5C.TXT", "raw");
    WriteHostFile(folder_ / "乤", "small");
    EXPECT_EQ(Contents(Utf8ToGbk("图片") + "\\" + kEndsInBackslash + "a.TXT"), "utf-8");
    EXPECT_EQ(Contents(Utf8ToGbk("图") + "\\" + kEndsInBackslash + ".txt"), "raw");
    EXPECT_EQ(Contents(kEndsInSmallA), "small");
    // The two characters differ only in a second byte that looks like a letter, so ignoring case
    // must not make them equal.
    EXPECT_EQ(Contents(kEndsInCapitalA), "(missing)");

    ASSERT_TRUE(WriteWholeFile(Path(Utf8ToGbk("图片\\新.txt")), AsBytes("new")));
    // A new file gets a UTF-8 name on the host.
    EXPECT_TRUE(std::filesystem::exists(folder_ / "图片/新.txt"));
}

TEST_F(Files, FolderThatGbkCannotSpellRoundTripsEvenInCapitals) {
    // One name has characters outside GBK, one a backslash of its own, and one ends in half a
    // character. Their system paths must lead back to the same host path even after a program has
    // put them in capitals.
    for (const char* name : {"한글 😀", "back\\slash", "cut\xCD"}) {
        const std::string host = folder_ / name / "a.txt";
        WriteHostFile(host, "x");
        EXPECT_EQ(HostPath(SystemPath(host)), host);
        EXPECT_EQ(HostPath(ToUpper(SystemPath(host))), host);
    }
}

TEST_F(Files, DrivesAndTheCurrentFolder) {
    const std::string before = CurrentFolder();
    ASSERT_TRUE(SetCurrentFolder(SystemFolder()));
    // More steps up than there are folders stop at the root of the drive.
    EXPECT_EQ(FullPath("..\\..\\..\\a.ini"), "C:\\a.ini");
    const char* dataHome = getenv("XDG_DATA_HOME");
    ASSERT_NE(dataHome, nullptr);
    // A path without a drive takes that of the current folder, which is C: here, and C: lies below
    // the data folder.
    EXPECT_EQ(HostPath("\\WINDOWS"), std::string(dataHome) + "/stagerun/drive_c/windows");
    EXPECT_EQ(HostPath("z:/"), "/");
    EXPECT_EQ(HostPath("D:\\cd"), std::nullopt);
    EXPECT_FALSE(SetCurrentFolder("C:\\nowhere"));
    // The failed change above must leave the current folder as it was.
    EXPECT_EQ(CurrentFolder(), SystemFolder());
    SetCurrentFolder(before);

    const PathParts parts = SplitPath("C:\\a.b\\name.tar.gz");
    // The extension starts at the last dot of the name; the dot in the folder does not count.
    EXPECT_THAT((std::array{parts.drive, parts.folder, parts.name, parts.extension}),
                ElementsAre("C:", "\\a.b\\", "name.tar", ".gz"));
}

TEST_F(Files, SearchWithWildcards) {
    for (const char* name : {"b.TXT", "A.txt", "plain", "世.txt", "sub/x"})
        WriteHostFile(folder_ / name, "12");
    // The pattern also finds names without a dot, and the order ignores case.
    EXPECT_THAT(Search("*.*"), ElementsAre(".", "..", "A.txt", "b.TXT", "plain", "sub", Utf8ToGbk("世.txt")));
    // The question mark stands for one character, here also one of two bytes.
    EXPECT_THAT(Search("?.txt"), ElementsAre("A.txt", "b.TXT", Utf8ToGbk("世.txt")));
    EXPECT_THAT(Search("*a*n"), ElementsAre("plain"));
    EXPECT_THAT(Search("B.txt"), ElementsAre("b.TXT"));
    EXPECT_THAT(Search("none\\*"), ElementsAre());

    const timespec written[] = {{}, {1'000'000'000, 250'000'000}};  // 9 September 2001, 01:46:40.25
    utimensat(AT_FDCWD, (folder_ / "plain").c_str(), written, 0);
    std::filesystem::permissions(folder_ / "plain", std::filesystem::perms::owner_read);
    EXPECT_EQ(GetFileInfo(Path("plain"))->attributes.Bits(), 0x21u);
    EXPECT_EQ(GetFileInfo(Path("plain"))->size, 2u);
    // The time is in milliseconds: 1,000,000,000 seconds and 250 milliseconds.
    EXPECT_EQ(GetFileInfo(Path("PLAIN"))->modified, 1'000'000'000'250);
    EXPECT_EQ(GetFileInfo(Path("sub"))->attributes.Bits(), 0x10u);
}

TEST_F(Files, MappedFileGrowsAndAFullDiskLeavesItIntact) {
    auto file = MappedFile::Open(Path("data"), OpenMode::OpenAlways);
    ASSERT_TRUE(file && file->Grow(2));
    std::ranges::copy(AsBytes("hi"), file->WritableBytes().begin());
    // The added byte is zero and the earlier ones stay.
    ASSERT_TRUE(file->Grow(3));
    EXPECT_EQ(Contents("data"), std::string("hi\0", 3));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A size limit of 100 bytes plays the full disk. Only the soft limit is lowered, so that it
    // can be raised again, which happens before the checks write any output.
    const rlimit tight{100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool grew = file->Grow(100000);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(grew);
    EXPECT_EQ(LastFileError(), FileError::DiskFull);
    EXPECT_EQ(AsText(file->Bytes()), std::string("hi\0", 3));
}

TEST_F(Files, LockedOrConfinedFileCannotBeWritten) {
    WriteHostFile(folder_ / "title", "kept");
    {
        // The lock lasts to the end of this block, so the last line of the test can open the file
        // for writing.
        const auto lock = File::Open(Path("title"), OpenMode::ReadDenyWrite);
        EXPECT_FALSE(File::Open(Path("title"), OpenMode::Create));
        EXPECT_EQ(LastFileError(), FileError::InUse);
    }
    SetConfined(true);
    EXPECT_FALSE(WriteWholeFile(Path("title"), {}));
    SetConfined(false);
    // Neither refused attempt may have emptied the file on its way to failing.
    EXPECT_EQ(Contents("title"), "kept");
    EXPECT_TRUE(File::Open(Path("title"), OpenMode::Update));
}

}  // namespace
}  // namespace platform
