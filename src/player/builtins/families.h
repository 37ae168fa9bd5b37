// The built-ins that need a play window, by family, and what the families share.
//
// While the title's global script runs no window is bound; each built-in then does nothing and gives zero
// or the empty string. So it does for an object that cannot be found.
#pragma once

#include <vector>

#include "player/frame/play_frame.h"

using BuiltinRows = std::vector<SysFuncDECLARE>;

BuiltinRows NavigationBuiltins();
BuiltinRows ObjectActionBuiltins();
BuiltinRows PropertyBuiltins();
BuiltinRows TextBuiltins();
BuiltinRows MediaBuiltins();
BuiltinRows WindowBuiltins();

// Null while nothing is bound.
inline PlayerBinding* BindingOf(BuiltinHost& host) {
    return static_cast<MySystemCONTEXT&>(host).Binding();
}

// The node, playing or idle, of the bound page's object with that name or number (from 1). Null if none.
SharedNode sysFindObject(BuiltinHost& host, const VALUE& object);

// Redraws a changed area at once, or leaves it to UpdateChange.
void sysShowChange(BuiltinHost& host, const Rect& area, bool redraw);

// Changes a node's object by calling `change`, and shows the result.
template <class Change>
void sysChangeObject(BuiltinHost& host, PlayNODE& node, bool redraw, Change change) {
    const Rect before = node.GetDrawRect();
    if (!change()) return;
    node.RefreshNodeImage();
    sysShowChange(host, before.United(node.GetDrawRect()), redraw);
}

// Hides the object as an erase action does, and waits for that.
void sysEraseAndWait(BuiltinHost& host, const VALUE& object);

// Starts the object actions that are pending. Null when there are none.
SharedEffect sysEndConcurrence(PlayerBinding& binding);
