// The play window as scripts see it: the built-ins that need a window, PRINT and INPUT.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/base/geometry.h"
#include "player/base/shares.h"
#include "script/builtins/builtin_host.h"
#include "script/status.h"

class PlayFRAME;

// What one run of an action or a condition works on. Runs nest, and each has its own.
struct PlayerBinding {
    static constexpr size_t kConcurrenceSlots = 8;

    PlayFRAME& window;
    SharedPage page;
    bool isAction = false;  // conditions may not start object actions

    std::shared_ptr<FeedbackSCRIPT> pendingGroup;  // object actions that are to start together
    std::array<SharedEffect, kConcurrenceSlots> concurrenceSlots;
    Rect changeRect;  // changed, and left for UpdateChange to redraw
};

class MySystemCONTEXT final : public BuiltinHost {
public:
    MySystemCONTEXT();

    // Runs a script, by calling `run`, with the built-ins bound. A group that it leaves pending starts then.
    ScriptStatus RunBound(PlayerBinding binding, const std::function<ScriptStatus()>& run);

    // Null while the title's global script runs.
    PlayerBinding* Binding() const { return binding_; }
    // Whether the user accepted the running script's last INPUT.
    bool LastInputOk() const { return lastInputOk_; }

    std::optional<ScriptWindow> BoundWindow() const override;
    void PrintText(std::string_view text, bool newLine) override;
    bool InputValues(std::span<ScriptInputItem> items) override;

private:
    PlayerBinding* binding_ = nullptr;
    bool lastInputOk_ = false;
};
