// What all pages share: the side bar, the heading, the keys and the menus.
#include "sample_title/tour.h"

#include "platform/ui/keys.h"

namespace sample_title {
namespace {

constexpr int32_t kBarMargin = 20;
// Ten tabs of 36 reach from 104 down to 464, clear of the line about the keys at 522.
constexpr int32_t kFirstTabTop = 104;
constexpr int32_t kTabHeight = 36;
constexpr int32_t kPageFadeTime = 2;

Action GoTo(const Chapter& chapter) {
    return Link(LinkType::GotoPage, chapter.name.english);
}

// Finds the index from the address, so the argument has to be an element of Chapters() and not a
// copy. The codes of the digit keys equal the characters, so chapter 3 gives '3'. An eleventh
// chapter would get ':', which is not a digit.
uint32_t KeyOf(const Chapter& chapter) {
    return '0' + (&chapter - Chapters().data());
}

void AddTab(PageBuilder page, const Chapter& chapter, bool current) {
    // Taken from the address as in KeyOf. Index 3 puts the tab at 104 + 3 * 36 = 212.
    const auto index = static_cast<int32_t>(&chapter - Chapters().data());
    const Rect box = Rect::At({0, kFirstTabTop + index * kTabHeight}, {kBarWidth, kTabHeight});
    const Text english(chapter.name.english);
    const Text text = (current ? Strong(english) : english) + Fill() + Text(chapter.name.chinese);
    const auto tab = Plate(page, "tab " + std::string(chapter.name.english), box, text,
                           {.size = 14, .ink = current ? kWhite : kMist}, current ? kCoral : kNavy);
    tab->frameInfo.marginLeft = tab->frameInfo.marginRight = kBarMargin;
    // The current tab stays plain, as its link would lead to the page it is on.
    if (!current) MakeClickable(tab, kSlate, GoTo(chapter));
}

void AddSideBar(PageBuilder page, const Chapter& current) {
    constexpr int32_t kRight = kBarWidth - kBarMargin, kMiddle = kBarWidth / 2;
    constexpr Type kArrow{.size = 13, .ink = kWhite, .alignment = LineAlignment::Centred};
    Block(page, "side bar", {0, 0, kBarWidth, kWindow.height}, kNavy);
    Label(page, {kBarMargin, 28, kRight, 62}, Strong("stage" + Colored(kGold, "run")),
          {.size = 28, .ink = kWhite});
    Label(page, {kBarMargin, 66, kRight, 84}, "A short tour  导览", {.size = 13, .ink = kMist});
    // The current chapter is recognised by address, so AddPage must pass on the element of the
    // table itself.
    for (const Chapter& chapter : Chapters()) AddTab(page, chapter, &chapter == &current);

    Label(page, {kBarMargin, 522, kRight, 540}, "Keys 按键" + Fill() + "←  →  0–9",
          {.size = 12, .ink = kMist});
    // The two buttons end and begin 3 pixels from the middle, which leaves a gap of 6 between
    // them.
    MakeClickable(Plate(page, "back", {kBarMargin, 546, kMiddle - 3, 576}, "‹ Back", kArrow, kSlate), kCoral,
                  Link(LinkType::PreviousPage));
    MakeClickable(Plate(page, "next", {kMiddle + 3, 546, kRight, 576}, "Next ›", kArrow, kSlate), kCoral,
                  Link(LinkType::NextPage));
}

void AddHeading(PageBuilder page, const Chapter& chapter) {
    Label(page, {kContent.left, 28, kContent.right, 62},
          Strong(Text(chapter.name.english) + "  " + Colored(kCoral, Sized(0.86, chapter.name.chinese))),
          {.size = 28});
    Label(page, {kContent.left, 66, kContent.right, 84}, Both(chapter.summary), {.size = 13, .ink = kMuted});
}

void AddKeys(PageBuilder page) {
    using namespace platform;
    for (const uint32_t key : {VK_RIGHT, VK_NEXT}) page.OnKey(key, Link(LinkType::NextPage));
    for (const uint32_t key : {VK_LEFT, VK_PRIOR}) page.OnKey(key, Link(LinkType::PreviousPage));
    // The menu of chapters shows the same keys, as both take them from KeyOf.
    for (const Chapter& chapter : Chapters()) page.OnKey(KeyOf(chapter), GoTo(chapter));
    page.OnKey(VK_HOME, GoTo(Chapters().front())).OnKey(VK_ESCAPE, Link(LinkType::ExitPlaying));
}

// The paper goes in first because it covers the whole window; the side bar, the heading and the
// chapter's own objects follow on top of it. The first page does without the heading and the fade.
void AddPage(TitleBuilder& title, const Chapter& chapter) {
    const PageBuilder page = title.Page(chapter.name.english);
    Block(page, "paper", Rect::Of(kWindow), kPaper);
    AddSideBar(page, chapter);
    AddKeys(page);
    if (&chapter != &Chapters().front()) {
        AddHeading(page, chapter);
        FadeIn(page, kPageFadeTime);
    }
    chapter.fillIn(page);
}

void AddMenus(TitleBuilder& title) {
    using namespace platform;
    // An entry of level 1 belongs to the last entry of level 0 before it. "Chapters" therefore
    // comes last, and the loop below fills it.
    title.MenuItem(0, "&Tour 导览")
        .MenuItem(1, "&Next 下一页", Link(LinkType::NextPage), VK_RIGHT)
        .MenuItem(1, "&Back 上一页", Link(LinkType::PreviousPage), VK_LEFT)
        .MenuSeparator(1)
        .MenuItem(1, "E&xit 退出", Link(LinkType::ExitPlaying), VK_ESCAPE)
        .MenuItem(0, "&Chapters 章节");
    for (const Chapter& chapter : Chapters())
        title.MenuItem(1, Joined(chapter.name), GoTo(chapter), KeyOf(chapter));
}

}  // namespace

// The table is built on the first call and stays in place until the program ends, so the addresses
// of its elements can serve as identities. Its order decides the tabs, the digit keys, the menu
// and the sequence of pages.
std::span<const Chapter> Chapters() {
    static const Chapter kChapters[] = {
        WelcomeChapter(),     ShapesChapter(), InteractionChapter(), MotionChapter(),   ScriptsChapter(),
        TransitionsChapter(), TextChapter(),   ChineseChapter(),     FormulasChapter(), MediaChapter(),
    };
    return kChapters;
}

void BuildTour(TitleBuilder& title) {
    constexpr int32_t kCentredOnScreen = 0;
    title.Window(kWindow).Caption("stagerun: a short tour 导览");
    // Replaces the position that the constructor of TitleBuilder has set.
    title.Script().windowsStyle.posInScreen = kCentredOnScreen;
    AddMenus(title);

    // GlobalScript replaces the whole text, so the parts are joined first and handed over once.
    // Nothing is put between them: a chapter's script has to bring its own line breaks, as the one
    // for transitions does.
    std::string globalScript = DesignScript();
    for (const Chapter& chapter : Chapters()) {
        AddPage(title, chapter);
        globalScript += chapter.globalScript;
    }
    title.GlobalScript(globalScript);
}

}  // namespace sample_title
