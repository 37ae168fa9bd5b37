// The commands of links. A page change is three steps: the target enters, the page that it replaces starts
// to leave, and whichever of the two takes no time is finished.
#include <algorithm>

#include "model/document/document.h"
#include "player/frame/play_frame.h"

namespace {

using Place = PlayPageLIST::Place;
using Neighbour = PageNODE* (PageNODE::*)() const;

constexpr Neighbour kForwards = &PageNODE::NextPage;
constexpr Neighbour kBackwards = &PageNODE::PreviousPage;

// The first match from `start` on, which may be null.
template <class Predicate>
PageNODE* Seek(PageNODE* start, Neighbour neighbour, Predicate matches) {
    while (start && !matches(*start)) start = (start->*neighbour)();
    return start;
}

bool TakesPart(const PageNODE& page) {
    return page.GetItem().navigation != 0;
}

// The next page that takes part in navigation, round the end of the list if need be. Without a page to
// start from, the first.
PageNODE* StepAmong(const PageLIST& pages, const PageNODE* from, Neighbour neighbour) {
    PageNODE* next = from ? Seek((from->*neighbour)(), neighbour, TakesPart) : nullptr;
    return next ? next : Seek(neighbour == kForwards ? pages.Head() : pages.Tail(), neighbour, TakesPart);
}

PageNODE* StepAmongSiblings(const PlayPAGE& page, Neighbour neighbour) {
    const PageNODE* parent = page.node.ParentPage();
    return StepAmong(parent ? parent->SubPages() : page.title->pages, &page.node, neighbour);
}

PageNODE* FindSibling(PageNODE& page, std::string_view name) {
    const auto named = [&](const PageNODE& each) { return each.name == name; };
    PageNODE* later = Seek(&page, kForwards, named);
    return later ? later : Seek(&page, kBackwards, named);
}

template <class Predicate>
SharedPage NewestChild(const PlayPAGE& page, Predicate matches) {
    const std::vector<SharedPage>& children = page.children.Pages();
    const auto newest = std::find_if(children.rbegin(), children.rend(),
                                     [&](const SharedPage& child) { return matches(child->node); });
    return newest != children.rend() ? *newest : nullptr;
}

// Pop-ups from elsewhere in the title do not count.
SharedPage CurrentSubPage(const PlayPAGE& page) {
    return NewestChild(
        page, [&](const PageNODE& node) { return node.ParentPage() == &page.node && TakesPart(node); });
}

// Null when the step would lead to the sub-page that is shown.
PageNODE* StepAmongSubPages(const PlayPAGE& page, Neighbour neighbour) {
    const SharedPage current = CurrentSubPage(page);
    const PageNODE* from = current ? &current->node : nullptr;
    PageNODE* target = StepAmong(page.node.SubPages(), from, neighbour);
    return target == from ? nullptr : target;
}

}  // namespace

// Each command holds its own share of the page: the caller's may be let go of as the page leaves.
// NOLINTBEGIN(performance-unnecessary-value-param)
void PlayFRAME::RunLinkScript(SharedPage page, const LinkSCRIPT* link) {
    if (!link || page->title != title_) return;
    switch (link->type) {
        case LinkType::NextPage: return GotoNextPage(page, link->gotoState);
        case LinkType::PreviousPage: return GotoPrevPage(page, link->gotoState);
        case LinkType::GotoPage: return GotoNamedPage(page, link->pageName, link->gotoState);
        case LinkType::PopupPage: return PopupNamedPage(page, link->pageName, link->gotoState);
        case LinkType::ErasePage: return EraseNamedPage(page, link->pageName);
        case LinkType::Return: return ReturnFromPage(page);
        case LinkType::NextSubPage: return NextSubPage(page, link->gotoState);
        case LinkType::PreviousSubPage: return PrevSubPage(page, link->gotoState);
        case LinkType::SelectSubPage: return SelectSubPage(page, link->pageName, link->gotoState);
        case LinkType::ExitPlaying: return ExitPlaying();
        case LinkType::PlayTitle:
            return PlayOtherTitle(link->titleName, link->newWindow, link->pageName, link->gotoState);
        case LinkType::ExecuteProgram: return ExecuteProgram(link->programName, link->waitForEnd);
        case LinkType::OpenAddress: return InternetWWW(link->wwwAddress);
    }
}

// A page that is leaving has been replaced already: a second successor would lie over the first.
bool PlayFRAME::CanLeadFrom(const PlayPAGE& page) const {
    const bool leaves = pages_.leaving && pages_.leaving->page->Includes(page);
    return !guards_.pagesFrozen && pages_.shown.IsPageShown(page) && !leaves;
}

// The entry's relative page is the one that leaves.
void PlayFRAME::ChangePage(const PageEntry& entry) {
    const Pace entered = EnterPage(entry);
    FinishNavigation(entered, SwitchPage(entry.relative));
}

