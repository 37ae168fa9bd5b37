// Built-ins that do what links do.
#include "player/builtins/families.h"

namespace {

// Whether the script goes on after the command, or has lost its page.
enum class Then { GoOn, Stop };

// The built-in of a command that leads from the bound page; its parameters are the command's.
template <auto kCommand, Then kThen>
struct PageCommand;

template <class... Parameters, void (PlayFRAME::*kCommand)(SharedPage, Parameters...), Then kThen>
struct PageCommand<kCommand, kThen> {
    static void Run(BuiltinHost& host, Parameters... arguments) {
        const PlayerBinding* binding = BindingOf(host);
        if (!binding) return;
        (binding->window.*kCommand)(binding->page, arguments...);
        if (kThen == Then::Stop) StopScript();
    }
};

template <auto kCommand, Then kThen>
SysFuncDECLARE CommandRow(int32_t row, std::string_view name) {
    return BuiltinRow<&PageCommand<kCommand, kThen>::Run>(row, name);
}

void ExitPlaying(BuiltinHost& host) {
    const PlayerBinding* binding = BindingOf(host);
    if (!binding) return;
    binding->window.ExitPlaying();
    StopScript();
}

void PlayOtherTitle(BuiltinHost& host, std::string_view title, bool newWindow, std::string_view page,
                    int32_t gotoState) {
    const PlayerBinding* binding = BindingOf(host);
    if (!binding) return;
    binding->window.PlayOtherTitle(title, newWindow, page, gotoState);
    StopScript();
}

void ExecuteProgram(BuiltinHost& host, std::string_view commandLine, bool wait) {
    if (const PlayerBinding* binding = BindingOf(host)) binding->window.ExecuteProgram(commandLine, wait);
}

void InternetWWW(BuiltinHost& host, std::string_view address) {
    if (const PlayerBinding* binding = BindingOf(host)) binding->window.InternetWWW(address);
}

std::string NameOf(const SharedPage& page, bool full) {
    if (!page) return {};
    return full ? page->node.GetPathName() : page->node.name;
}

std::string GetCurPageName(BuiltinHost& host, bool full) {
    const PlayerBinding* binding = BindingOf(host);
    return NameOf(binding ? binding->page : nullptr, full);
}

std::string GetLastSubPageName(BuiltinHost& host, bool full) {
    const PlayerBinding* binding = BindingOf(host);
    return NameOf(binding ? binding->page->children.Last() : nullptr, full);
}

}  // namespace

BuiltinRows NavigationBuiltins() {
    return {
        CommandRow<&PlayFRAME::GotoNextPage, Then::Stop>(42, "GotoNextPage"),
        CommandRow<&PlayFRAME::GotoPrevPage, Then::Stop>(43, "GotoPrevPage"),
        CommandRow<&PlayFRAME::GotoNamedPage, Then::Stop>(44, "GotoNamedPage"),
        CommandRow<&PlayFRAME::PopupNamedPage, Then::GoOn>(45, "PopupNamedPage"),
        CommandRow<&PlayFRAME::EraseNamedPage, Then::Stop>(46, "EraseNamedPage"),
        CommandRow<&PlayFRAME::ReturnFromPage, Then::Stop>(47, "ReturnFromPage"),
        CommandRow<&PlayFRAME::NextSubPage, Then::GoOn>(48, "NextSubPage"),
        CommandRow<&PlayFRAME::PrevSubPage, Then::GoOn>(49, "PrevSubPage"),
        CommandRow<&PlayFRAME::SelectSubPage, Then::GoOn>(50, "SelectSubPage"),
        BuiltinRow<ExitPlaying>(51, "ExitPlaying"),
        BuiltinRow<PlayOtherTitle>(52, "PlayOtherTitle"),
        BuiltinRow<ExecuteProgram>(53, "ExecuteProgram"),
        BuiltinRow<InternetWWW>(54, "InternetWWW"),
        BuiltinRow<GetCurPageName>(55, "GetCurPageName"),
        BuiltinRow<GetLastSubPageName>(56, "GetLastSubPageName"),
    };
}
