#include <gtest/gtest.h>

#include "core/util/blocks.h"
#include "core/util/palette.h"
#include "core/util/paths.h"
#include "core/util/texts.h"
#include "platform/files/path.h"
#include "platform/resources/resource_library.h"
#include "platform/text/gbk.h"
#include "support/files.h"

namespace {

using platform::Utf8ToGbk;

TEST(Texts, AreLoadedAsListsAndFilledIn) {
    platform::SetResourceLibrary({.strings = {{10, "4"}, {11, "a"}, {12, "%s of %s"}, {14, "beyond a gap"}}});
    EXPECT_EQ(utilLoadStringList(10), (std::vector<std::string>{"a", "%s of %s"}));
    EXPECT_TRUE(utilLoadStringList(20).empty());
    EXPECT_EQ(utilFormatString(12, {"%s%n", "two", "three"}), "%s%n of two");
}

TEST(Texts, LoseBlanksOfBothWidths) {
    platform::SetResourceLibrary({.strings = {{4095, Utf8ToGbk("　")}}});
    // The bytes between 啊 and 、 spell a full-width blank.
    const std::string text = Utf8ToGbk("　 啊、 b 　");
    EXPECT_EQ(utilTrim(text, Trim::Leading), Utf8ToGbk("啊、 b 　"));
    EXPECT_EQ(utilTrim(text, Trim::Trailing), Utf8ToGbk("　 啊、 b"));
    EXPECT_EQ(utilTrim(text, Trim::Everywhere), Utf8ToGbk("啊、b"));

    std::string_view rest = text;
    while (utilTrimLeadingBlank(rest)) continue;
    EXPECT_EQ(rest, text.substr(3));
}

TEST(Paths, AreJoinedAndSplit) {
    EXPECT_EQ(utilJoinPath("C:\\a", "b"), "C:\\a\\b");
    EXPECT_EQ(utilJoinPath("C:\\a\\", "b"), "C:\\a\\b");
    EXPECT_EQ(utilJoinPath("", "b"), "\\b");
    EXPECT_EQ(utilJoinPath("\x95\\", "b"), "\x95\\\\b");  // one character, ending like a backslash
    EXPECT_EQ(utilChangeExt("C:\\a.b\\c.kxl", ".idx"), "C:\\a.b\\c.idx");
    EXPECT_EQ(utilChangeExt("C:\\a.b\\c", "idx"), "C:\\a.b\\c.idx");
    EXPECT_EQ(utilFolderOf("C:\\a\\c.kxl"), "C:\\a\\");
    EXPECT_EQ(utilFileExt("a.b.kxl"), ".kxl");
    EXPECT_EQ(utilFileExt("a.b\\c"), ".b\\c");
    EXPECT_EQ(utilFileExt(".kxl"), "");

    const std::string longFolder(1000, 'x');
    utilSetProgramFolder(longFolder);
    EXPECT_EQ(utilFontPath("a"), longFolder + "\\font\\a");
}

TEST(Files, AreFoundByWildcardAndReadInWholeBlocks) {
    const TempFolder temp;
    WriteHostFile(temp / "sub/six.bin", "123456");
    const std::string folder = platform::SystemPath(temp.Path().string());
    EXPECT_EQ(utilFileSize(folder + "\\sub\\*.*"), 6);
    EXPECT_FALSE(utilFileExists(folder + "\\sub"));

    platform::File file = platform::File::Open(folder + "\\sub\\six.bin").value();
    EXPECT_EQ(utilReadNewBlock(file, 2), (std::vector<uint8_t>{'1', '2'}));
    EXPECT_THROW(utilReadNewBlock(file, SIZE_MAX), ShortTransfer);
    uint8_t ten[10] = {};
    EXPECT_THROW(utilReadBlock(file, ten), ShortTransfer);
    EXPECT_THROW(utilWriteBlock(file, ten), ShortTransfer);
}

TEST(Palette, IsCubeGraysAndStandardColors) {
    const platform::Palette palette = utilMakePalette();
    ASSERT_EQ(palette.size(), 256u);
    const std::pair<int, uint32_t> entries[] = {{51, 0x336699},  {216, 0xC0C0C0}, {217, 0x808080}, {219, 0},
                                                {237, 0x800000}, {245, 0xA6CAF0}, {255, 0xFFFFFF}};
    for (const auto& [index, rgb] : entries) EXPECT_EQ(palette[index].Rgb(), rgb) << index;
    EXPECT_EQ(utilStdColors()[10].Rgb(), 0xFFFBF0u);
}

}  // namespace
