// The first page: a banner, and the contents.
#include "sample_title/tour.h"

namespace sample_title {
namespace {

void AddBanner(PageBuilder page) {
    page.Image("banner", {kBarWidth, 0, kWindow.width, 264}, "banner.png");
    Balloon(page, {}, Rect::At({708, 26}, {42, 56}));
    Label(page, {kContent.left, 28, 690, 76}, Strong("Welcome  " + Colored(kGold, Sized(0.86, "欢迎"))),
          {.size = 40, .ink = kWhite});
    Label(page, {kContent.left, 218, kContent.right, 258},
          "stagerun plays interactive multimedia titles. This tour is one of them.\n"
          "stagerun 播放交互式多媒体作品，本导览就是其中之一。",
          {.size = 14, .ink = kWhite});
}

// The number is an index into Chapters() and is also printed. It equals the digit key that opens
// the chapter.
void AddEntry(PageBuilder page, const Rect& box, int number) {
    constexpr Color kUnderCursor{253, 240, 226};
    const Chapter& chapter = Chapters()[number];
    Story story;
    Say(story,
        Strong(Colored(kCoral, std::to_string(number)) + "  " + chapter.name.english) + Fill() +
            Colored(kCoral, chapter.name.chinese),
        {.size = 15})
        .Space(0, 2);
    Say(story, Text(chapter.summary.english) + "\n" + chapter.summary.chinese, kNote);
    const TextFrame entry = AddTextFrame(page, "entry " + std::string(chapter.name.english), box, story);
    // Sets all four margins, so the bottom one can be cleared only afterwards.
    SetMargins(*entry.Pen(kHairline).Brush(kWhite), 12);
    entry->frameInfo.marginBottom = 0;
    MakeClickable(entry, kUnderCursor, Link(LinkType::GotoPage, chapter.name.english));
}

void FillIn(PageBuilder page) {
    constexpr int kAcross = 3;
    constexpr int32_t kGap = 14;
    constexpr Rect kContents{kContent.left, 292, kContent.right, kContent.bottom};
    AddBanner(page);
    // Skips chapter 0, this page itself. Ten chapters leave nine entries, exactly three rows of
    // three; i = 4 gives column 1, row 1 and chapter 5.
    for (int i = 0; i + 1 < std::ssize(Chapters()); ++i)
        AddEntry(page, Row(Column(kContents, i % kAcross, kAcross, kGap), i / kAcross, kAcross, kGap), i + 1);
}

}  // namespace

Chapter WelcomeChapter() {
    // Stores FillIn without running it. Chapters() calls this function while building its table,
    // so nothing here may call Chapters() in turn. The summary is empty because the first page
    // gets no heading.
    return {{"Welcome", "欢迎"}, {}, FillIn};
}

}  // namespace sample_title
