// Chinese typesetting: vertical text, readings, emphasis marks, and text that a script changes.
#include "sample_title/tour.h"

namespace sample_title {
namespace {

// Fills a chapter's page with four cards: vertical verse, verse with pinyin, prose with marks, and
// a line that a button changes. FillIn adds the cards, and ChineseChapter hands it over together
// with this script. The button calls NextSaying, which finds its text by the frame name "saying",
// so AddSaying must give the frame that same name. The number of the current saying lives in a
// public script variable, which the page resets at time 0.
constexpr std::string_view kScript = R"(
PUBLIC saying AS INTEGER
PUBLIC FUNCTION NextSaying()
  saying = (saying + 1) MOD 4
  ChangeText("saying", 1, 1, 4, Mid("温故知新学无止境水滴石穿海阔天空", 8 * saying + 1, 8), TRUE)
END FUNCTION
)";

void AddVertical(PageBuilder page) {
    const Rect room = Card(page, Cell(0, 0, 3, 4), {"Vertical text", "竖排"});
    Story story;
    story.Paragraph(CjkFont(kHei, "枫桥夜泊") + Sized(0.66, Colored(kMuted, "　唐·张继"), 0.5))
        .Size(24)
        .Ink(kCoral)
        .LineSpacing(1);
    for (const char* verse : {"月落乌啼霜满天，", "江枫渔火对愁眠。", "姑苏城外寒山寺，", "夜半钟声到客船。"})
        story.Paragraph(Spaced(0.15, verse)).Size(24).Ink(kNavy).LineSpacing(0.8).Align(LineAlignment::Left);
    // The margin keeps the text off the edges of the paper ground, which fills the whole room.
    SetMargins(*TextBlock(page, room, story).Fill(FillKind::Solid, kPaper).With(Vertical), 16);
}

void AddReadings(PageBuilder page) {
    const Rect room = Card(page, Cell(3, 0, 3, 4), {"Pinyin, added by the player", "自动注音"});
    Story story;
    for (const char* verse : {"床前明月光，", "疑是地上霜。", "举头望明月，", "低头思故乡。"}) {
        // Wider gaps between the characters, but not between the letters of their readings.
        story.Paragraph(Pinyin(verse))
            .Size(28)
            .Set(LongField::Spacing, Fraction(0.45))
            .Ink(kNavy)
            .Align(LineAlignment::Centred)
            .Set(LongField::PinyinRatio, Fraction(0.47))
            .LineSpacing(0.6);
    }
    TextBlock(page, room, story)->frameInfo.marginTop = 10;
}

void AddProse(PageBuilder page) {
    const Rect room = Card(page, Cell(0, 4, 4, 2), {"Punctuation and marks", "标点与着重号"});
    Story story;
    story
        .Paragraph("子曰：“" + Styled(StyleBit::DotBelow, "学而时习之") +
                   "，不亦说乎？有朋自远方来，不亦乐乎？人不知而不愠，不亦君子乎？”这是" +
                   Styled(StyleBit::WavyUnderline, "论语") + "的第1章，由" + Underlined("孔子") +
                   "（Confucius）的弟子记录，距今约2500年。")
        .Size(16)
        .Ink(kNavy)
        .FirstIndent(2);
    TextBlock(page, room, story);
}

void AddSaying(PageBuilder page) {
    const Rect room = Card(page, Cell(4, 4, 2, 2), {"By a script", "脚本改字"});
    Story story;
    story.Paragraph(Spaced(0.3, Pinyin("温故知新")))
        .Fonts(kHei, kSans)
        .Size(26)
        .Ink(kTeal)
        .Set(LongField::PinyinRatio, Fraction(0.47))
        .Align(LineAlignment::Centred);
    TextBlock(page, Top(room, 60), story, "saying");
    FlatButton(page, "another", Bottom(room, kControlHeight), {"Another", "换一个"}, Program("NextSaying()"));
    // Number 0 is the saying that the frame starts with, so the first press shows the next one:
    // saying becomes 1, Mid starts at 8 * 1 + 1 = 9 and gives 学无止境. A saying takes 8 units, two
    // for each of its four characters, and MOD 4 leads from the last back to the first.
    page.OnTime(0, 0, Program("saying = 0"));
}

void FillIn(PageBuilder page) {
    AddVertical(page);
    AddReadings(page);
    AddProse(page);
    AddSaying(page);
}

}  // namespace

Chapter ChineseChapter() {
    return {{"Chinese", "中文"}, {"Vertical text and pinyin", "竖排与拼音"}, FillIn, kScript};
}

}  // namespace sample_title
