/*
 * Checks the conversions between multi-byte text, UTF-16 and the kernel's own codes, along with
 * the string functions and ideograph tables that build on them. The loaded code page driver
 * outlives a test: the first two load gbk.drv, and later ones convert with it without loading it
 * again.
 */
#include "raster/codes/code_page.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include "core/util/paths.h"
#include "driver_writer/driver_writer.h"
#include "program_fonts.h"
#include "raster/codes/ideograph_forms.h"
#include "raster/codes/mb_string.h"
#include "support/files.h"

namespace {

using namespace std::string_literals;

constexpr size_t kNone = std::string_view::npos;

// 0 when iconv knows no such character.
char16_t ByIconv(iconv_t converter, std::string pair) {
    // The converter writes straight into this one code. A character that needs two units does not
    // fit, and an inexact conversion returns a count above 0, so both give 0 like an unknown pair.
    char16_t code = 0;
    char* in = pair.data();
    char* out = reinterpret_cast<char*>(&code);
    size_t inLeft = pair.size(), outLeft = sizeof code;
    return iconv(converter, &in, &inLeft, &out, &outLeft) == 0 ? code : 0;
}

TEST(CodePage, EveryGbkCharacterConvertsBothWaysAsIconvDoes) {
    ASSERT_TRUE(cpLoadDriver(utilProgramPath("gbk.drv")));
    const iconv_t converter = iconv_open("UTF-16LE", "GBK");
    int characters = 0;
    for (int value = 0x8140; value <= 0xFEFE; ++value) {
        const std::string pair{static_cast<char>(value >> 8), static_cast<char>(value)};
        const char16_t code = ByIconv(converter, pair);
        if (code == 0) continue;
        ++characters;
        ASSERT_EQ(txtMultiByteToCodes(pair), std::u16string(1, code)) << std::hex << value;
        ASSERT_EQ(txtCodesToMultiByte({&code, 1}), pair) << std::hex << value;
    }
    iconv_close(converter);
    // Keeps the loop from passing because iconv refused nearly every pair.
    EXPECT_GT(characters, 21000);
}

TEST(CodePage, EveryOtherCodeSurvivesAsAnEscape) {
    ASSERT_TRUE(cpLoadDriver(utilProgramPath("gbk.drv")));
    std::u16string codes;
    // Code 0 is left out because it would end the text.
    for (uint32_t code = 1; code <= 0xFFFF; ++code) codes += static_cast<char16_t>(code);
    EXPECT_TRUE(txtMultiByteToCodes(txtCodesToMultiByte(codes)) == codes);
}

TEST(CodePage, ReadsEscapesAndBrokenText) {
    // The first and fourth cases show how escapes count: 21 21 is code 0 and 22 21 is 0xDE, so a
    // step of the middle byte is worth 222 codes. A character cut off at the end gives a question
    // mark.
    const std::pair<std::string, std::u16string> cases[] = {
        {"a\x80\x21\x21z", u"a"},  // The code 0 ends the text.
        {"\x80\x21\x29z", u" z"},  // No tag gets in by an escape.
        {"\xFF\x21\x21", u"\u5000"}, {"\x80\x22\x21", u"\u00DE"}, {"\x80\xA5", u"¥"},
        {"a\tb\0c"s, u"a\tb"},       {"\xD6\xD0\xD6", u"中?"},    {"\x80\x21", u"?"},
    };
    for (const auto& [text, codes] : cases) EXPECT_EQ(txtMultiByteToCodes(text), codes) << text;
}

TEST(CodePage, CapacitiesCountTheTerminatorAndKeepCharactersWhole) {
    EXPECT_EQ(txtMultiByteToCodes("abcdef", 4), u"abc");
    // The letter, one whole character and the terminator take 4 bytes; the second character would
    // need 6.
    EXPECT_EQ(txtCodesToMultiByte(u"a中文", 5), "a\xD6\xD0");
    EXPECT_EQ(txtCodesToMultiByte(u"a", 0), "");
}

TEST(CodePage, ConvertsByTheDriversTablesAndRefusesBadDrivers) {
    const TempFolder folder;
    const auto load = [&](DriverKind kind, size_t tableEntries) {
        DriverWriter driver(kind);
        ByteWriter table;
        for (size_t entry = 0; entry < tableEntries; ++entry) table.U16(u'字');
        // The table goes in first because the interface record needs its address.
        const auto toCodes = driver.Append(table.View());
        driver.BeginInterfaceRecord();
        driver.WriteAddress(toCodes);
        driver.Image().Zeros(8 * sizeof(uint32_t));
        WriteHostFile(folder / "page.drv", driver.Finish());
        return cpLoadDriver((folder / "page.drv").string());
    };
    EXPECT_FALSE(cpLoadDriver((folder / "missing.drv").string()));
    EXPECT_FALSE(load(DriverKind::Hyphenation, 0x8000));
    EXPECT_FALSE(load(DriverKind::CodePage, 100));
    // A refused driver leaves the one loaded before in use.
    EXPECT_EQ(txtMultiByteToCodes("\xD6\xD0"), u"中");

    EXPECT_TRUE(load(DriverKind::CodePage, 0x8000));
    EXPECT_EQ(txtMultiByteToCodes("\xD6\xD0"), u"字");
    // Puts the real tables back for the tests that follow.
    cpLoadDriver(utilProgramPath("gbk.drv"));
}

TEST(MbString, LaterBytesOfACharacterAreNeitherLettersNorSeparators) {
    // 0x81 leads a character of two bytes, 0x80 and 0xFF lead one of three. Of the backslashes
    // only those at 1 and 12 stand alone, and 12 is 10 in the text without its first two bytes.
    // The z at 14 belongs to the 0x81 before it.
    const std::string text = "a\\\x81\\b\x80\\\\c\xFF\\\\\\\x81z";
    EXPECT_EQ(MbStrChr(text.substr(2), '\\'), 10);
    EXPECT_EQ(MbStrRChr(text.substr(0, 12), '\\'), 1);
    EXPECT_EQ(MbStrChr(text, 'z'), kNone);
    EXPECT_EQ(mbStrUpr("a\x81z\x80zzz"), "A\x81z\x80zzZ");
    EXPECT_EQ(mbStrLwr("A\x81Z"), "a\x81Z");
    EXPECT_EQ(cpSingleByteRun(text), 2);
    EXPECT_EQ(cpDoubleByteRun("\x81\\\x80!!x"), 5);
}

TEST(MbString, ComparesWithoutTheCaseOfSingleBytes) {
    EXPECT_EQ(MbStrICmp("Title\xD6\xD0", "tITLE\xD6\xD0"), 0);
    EXPECT_GT(MbStrICmp("\x81z", "\x81Z"), 0);
    // One function folds to upper case, where Z (0x5A) is below the underscore (0x5F); the next
    // folds to lower case, where z (0x7A) is above it.
    EXPECT_LT(MbStrICmp("z", "_"), 0);
    EXPECT_GT(MbStrCaseCmp("Z", "_"), 0);
    EXPECT_EQ(mbStrNICmp("COMMON", "comma", 4), 0);
    EXPECT_EQ(WStrCmp(u"ab", u"aD"), 'b' - 'D');
    EXPECT_EQ(WStrICmp(u"ab", u"AB中"), -u'中');
}

TEST(MbString, FoldsFullWidthForms) {
    EXPECT_EQ(MbFoldFullWidth(txtCodesToMultiByte(u" \u3000\tＡ１\u3000中")), "A1 \xD6\xD0");
}

TEST(KernelCode, ConvertsByTheTableOfRanges) {
    // In the ideographs a lead byte covers 223 codes from 0x21 on: 0x9FA5 is 20901 after 0x4E00,
    // which is 93 * 223 + 162, and so 0xFEC3.
    const std::pair<char16_t, uint32_t> cases[] = {
        {u'A', 0x41},     {0x0080, 0x8080}, {0x0250, 0x8250},   {0x0370, 0x8370},   {0x2000, 0x8821},
        {0x3000, 0x9021}, {0x4E00, 0xA121}, {0x9FA5, 0xFEC3},   {0xFF01, 0xA021},   {0xFFE5, 0x88D6},
        {0xFFFD, 0x88E0}, {0xFE30, 0x8BC4}, {0x20B5, 0xFF469B}, {0x9FA6, 0xFF80C7},
    };
    for (const auto& [code, value] : cases) {
        EXPECT_EQ(codeWideToMb(code).value, value);
        EXPECT_EQ(codeMbToWide({value}), code);
    }
    EXPECT_EQ(codeMbToWide({0x8000}), kIdeographicSpace);
    EXPECT_EQ(codeMbToWide({0x8021}), kIdeographicSpace);
}

TEST(KernelCode, TextsRoundTripWithinTheirCapacity) {
    constexpr std::u16string_view kText = u"aé中\u20B5한★，";
    EXPECT_EQ(codeMbStrToWide(codeWideStrToMb(kText)), kText);
    // The first three characters take 5 bytes and the next one 3, which leaves no room for the
    // terminator in 8.
    EXPECT_EQ(codeMbStrToWide(codeWideStrToMb(kText, 8)), u"aé中");
    EXPECT_EQ(codeMbStrToWide(codeWideStrToMb(kText), 3), u"aé");
    EXPECT_EQ(codeMbStrToWide({"a\xA1"}), u"a");
}

TEST(IdeographForms, FollowTheTableOfTheCodeStyle) {
    OpenProgramFonts();
    EXPECT_EQ(fontMapCjkCode(u'國', 0x10), u"国");
    EXPECT_EQ(fontMapCjkCode(u'国', 0x21), u"國");
    EXPECT_EQ(fontMapCjkCode(u'发', 0x20), u"發髮");
    EXPECT_EQ(fontMapCjkCode(u'门', 0x30), u"門");
    EXPECT_EQ(fontMapCjkCode(u'学', 0x40), u"學");
    EXPECT_EQ(fontMapCjkCode(u'国', 0x50), u"国");
    EXPECT_EQ(fontMapCjkCode(u'a', 0x20), u"a");
}

TEST(IdeographForms, StayAsTheyAreWhenARunLeavesItsFile) {
    const TempFolder folder;
    WriteHostFile(folder / "tradchi.trs", std::vector<uint8_t>(41804 + 2));
    fontSetFileNameHook([&](const std::string& name) { return (folder / name).string(); });
    EXPECT_EQ(fontMapCjkCode(u'國', 0x10), u"國");
    EXPECT_EQ(fontMapCjkCode(u'国', 0x20), u"国");
    // The hook refers to the local folder, so it must go before the folder does.
    fontSetFileNameHook({});
}

}  // namespace
