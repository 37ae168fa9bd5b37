/*
 * Checks where words may be divided, with a dictionary and without one. txtSetHyphenLanguage
 * returns the routine for a language, and its result lists how many letters stand before each
 * break: 2 and 6 mean Hy-phen-ation.
 */
#include "typeset/hyphen/hyphenation.h"

#include <gtest/gtest.h>

#include "core/util/paths.h"
#include "platform/files/path.h"
#include "support/files.h"

namespace {

TEST(Hyphenation, EnglishFollowsItsPatterns) {
    for (const uint8_t language : {1, 2}) {
        const HyphenRoutine hyphenate = txtSetHyphenLanguage(language);
        EXPECT_EQ(hyphenate(u"Hyphenation"), (HyphenPoints{2, 6}));
        EXPECT_EQ(hyphenate(u"typesetting"), (HyphenPoints{4, 7}));
        EXPECT_EQ(hyphenate(u"through"), HyphenPoints{});
    }
}

TEST(Hyphenation, WithoutADictionaryOnlyVeryLongWordsBreak) {
    const TempFolder folder;
    // Read before the program folder is changed, because the path is looked up there.
    std::vector<uint8_t> damaged = ReadHostFile(platform::HostPath(utilProgramPath("english.hyp")).value());
    damaged.resize(damaged.size() / 2);
    WriteHostFile(folder / "french.hyp", damaged);
    utilSetProgramFolder(platform::SystemPath(folder.Path().string()));

    for (const uint8_t language : {0, 3, 4, 200}) {
        const HyphenRoutine hyphenate = txtSetHyphenLanguage(language);
        EXPECT_EQ(hyphenate(CodeString(24, u'a')), HyphenPoints{});
        EXPECT_EQ(hyphenate(CodeString(25, u'a')), (HyphenPoints{3, 6, 9, 12, 15, 18, 21}));
        // Points lie at eighths of the length, rounded down: 25 / 8 gives 3, 6, 9. Of 100 letters
        // only 60 count, so the step is 7.5.
        EXPECT_EQ(hyphenate(CodeString(100, u'a')), (HyphenPoints{7, 15, 22, 30, 37, 45, 52}));
    }
    // The folder is a global setting and has to be put back for later tests.
    utilSetProgramFolder(utilFolderOf(platform::ProgramFile()));
    EXPECT_EQ(txtSetHyphenLanguage(1)(u"Hyphenation"), (HyphenPoints{2, 6})) << "found again where it lies";
}

}  // namespace
