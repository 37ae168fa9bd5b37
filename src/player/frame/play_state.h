// The state of a play window, by topic.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "player/actions/effect_list.h"
#include "player/base/dirty_rects.h"
#include "player/builtins/player_host.h"
#include "player/navigation/history.h"
#include "player/nodes/node_list.h"
#include "player/pages/enter_page.h"
#include "script/compiler/scanner.h"
#include "script/global_context.h"
#include "script/runner/runner.h"

struct PlayingPages {
    PlayPageLIST shown;
    // At most one page enters and one leaves at a time; both are among those shown.
    std::shared_ptr<EnterPAGE> entering;
    std::shared_ptr<EnterPAGE> leaving;
    HistoryLIST history;
};

struct PlayingNodes {
    PlayLIST onPage;  // also those that are not shown at the moment
    MciLIST running;  // videos in windows of their own
    MciLIST idle;     // sounds and such videos, while they wait to be started
    std::array<SharedMedia, kSoundChannelCount> channels;
};

// A command that an action has sent to a page.
struct CommandNODE {
    const PageNODE* page;
    std::string name;
};
using CommandLIST = std::deque<CommandNODE>;

struct PlayingActions {
    EffectLIST effects;
    CommandLIST commands;
};

struct MouseState {
    SharedNode pressed;  // the button that is held down
    SharedNode dragged;
    Point grabOffset;     // from the dragged object's centre to where it was grabbed
    Point lastDragPoint;  // where that grabbed point is now

    std::vector<SharedNode> entered;  // those that are owed an event when the cursor leaves them
    std::weak_ptr<PlayNODE> lastEntered;
    std::optional<Point> lastPoint;
    std::optional<int32_t> cursorId;  // in the UI resource library; nothing for the arrow
};

// These outlast a change of title in the same window, so the next title finds the globals of the first.
struct ScriptEngine {
    MySystemCONTEXT host;
    GlobalCONTEXT globals;
    ScriptSCANNER scanner;
    ScriptRUNNER titleRunner;  // runs the global script, and later its functions
};

// Each is set for the length of some scope, against what nested message loops would let in.
struct PlayGuards {
    bool eventsOff = false;    // no input, time actions or automatic links
    bool pagesFrozen = false;  // nodes are being made: no ticks, actions or page changes
    bool inTimer = false;
    bool inMouseMove = false;
    bool unattended = false;  // the tick runs actions that nobody has just asked for
};
