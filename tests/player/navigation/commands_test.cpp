/*
 * Sends command keys to small titles and compares the trees of pages shown after each one. Pages
 * stand in order with commas between them and their sub-pages in parentheses, so A(Sub),B is a
 * page with a sub-page, still leaving, beside its successor. A key moves the clock on only a
 * little, which lets several of them fall into one exit or delay; Wait then carries the title past
 * its end.
 */
#include "player/rig/play_test.h"

namespace {

// Letters are keys, each bound to a command on every page: so a key acts on the topmost page.
class Navigation : public PlayTest {
protected:
    static PageBuilder WithKeys(PageBuilder page) {
        return page.OnKey('N', Link(LinkType::NextPage))
            .OnKey('P', Link(LinkType::PreviousPage))
            .OnKey('R', Link(LinkType::Return));
    }
    PageBuilder Page(std::string_view name) { return WithKeys(title.Page(name)); }

    // The pages shown after each key.
    std::string After(std::string_view keys) {
        // Key returns only once the title has settled, so what is read here is the result of that
        // key alone.
        std::string seen;
        for (const char key : keys) {
            Key(key);
            seen += (seen.empty() ? "" : " ") + Pages();
        }
        return seen;
    }
};

TEST_F(Navigation, NextAndPreviousGoRoundAndSkipPagesThatTakeNoPart) {
    Page("A").OnKey('G', Link(LinkType::GotoPage, "Aside"));
    Page("Aside").Script().navigation = 0;
    Page("B");
    Start();
    // From A the next page is B, past Aside; another N goes round to A, and P goes round the other
    // way to B.
    EXPECT_EQ(After("NNPP"), "B A B A");
    // Such a page has a way back, but none forward.
    EXPECT_EQ(After("GNP"), "Aside Aside A");
}

TEST_F(Navigation, ReturnRetracesTheWayWithItsGotoStates) {
    Page("A").OnKey('G', Link(LinkType::GotoPage, "C", 3));
    Page("B");
    // The box shows in state 3 only, so its colour tells whether C was reached by G, or by N
    // without a state.
    Box(Page("C"), "third", kRed).ShownIn({3});
    Start();
    EXPECT_EQ(After("GPN"), "C B C");
    EXPECT_EQ(Pixel(kInBox), kWhite);
    EXPECT_EQ(After("RR"), "B C");
    EXPECT_EQ(Pixel(kInBox), kRed);
    // The first R reaches A, where the way began; the second finds nothing left and stays.
    EXPECT_EQ(After("RR"), "A A");
}

TEST_F(Navigation, HistoryHoldsFiveHundredSteps) {
    for (const char* name : {"A", "B", "C"}) Page(name);
    Start();
    // After 502 steps over three pages B is shown. Going back 499 reaches step 3, which is A, and
    // one more reaches step 2, which is C. Steps 0 and 1 have been dropped, so a further R stays
    // on C.
    for (int step = 0; step < 502; ++step) Key('N');
    for (int step = 0; step < 499; ++step) Key('R');
    EXPECT_EQ(Pages(), "A");
    EXPECT_EQ(After("RR"), "C C");
}

TEST_F(Navigation, PopupsLieOverTheirPageUntilErasedOrReturnedFrom) {
    auto page = Page("A")
                    .OnKey('1', Link(LinkType::PopupPage, "Own"))
                    .OnKey('2', Link(LinkType::PopupPage, "\\B"))
                    .OnKey('E', Link(LinkType::ErasePage, "Own"))
                    .OnKey('X', Link(LinkType::ErasePage, "\\B"));
    Box(page, "ground", kRed);
    Box(WithKeys(page.SubPage("Own")), "cover", kBlue);
    Page("B");
    Start();
    // E finds nothing to erase. The second 1 does not open Own twice but brings it to the top.
    // Digits reach A because the pages above it do not bind them.
    EXPECT_EQ(After("E121"), "A A(Own) A(Own,B) A(B,Own)");
    EXPECT_EQ(Pixel(kInBox), kBlue);
    EXPECT_EQ(After("XR"), "A(Own) A");
    EXPECT_EQ(Pixel(kInBox), kRed);
    // N is bound on B, the topmost page, and counts from there: the page after B is A.
    EXPECT_EQ(After("12EN"), "A(Own) A(Own,B) A(B) A");
}

TEST_F(Navigation, SubPagesReplaceEachOther) {
    auto page = title.Page("A")
                    .OnKey('N', Link(LinkType::NextSubPage))
                    .OnKey('P', Link(LinkType::PreviousSubPage))
                    .OnKey('S', Link(LinkType::SelectSubPage, "Two"));
    page.SubPage("One");
    page.SubPage("Two");
    page.SubPage("Three");
    Start();
    // With no sub-page shown, P begins at the last one. Selecting the one already shown changes
    // nothing.
    EXPECT_EQ(After("PNNSSPP"), "A(Three) A(One) A(Two) A(Two) A(Two) A(One) A(Three)");
}

TEST_F(Navigation, PathJumpBuildsTheParentsAndReturnRebuildsTheTree) {
    auto start = Page("A")
                     .OnKey('O', Link(LinkType::PopupPage, "Note"))
                     .OnKey('J', Link(LinkType::GotoPage, "\\B\\Mid\\Deep"));
    Box(start.SubPage("Note"), "note", kBlue);
    auto parent = title.Page("B");
    Box(parent, "ground", kGreen);
    WithKeys(parent.SubPage("Mid").SubPage("Deep"));
    Start();
    // Only Deep is named as the target, yet B and Mid are shown with it, and the ground of B is
    // visible below. R brings back A together with its popup.
    EXPECT_EQ(After("OJ"), "A(Note) B(Mid(Deep))");
    EXPECT_EQ(Pixel(kInBox), kGreen);
    EXPECT_EQ(After("R"), "A(Note)");
    EXPECT_EQ(Pixel(kInBox), kBlue);
}

TEST_F(Navigation, GoingToTheSamePageStartsItAfresh) {
    Box(Page("A").OnKey('M', Offset("box", {200, 0})).OnKey('G', Link(LinkType::GotoPage, "A")), "box", kRed);
    Start();
    Key('M');
    EXPECT_EQ(Pixel(kInBox), kWhite);
    EXPECT_EQ(After("G"), "A");
    EXPECT_EQ(Pixel(kInBox), kRed);
}

TEST_F(Navigation, AutoLinkCountsFromTheEndOfTheEntryAndFiresOnce) {
    // Times are in tenths of a second: one second of entry and two of holding put the link at 3000
    // ms, between the checks at 2950 and 3050. Fired again in the ten seconds after, it would show
    // Two.
    auto page = Page("A").Enter({.during = 10});
    page.Script().afterEnter = 1;
    page.Script().holdTime = 20;
    page.Script().autoLink = std::make_unique<LinkSCRIPT>();
    page.Script().autoLink->type = LinkType::NextSubPage;
    page.SubPage("One");
    page.SubPage("Two");
    Start();
    Wait(2950);
    EXPECT_EQ(Pages(), "A");
    Wait(100);
    EXPECT_EQ(Pages(), "A(One)");
    Wait(10000);
    EXPECT_EQ(Pages(), "A(One)");
}

TEST_F(Navigation, PageThatIsLeavingLeadsNowhere) {
    Page("A").Exit({.during = 20}).OnKey('E', Effect<SimpleDELAY>([](auto& delay) {
                                                  delay.delayTime = 5;
                                              }) + Link(LinkType::GotoPage, "C"));
    title.Page("B");
    title.Page("C");
    Start();
    // B binds no keys, so the second N goes to A, which is leaving and no longer leads anywhere.
    // The link to C, due after half a second, is lost in the same way.
    EXPECT_EQ(After("ENN"), "A A,B A,B");
    Wait(2100);
    EXPECT_EQ(Pages(), "B");
}

TEST_F(Navigation, SubPagesOfALeavingPageStillActAndItsEffectsMayEndThePlaying) {
    const Action pause = Effect<SimpleDELAY>([](auto& delay) { delay.delayTime = 10; });
    auto page = Page("A").Exit({.during = 20}).OnKey('E', pause + Link(LinkType::ExitPlaying));
    page.OnKey('O', Link(LinkType::PopupPage, "Sub")).OnTime(5, 0, Note("page"));
    page.SubPage("Sub").OnTime(5, 0, Note("sub") + Link(LinkType::GotoPage, "\\A"));
    title.Page("B");
    Start();
    // The exit of A takes two seconds. After half a second the timers are due: the one of A stays
    // silent, the one of Sub writes its note, but its link does not take effect. The end of
    // playing, ordered before the exit began, still comes after one second, between the two waits.
    EXPECT_EQ(After("OEN"), "A(Sub) A(Sub) A(Sub),B");
    Wait(900);
    EXPECT_EQ(TakeNotes(), "sub");
    EXPECT_EQ(Pages(), "A(Sub),B");
    EXPECT_FALSE(Wait(200));
}

TEST_F(Navigation, SubPageThatIsLeavingIsStillTheOneReplaced) {
    auto page = title.Page("A").OnKey('N', Link(LinkType::NextSubPage));
    page.OnKey('E', Link(LinkType::ErasePage, "One")).SubPage("One").Exit({.during = 20});
    page.SubPage("Two").OnKey('R', Link(LinkType::Return));
    Start();
    // One is still leaving when the second N comes. If it no longer counted, N would begin again
    // at the first sub-page and show One, not Two.
    EXPECT_EQ(After("NENR"), "A(One) A(One) A(Two) A(One)");
}

TEST_F(Navigation, ScriptsNameTheirPagesAndStopWhenTheyLoseThem) {
    auto page = title.Page("A");
    page.SubPage("Sub");
    title.Page("B");
    // The script belongs to A, so it ends when GotoNextPage takes that page away and the last line
    // is not said. The 0 asks for the bare name, the 1 for the whole path.
    EXPECT_EQ(Said(page, R"(Say("[" + GetLastSubPageName(0) + "]")
                            PopupNamedPage("Sub", 0)
                            Say(GetCurPageName(0) + GetLastSubPageName(1))
                            GotoNextPage(0)
                            Say("too far"))"),
              "[] A\\A\\Sub");
    EXPECT_EQ(Pages(), "B");
}

}  // namespace
