// Built-ins that run the simple actions of effects: each to its end, or several together.
#include <algorithm>

#include "player/builtins/families.h"

namespace {

// A loop that queues without end must not take all the memory.
constexpr size_t kMostPendingActions = 100000;

// Scripts give times in seconds; actions take tenths, and the play clock counts milliseconds.
constexpr double kTenthsInSecond = 10;
constexpr double kMillisecondsInSecond = 1000;

// A window that is to close ends the script instead of letting it wait.
void AwaitNextStep(PlayFRAME& window, PlayTime longest = kForever) {
    if (!window.WaitForNextStep(longest)) StopScript();
}

std::shared_ptr<FeedbackSCRIPT> NewGroup(bool concurrent) {
    auto group = std::make_shared<FeedbackSCRIPT>();
    group->effectScript = std::make_unique<EffectSCRIPT>();
    group->effectScript->concurrent = concurrent;
    return group;
}

// Runs the action to its end, or adds it to the pending group.
template <class Action>
void sysQueueCommand(BuiltinHost& host, bool wait, Action action) {
    PlayerBinding* binding = BindingOf(host);
    if (!binding || !binding->isAction) return;
    if (!wait && !binding->pendingGroup) binding->pendingGroup = NewGroup(true);
    const std::shared_ptr<FeedbackSCRIPT> group = wait ? NewGroup(false) : binding->pendingGroup;
    if (group->effectScript->effects.size() == kMostPendingActions) FailScript(ScriptStatus::OutOfMemory);
    group->effectScript->Add<Action>() = std::move(action);
    if (!wait) return;

    PlayFRAME& window = binding->window;
    const SharedEffect effect = window.StartEffectNode(binding->page, group);
    for (window.StepAndRedraw(); window.IsRunning(*effect); window.StepAndRedraw()) {
        if (!effect->IsDone()) AwaitNextStep(window);
    }
}

template <class Action>
void QueueForObject(BuiltinHost& host, bool wait, const VALUE& object, Action action) {
    const SharedNode node = sysFindObject(host, object);
    if (!node) return;
    action.objectName = node->source->name;
    sysQueueCommand(host, wait, std::move(action));
}

void OffsetObject(BuiltinHost& host, bool wait, const VALUE& object, int32_t dx, int32_t dy) {
    SimpleOFFSET offset;
    offset.offDx = dx;
    offset.offDy = dy;
    QueueForObject(host, wait, object, std::move(offset));
}

void FlashObject(BuiltinHost& host, bool wait, const VALUE& object, int32_t mode, double seconds,
                 int32_t times, int32_t color) {
    SimpleFLASH flash;
    flash.mode = std::clamp(mode, 0, static_cast<int32_t>(FlashMode::Sparkle));
    flash.during = Truncate32(seconds * kTenthsInSecond);
    flash.times = times;
    flash.flashColor = color;
    QueueForObject(host, wait, object, std::move(flash));
}

void AppearObject(BuiltinHost& host, bool wait, const VALUE& object, int32_t bringToTop) {
    SimpleAPPEAR appear;
    appear.bringToTop = bringToTop;
    QueueForObject(host, wait, object, std::move(appear));
}

void EraseObject(BuiltinHost& host, bool wait, const VALUE& object) {
    QueueForObject(host, wait, object, SimpleERASE());
}

// A point of a path is any TYPE that begins with three INTEGERs: x, y, and whether the path curves there.
constexpr int32_t kPointComponents = 3;

bool IsPointType(const StructDEFINE* type) {
    if (!type || type->components.Count() < kPointComponents) return false;
    for (int32_t index = 0; index < kPointComponents; ++index) {
        if (type->components[index].type.code != ScriptType::Integer) return false;
    }
    return true;
}

void MoveObject(BuiltinHost& host, const ScriptTypeScope& types, bool wait, const VALUE& object,
                int32_t speed, int32_t times, int32_t mode, const VarReference& path) {
    const SharedNode node = sysFindObject(host, object);
    if (!node || !BindingOf(host)->isAction) return;
    if (!IsStructType(path.Type()) || !IsPointType(types.GetTypeDef(path.Type())))
        FailScript(ScriptStatus::BadArgument);
    if (path.Elements().empty()) return;

    SimpleMOVE move;
    move.speed = speed;
    move.times = times;
    move.mode = mode;
    const Point center = node->Bounds().Center();
    move.path = {center.x, center.y};
    move.curveFlag = {0};
    for (const VALUE& point : path.Elements()) {
        const auto component = [&](size_t index) {
            const std::span<const VALUE> values = point.Components()[index].Elements();
            return values.empty() ? 0 : values.front().Integer();
        };
        move.path.insert(move.path.end(), {component(0), component(1)});
        move.curveFlag.push_back(component(2));
    }
    QueueForObject(host, wait, object, std::move(move));
}

void SendCommand(BuiltinHost& host, bool wait, const std::string& pageName, const std::string& name) {
    SimpleCOMMAND command;
    command.pageName = pageName;
    command.command = name;
    sysQueueCommand(host, wait, std::move(command));
}

void Delay(BuiltinHost& host, double seconds) {
    const PlayerBinding* binding = BindingOf(host);
    if (!binding) return;
    const PlayTime end = GetPlayTime() + Truncate32(seconds * kMillisecondsInSecond);
    while (GetPlayTime() < end) {
        binding->window.StepAndRedraw();
        AwaitNextStep(binding->window, end - GetPlayTime());
    }
}

// True when the slot is empty afterwards. A slot stays taken until the script has stepped or asked.
bool FreeIfEnded(const PlayFRAME& window, SharedEffect& slot) {
    if (slot && !window.IsRunning(*slot)) slot.reset();
    return !slot;
}

// Gives the number of the slot by which the group can be asked about; 0 when nothing has started.
int32_t BeginConcurrence(BuiltinHost& host) {
    PlayerBinding* binding = BindingOf(host);
    if (!binding || !binding->pendingGroup) return 0;
    auto& slots = binding->concurrenceSlots;
    const auto slot = std::ranges::find(slots, SharedEffect{});
    if (slot == slots.end()) return 0;
    *slot = sysEndConcurrence(*binding);
    return static_cast<int32_t>(slot - slots.begin()) + 1;
}

// Scripts call it in a loop, which must not spin.
void ConcurrenceStep(BuiltinHost& host) {
    PlayerBinding* binding = BindingOf(host);
    if (!binding) return;
    binding->window.StepAndRedraw();
    for (SharedEffect& slot : binding->concurrenceSlots) FreeIfEnded(binding->window, slot);
    AwaitNextStep(binding->window);
}

bool IsConcurrenceEnd(BuiltinHost& host, int32_t slot) {
    PlayerBinding* binding = BindingOf(host);
    return !binding || slot < 1 || slot > std::ssize(binding->concurrenceSlots) ||
           FreeIfEnded(binding->window, binding->concurrenceSlots[slot - 1]);
}

}  // namespace

void sysEraseAndWait(BuiltinHost& host, const VALUE& object) {
    EraseObject(host, true, object);
}

SharedEffect sysEndConcurrence(PlayerBinding& binding) {
    if (!binding.pendingGroup) return nullptr;
    SharedEffect effect = binding.window.StartEffectNode(binding.page, std::move(binding.pendingGroup));
    binding.window.RedrawDirtyRects();
    return effect;
}

BuiltinRows ObjectActionBuiltins() {
    return {
        BuiltinRow<OffsetObject>(57, "OffsetObject"),
        BuiltinRow<FlashObject>(58, "FlashObject"),
        BuiltinRow<AppearObject>(59, "AppearObject"),
        BuiltinRow<EraseObject>(60, "EraseObject"),
        BuiltinRow<MoveObject>(61, "MoveObject"),
        BuiltinRow<Delay>(62, "Delay"),
        BuiltinRow<SendCommand>(63, "SendCommand"),
        BuiltinRow<BeginConcurrence>(64, "BeginConcurrence"),
        BuiltinRow<ConcurrenceStep>(65, "ConcurrenceStep"),
        BuiltinRow<IsConcurrenceEnd>(66, "IsConcurrenceEnd"),
    };
}
