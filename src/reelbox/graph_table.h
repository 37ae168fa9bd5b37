// The eight slots behind one range of handles.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "reelbox/reelbox.h"

template <class Graph, int32_t kFirstHandle>
class GraphTable {
public:
    // Never destroyed: nothing closes graphs when the process ends.
    static GraphTable& Instance() {
        static GraphTable& table = *new GraphTable;
        return table;
    }

    // `render` makes the graph, or gives null when the file cannot be played.
    template <class Render>
    int32_t Open(int32_t* handle, Render render) {
        *handle = kReelboxNoHandle;
        const auto slot = std::find(slots_.begin(), slots_.end(), nullptr);
        if (slot == slots_.end()) return kReelboxNoMedia;
        *slot = render();
        if (!*slot) return kReelboxCannotRender;
        *handle = kFirstHandle + static_cast<int32_t>(slot - slots_.begin());
        return kReelboxOk;
    }

    int32_t Close(int32_t handle) {
        if (!Find(handle)) return kReelboxNoMedia;
        slots_[handle - kFirstHandle].reset();
        return kReelboxOk;
    }

    Graph* Find(int32_t handle) const {
        const bool inRange = handle >= kFirstHandle && handle < kFirstHandle + kSlots;
        return inRange ? slots_[handle - kFirstHandle].get() : nullptr;
    }

    // Applies an operation, which may give a result, to the graph that a handle names.
    template <class Operation>
    int32_t With(int32_t handle, Operation operation) const {
        Graph* graph = Find(handle);
        if (!graph) return kReelboxNoMedia;
        if constexpr (std::is_void_v<std::invoke_result_t<Operation, Graph&>>) {
            std::invoke(operation, *graph);
            return kReelboxOk;
        } else {
            return std::invoke(operation, *graph);
        }
    }

private:
    static constexpr int32_t kSlots = 8;

    std::array<std::unique_ptr<Graph>, kSlots> slots_;
};
