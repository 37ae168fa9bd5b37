/*
 * Edits and searches the text of frames from scripts. Stories with bold pieces inside words go
 * into a frame, Said runs the script, and the notes show the resulting paragraphs or places.
 * Paragraphs and characters both count from 1.
 */
#include "player/rig/play_test.h"
#include "rich_text/rich_text.h"

using namespace rich_text;

namespace {

using TextBuiltins = PlayTest;

TEST_F(TextBuiltins, ChangeTextReplacesInsertsAndDeletesCharacters) {
    Story story;
    // The bold b makes a change of characters 2 and 3 cross from one format into another.
    for (int count = 0; count < 5; ++count) story.Paragraph(count == 3 ? "plain" : "a" + Bold("b") + "cd");
    auto page = title.Page("A");
    AddTextFrame(page, "text", {0, 0, 300, 200}, story);
    page.Add<ShapeTxtFRAME>("empty", Rect{300, 0, 600, 200});
    // Place 9 in "abcd" means its end. Deleting 99 characters removes paragraph 4 whole, so the
    // next "abcd" becomes the fourth and the formula, which the text leaves out, turns it into
    // "ad". Paragraph 9 is added as the fifth, and the sixth reads as empty.
    EXPECT_EQ(Said(page, R"(DIM i AS INTEGER
                            ChangeText("text", 1, 2, 2, "XYZ", 0)
                            ChangeText("text", 2, 2, 2, "中", 0)
                            ChangeText("text", 3, 9, 0, "1" + Chr(13) + Chr(10) + "2" + Chr(9), 0)
                            ChangeText("text", 4, 1, 99, "", 0)
                            ChangeTextByFormu("text", 4, 2, 2, "x^2", 0)
                            ChangeText("text", 9, 1, 0, "last", 1)
                            FOR i = 1 TO 6
                                Say(GetParaText("text", i))
                            NEXT
                            ChangeText("empty", 3, 1, 0, "second", 1)
                            Say(GetParaText("empty", 2)))"),
              Gbk("aXYZd a中d abcd1 \r\n2  ad last  second"));
}

TEST_F(TextBuiltins, SearchGoesOnFromAPlaceAndAcrossFormats) {
    Story story;
    story.Paragraph("one t" + Bold("w") + "o two");
    story.Paragraph("and two");
    auto page = title.Page("A");
    AddTextFrame(page, "text", {0, 0, 300, 200}, story);
    // Notes are paragraph * 100 + place: 105 and 109 in "one two two", then 205. The failed search
    // sets both variables to 0.
    EXPECT_EQ(Said(page, R"(DIM p AS INTEGER, at AS INTEGER
                            p = 1
                            at = 1
                            DO WHILE SearchText("text", p, at, "two")
                                SayNumber(p * 100 + at)
                                at = at + 1
                            LOOP
                            SayNumber(p + at))"),
              "105 109 205 0");
}

}  // namespace
