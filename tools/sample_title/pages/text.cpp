// Western typesetting: columns, styles and effects, a numbered list, hot text and a scrolling frame.
#include "draw/picture/picture_file.h"
#include "sample_title/tour.h"

namespace sample_title {
namespace {

// Returns the builder of the paragraph it added, so a caller can go on with an indent or an
// alignment.
ParagraphBuilder Prose(Story& story, const Text& text) {
    return story.Paragraph(text).Size(14).Ink(kNavy).LineSpacing(0.25);
}

void AddColumns(PageBuilder page) {
    const Rect room =
        Card(page, Cell(0, 0, 6, 3), {"Columns, justified and hyphenated", "分栏、两端对齐与断词"});
    Story story;
    // The gutter of 20 is quoted in the text about gutters in AddHotText, so the two have to
    // change together.
    story.Columns(3, 20);
    Prose(story,
          Colored(kCoral, Bold("Good typography")) +
              " is invisible. The compositor distributes the remaining space so evenly that the reader "
              "never notices it, and divides an inconveniently long word rather than tolerate a "
              "conspicuous gap.");
    Prose(story,
          "Paragraphs continue automatically from one column into the following, and the columns are "
          "balanced afterwards. " +
              Italic("Emphasis") + ", " + Bold("weight") + " and " + Colored(kTeal, "colour") +
              " may change anywhere, even in the middle of a word.")
        .FirstIndent(1);
    // The picture is a part of the paragraph's text, not an object of the page, so it moves along
    // when the text before it grows or shrinks.
    Prose(story, Picture("small.bmp", static_cast<int32_t>(PictureType::Bmp), {64, 40},
                         ItemPlacement::Wrapped(kFractionOne), 4) +
                     "Illustrations float beside the sentences that mention them, while formulas such as " +
                     Formula("a^2+b^2=c^2") + " travel along with their neighbours like any ordinary word.")
        .FirstIndent(1);
    TextBlock(page, room, story);
}

void AddEffects(PageBuilder page) {
    const Rect room = Card(page, Cell(0, 3, 2, 3), {"Effects", "效果"});
    Story story;
    // Adds one paragraph in large type to the story. The styles nest from the inside out: strong,
    // then the colour, then the effect over both.
    const auto large = [&](StandardEffect effect, Color color, const Text& text) {
        Say(story, WithEffect(effect, Colored(color, Strong(text))), {.size = 28}).LineSpacing(0.25);
    };
    large(StandardEffect::Hollow, kTeal, "Hollow");
    large(StandardEffect::Shadow, kCoral, "Shadow");
    large(StandardEffect::Solid, kGold, "Relief");
    Say(story,
        Underlined("under") + "  " + Styled(StyleBit::WavyUnderline, "wavy") + "  " +
            Styled(StyleBit::StrikeThrough, "struck"),
        {.size = 15});
    Say(story, Slanted(15, "slanted") + "  " + Widened(1.5, "wide"), {.size = 15});
    Say(story, "H" + Subscript("2") + "O  1" + Superscript("st") + "  " + Spaced(0.25, "spaced"),
        {.size = 15});
    TextBlock(page, room, story);
}

void AddHotText(PageBuilder page) {
    // One entry of the list: the word is hot, the rest follows it as plain text, and the meaning
    // appears in the plate below on a click. Both loops run over the same table, which keeps the
    // numbering of words and meanings in step.
    struct Term {
        std::string_view word, rest, meaning;
    };
    constexpr Term kTerms[] = {
        {"Kerning", " draws pairs together.", "As in AV and To. 字偶距"},
        {"Leading", " keeps the lines apart.", "Once strips of lead. 行距"},
        {"Gutters", " lie between columns.", "These are 20 pixels. 栏间距"},
    };
    // The ringed numbers follow one another in Unicode, so adding the index gives the mark: index
    // 2 yields ③. The run ends at ⑳, which limits such a list to twenty entries.
    constexpr char16_t kRingedOne = u'①';
    const Rect room = Card(page, Cell(2, 3, 2, 3), {"Hot text", "热字"});
    Story story;
    for (int32_t id = 0; const Term& term : kTerms) {
        // Hot words are numbered from 1, so the first term, at index 0, gets 1.
        Say(story, Hot(id + 1, Colored(kCoral, Underlined(term.word))) + term.rest)
            .ListMark(kRingedOne + id)
            .Set(LongField::ListIndent, Fraction(1.6))
            .LineSpacing(0.3)
            .Space(0, 10);
        ++id;
    }
    // The list is built before the loop below, which attaches its actions to this frame.
    const TextFrame list = TextBlock(page, Top(room, 136), story, "terms");
    // The increment comes before the use, so the numbers are 1, 2 and 3, the same as those given
    // to Hot above. Counting from 0 here would tie each meaning to the wrong word.
    for (int32_t id = 0; const Term& term : kTerms)
        OnHotText(*list, ++id, Call("Write", {"meaning", term.meaning}));
    // The calls above refer to this plate by its name, so renaming it means changing them too. It
    // shares the card with the list, which has the top 136 pixels while the plate has the bottom
    // 34.
    Plate(page, "meaning", Bottom(room, 34), "Click a term. 单击词语。", kCaption, kPaper);
}

void AddScrolling(PageBuilder page) {
    const Rect room = Card(page, Cell(4, 3, 2, 3), {"Scrolling", "滚动"});
    Story story;
    Prose(
        story,
        "Alice was beginning to get very tired of sitting by her sister on the bank, and of having nothing "
        "to do: once or twice she had peeped into the book her sister was reading, but it had no pictures or "
        "conversations in it, “and what is the use of a book,” thought Alice, “without pictures or "
        "conversations?”")
        .Align(LineAlignment::Left);
    Prose(
        story,
        "So she was considering in her own mind whether the pleasure of making a daisy-chain would be worth "
        "the trouble of getting up and picking the daisies, when suddenly a White Rabbit with pink eyes ran "
        "close by her.")
        .Align(LineAlignment::Left)
        .FirstIndent(1);
    Prose(story, Italic("Lewis Carroll")).Align(LineAlignment::Right);
    // The margin is set after Scrolling has been applied, so this 6 is the value that stands.
    TextBlock(page, room, story, "alice").With(Scrolling)->frameInfo.marginRight = 6;
}

// The columns fill the upper three rows of the six-by-six grid. The other three cards share the
// lower rows, each two cells wide, starting at cells 0, 2 and 4.
void FillIn(PageBuilder page) {
    AddColumns(page);
    AddEffects(page);
    AddHotText(page);
    AddScrolling(page);
}

}  // namespace

Chapter TextChapter() {
    return {{"Text", "排版"}, {"Columns, effects, hot text", "分栏、效果与热字"}, FillIn};
}

}  // namespace sample_title