void PlayFRAME::ReplacePage(const SharedPage& page, PageNODE* target, int32_t gotoState) {
    if (target && CanLeadFrom(*page)) ChangePage({*target, gotoState, Place::After, page});
}

void PlayFRAME::ShowOver(const SharedPage& page, PageNODE* target, int32_t gotoState) {
    if (!target || !CanLeadFrom(*page)) return;
    FinishNavigation(EnterPage({*target, gotoState, Place::Inside, page}), Pace::Nothing);
}

void PlayFRAME::ShowSubPage(const SharedPage& page, PageNODE* target, int32_t gotoState) {
    const SharedPage current = CurrentSubPage(*page);
    if (!current) return ShowOver(page, target, gotoState);
    if (target && CanLeadFrom(*page)) ChangePage({*target, gotoState, Place::After, current});
}

void PlayFRAME::GotoNextPage(SharedPage page, int32_t gotoState) {
    if (TakesPart(page->node)) ReplacePage(page, StepAmongSiblings(*page, kForwards), gotoState);
}

void PlayFRAME::GotoPrevPage(SharedPage page, int32_t gotoState) {
    ReplacePage(page, StepAmongSiblings(*page, kBackwards), gotoState);
}

void PlayFRAME::GotoNamedPage(SharedPage page, std::string_view name, int32_t gotoState) {
    if (!IsPagePath(name)) return ReplacePage(page, FindSibling(page->node, name), gotoState);
    if (PageNODE* target = page->FindPage(name); target && CanLeadFrom(*page)) JumpToPage(*target, gotoState);
}

void PlayFRAME::PopupNamedPage(SharedPage page, std::string_view name, int32_t gotoState) {
    ShowOver(page, page->FindPage(name), gotoState);
}

void PlayFRAME::EraseNamedPage(SharedPage page, std::string_view name) {
    const SharedPage shown =
        IsPagePath(name)
            ? pages_.shown.Find([&](const PlayPAGE& each) { return each.node.GetPathName() == name; })
            : NewestChild(*page, [&](const PageNODE& node) { return node.name == name; });
    if (shown && CanLeadFrom(*page)) FinishNavigation(Pace::Nothing, SwitchPage(shown));
}

void PlayFRAME::NextSubPage(SharedPage page, int32_t gotoState) {
    ShowSubPage(page, StepAmongSubPages(*page, kForwards), gotoState);
}

void PlayFRAME::PrevSubPage(SharedPage page, int32_t gotoState) {
    ShowSubPage(page, StepAmongSubPages(*page, kBackwards), gotoState);
}

void PlayFRAME::SelectSubPage(SharedPage page, std::string_view name, int32_t gotoState) {
    ShowSubPage(page, page->FindPage(name), gotoState);
}

void PlayFRAME::ReturnFromPage(SharedPage page) {
    const std::optional<HistoryNODE> way =
        CanLeadFrom(*page) ? pages_.history.TakeWayBackFrom(page->node) : std::nullopt;
    if (!way) return;
    switch (way->kind) {
        case HistoryNODE::Kind::Replaced:
            return ChangePage({*way->before.node, way->before.gotoState, Place::After, page, false});
        case HistoryNODE::Kind::LaidOver: return FinishNavigation(Pace::Nothing, SwitchPage(page));
        case HistoryNODE::Kind::Jumped:
            LeaveAllAtOnce();
            RestoreSubPage(way->before, nullptr);
            RedrawDirtyRects();
    }
}
// NOLINTEND(performance-unnecessary-value-param)

// Shows the target over each of its parents in turn, in place of all that is shown.
void PlayFRAME::JumpToPage(PageNODE& target, int32_t gotoState) {
    FinishEnterPage(StartMedia::Yes);
    FinishLeavePage();
    pages_.history.Add({HistoryNODE::Kind::Jumped, &target, PageSTATE::FromPage(*pages_.shown.First())});
    LeaveAllAtOnce();

    std::vector<PageNODE*> parents;
    for (PageNODE* each = target.ParentPage(); each; each = each->ParentPage()) parents.push_back(each);
    std::reverse(parents.begin(), parents.end());  // the outermost first
    SharedPage below;
    for (PageNODE* parent : parents) below = RestoreSubPage({parent}, below);

    if (EnterPage({target, gotoState, Place::Inside, below, false}) == Pace::AtOnce)
        FinishEnterPage(StartMedia::No);
    RedrawDirtyRects();
}

void PlayFRAME::LeaveAllAtOnce() {
    FinishLeavePage();
    SwitchPage(pages_.shown.First());
    FinishLeavePage();
}

// Without transitions, and without a trace in the history.
SharedPage PlayFRAME::RestoreSubPage(const PageSTATE& state, SharedPage parent) {
    EnterPage({*state.node, state.gotoState, Place::Inside, std::move(parent), false});
    SharedPage page = pages_.entering->page;
    FinishEnterPage(StartMedia::No);
    for (const PageSTATE& child : state.children) RestoreSubPage(child, page);
    return page;
}
