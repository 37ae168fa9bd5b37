/*
 * Checks the English and the Chinese resource library by the ids that are loaded from them, and
 * the choice between them by locale. UseResourceLibrary must come first, since the Load functions
 * then answer from the library it selected. The last test builds a small library of its own,
 * writes it out and reads it back at each possible length.
 */
#include "platform/resources/resource_library.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/files/path.h"
#include "platform/text/gbk.h"
#include "support/files.h"

namespace platform {
namespace {

int BlackPixels(const Bitmap& bitmap) {
    int count = 0;
    for (int i = 0; i < bitmap.Width() * bitmap.Height(); ++i) {
        // One index walks the bitmap row by row: with a width of 3, pixel 5 is column 2 of row 1.
        count += bitmap.Pixel({i % bitmap.Width(), i / bitmap.Width()}) == kBlack;
    }
    return count;
}

TEST(Resources, BothLibrariesHoldWhatThePlayerLoads) {
    for (const auto& [file, ok] : {std::pair("run_eng.dll", "OK"), {"run_chn.dll", "确定"}}) {
        ASSERT_TRUE(UseResourceLibrary(file));
        Dialog input = LoadDialog(600).value();
        // Resource texts are held in GBK, so they are converted before they meet the UTF-8
        // literals here.
        EXPECT_EQ(GbkToUtf8(input.Control(1)->text), ok);
        EXPECT_EQ(input.Control(219)->kind, DialogControl::Kind::MaskedEdit);
        EXPECT_EQ(LoadBitmap(12)->Extent(), (Size{90, 36}));
        EXPECT_EQ(LoadBitmap(14)->Extent(), (Size{64, 32}));
        EXPECT_EQ(LoadBitmap(450)->Extent(), (Size{31, 32}));
        // The seven pictures grow by eight black pixels a step, from 8 to 56, so one that is
        // missing its place in the sequence is noticed.
        for (int step = 0; step < 7; ++step) EXPECT_EQ(BlackPixels(*LoadBitmap(5000 + step)), 8 * (step + 1));
        // The hot spot must lie on the cursor's shape, which is black in its mask.
        EXPECT_EQ(LoadCursor(1006)->mask.Pixel(LoadCursor(1006)->hotSpot), kBlack);
        EXPECT_EQ(LoadString(-1), "");
    }
}

// Every id that the player loads, whichever language it speaks; the class and property names go by their
// tables. A script status's text has the status's number, and a few numbers of that range are no status.
TEST(Resources, BothLibrariesHoldEveryIdThatThePlayerNames) {
    // Both ends are included, so a single id is written twice.
    struct Range {
        int32_t first, last;
    };
    const Range strings[] = {{142, 142},   {9025, 9025}, {9072, 9076}, {8576, 8576},   {16129, 16132},
                             {4104, 4104}, {5408, 5408}, {4147, 4147}, {1300, 1301},   {5120, 5121},
                             {5392, 5400}, {2061, 2061}, {8288, 8288}, {62027, 62027}, {4095, 4095},
                             {4105, 4110}, {4176, 4176}, {8752, 8752}, {8883, 8883},   {61697, 61697}};
    const Range statuses[] = {{0x4002, 0x4061}, {0x4500, 0x4502}};
    // All eleven lie in the first range of 96 numbers, which leaves 85 that must have a text.
    const std::set<int32_t> notStatuses = {0x400b, 0x4015, 0x4022, 0x403b, 0x4040, 0x4052,
                                           0x4055, 0x405c, 0x405d, 0x405e, 0x405f};
    const int32_t stringLists[] = {8192, 8224, 8272, 8352, 8368};
    const Range bitmaps[] = {{10, 14}, {450, 450}, {5000, 5006}};
    const Range cursors[] = {{1000, 1009}};
    for (const char* file : {"run_eng.dll", "run_chn.dll"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(UseResourceLibrary(file));
        for (const auto [first, last] : strings) {
            for (int32_t id = first; id <= last; ++id) EXPECT_NE(LoadString(id), "") << "string " << id;
        }
        for (const auto [first, last] : statuses) {
            for (int32_t id = first; id <= last; ++id) {
                if (notStatuses.contains(id)) continue;
                EXPECT_NE(LoadString(id), "") << "status " << id;
            }
        }
        for (const int32_t id : stringLists) {
            // The string at a list's own id holds the number of its entries, which follow at the
            // next ids: "12" at 8192 would mean 8193 to 8204. Text that does not start with a
            // number gives 0 and fails, and the limit of five characters catches a sentence that
            // merely begins with one.
            const int count = std::atoi(LoadString(id).c_str());
            EXPECT_GT(count, 0) << "list " << id;
            EXPECT_LE(LoadString(id).size(), 5u) << "list " << id;
            for (int entry = 1; entry <= count; ++entry) EXPECT_NE(LoadString(id + entry), "") << id + entry;
        }
        for (const auto [first, last] : bitmaps) {
            for (int32_t id = first; id <= last; ++id) EXPECT_TRUE(LoadBitmap(id)) << "bitmap " << id;
        }
        for (const auto [first, last] : cursors) {
            for (int32_t id = first; id <= last; ++id) EXPECT_NE(LoadCursor(id), nullptr) << "cursor " << id;
        }
        for (const int32_t id : {100, 600}) EXPECT_TRUE(LoadDialog(id)) << "dialog " << id;
    }
}

// The first of LC_ALL, LC_MESSAGES and LANG that is set decides, as for any program's messages.
TEST(Resources, ChineseLibraryIsForAChineseLocale) {
    // An empty variable counts as not set, so the second case is decided by LC_MESSAGES and the
    // first falls through to LANG. In the fourth, LC_ALL is "C" and settles it although LANG is
    // Chinese. With none set the answer is no.
    const struct {
        const char *all, *messages, *lang;
        bool chinese;
    } cases[] = {
        {"", "", "zh_CN.UTF-8", true}, {"", "en_GB.UTF-8", "zh_CN.UTF-8", false},
        {"zh_TW", "en_GB", "", true},  {"C", "", "zh_CN", false},
        {"", "", "", false},
    };
    const char* const names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::string> before;
    // The values are copied into strings, because the setenv calls below may invalidate what
    // getenv pointed to.
    for (const char* name : names) before.emplace_back(getenv(name) ? getenv(name) : "");
    for (const auto& c : cases) {
        setenv(names[0], c.all, 1);
        setenv(names[1], c.messages, 1);
        setenv(names[2], c.lang, 1);
        EXPECT_EQ(UserLanguageIsChinese(), c.chinese) << c.all << "," << c.messages << "," << c.lang;
    }
    // A variable that was not set comes back empty, which the cases above show to mean the same
    // here.
    for (size_t i = 0; i < std::size(names); ++i) setenv(names[i], before[i].c_str(), 1);
}

TEST(Resources, LibraryCutAnywhereIsRefused) {
    // One entry of each of three kinds, so that cuts fall inside a string, a bitmap and a dialog
    // as well as between them.
    ResourceLibrary library;
    library.strings[7] = "seven";
    library.bitmaps[1] = Bitmap::CreateMask({3, 2}).value();
    library.dialogs[2] = {"caption", {9, 9}, {{.text = "label"}}};
    const std::vector<uint8_t> bytes = library.Encode();

    const TempFolder folder;
    // The lengths run from an empty file to the full size inclusive. Just the last may load, so a
    // file that lacks even its final byte must be refused.
    for (size_t length = 0; length <= bytes.size(); ++length) {
        WriteHostFile(folder / "ui.dll", ByteSpan(bytes).first(length));
        EXPECT_EQ(ResourceLibrary::Load(SystemPath((folder / "ui.dll").native())).has_value(),
                  length == bytes.size());
    }
}

}  // namespace
}  // namespace platform
