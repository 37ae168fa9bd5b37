/*
 * Ties the player's built-ins to the script run in progress. The constructor registers six
 * families of them, and RunBound sets binding_ for the length of one run, through which they reach
 * the window and page. sysFindObject turns a script's object into a live node, and sysShowChange
 * redraws an area now or gathers it in the binding.
 */
#include "player/builtins/player_host.h"

#include "model/document/document.h"
#include "player/base/scoped_value.h"
#include "player/builtins/families.h"

MySystemCONTEXT::MySystemCONTEXT() {
    for (const auto family : {NavigationBuiltins, ObjectActionBuiltins, PropertyBuiltins, TextBuiltins,
                              MediaBuiltins, WindowBuiltins}) {
        AddBuiltins(family());
    }
}

ScriptStatus MySystemCONTEXT::RunBound(PlayerBinding binding, const std::function<ScriptStatus()>& run) {
    const ScopedValue bound(binding_, &binding);
    const ScopedValue input(lastInputOk_, false);
    const ScriptStatus status = run();
    // This comes before the scoped values end, so binding_ still points at this run's binding
    // here.
    sysEndConcurrence(binding);
    return status;
}

std::optional<ScriptWindow> MySystemCONTEXT::BoundWindow() const {
    if (!binding_) return std::nullopt;
    return ScriptWindow{&binding_->window, binding_->window.Title().TitlePath(),
                        static_cast<uint32_t>(GetPlayTime())};
}

SharedNode sysFindObject(BuiltinHost& host, const VALUE& object) {
    const PlayerBinding* binding = BindingOf(host);
    if (!binding || object.IsStruct()) return nullptr;
    const PageNODE& page = binding->page->node;
    // Scripts number objects from 1, so 1 asks for child 0; a string is looked up by name instead.
    const ObjectNODE* source =
        object.IsString() ? page.FindChild(object.Text()) : page.GetChild(Truncate32(object.Number() - 1));
    const SharedNode playing = binding->window.FindNodeByObject(source);
    return playing ? playing : binding->window.FindIdleMediaNode(source);
}

void sysShowChange(BuiltinHost& host, const Rect& area, bool redraw) {
    PlayerBinding& binding = *BindingOf(host);
    if (redraw) {
        binding.window.RedrawRect(area);
    } else {
        binding.changeRect = binding.changeRect.United(area);
    }
}
