// The two functions of reelbox.h that serve videos and sounds alike.
#include "reelbox/anim_graph.h"
#include "reelbox/sound_graph.h"

namespace {

ReelGRAPH* FindGraph(int32_t handle) {
    if (handle < kReelboxFirstSound) return AnimTable::Instance().Find(handle);
    return SoundTable::Instance().Find(handle);
}

}  // namespace

int32_t AMGetEventByLParam(int32_t handle, int32_t* event, int32_t* first, int32_t* second) {
    ReelGRAPH* graph = FindGraph(handle);
    if (!graph) return kReelboxNoMedia;
    if (!graph->TakeCompletion()) return kReelboxFailed;
    *event = kReelboxEventComplete;
    *first = *second = 0;
    return kReelboxOk;
}

// The parameters of a completion own nothing.
int32_t AMFreeEventByLParam(int32_t handle, int32_t, int32_t, int32_t) {
    return FindGraph(handle) ? kReelboxOk : kReelboxNoMedia;
}
