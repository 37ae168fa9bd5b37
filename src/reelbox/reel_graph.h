// What an open video and an open sound have in common: a media graph that runs and reports its end.
#pragma once

#include "platform/media/graph/media_graph.h"

class ReelGRAPH {
public:
    void Run() { graph_.Run(); }
    void Pause() { graph_.Pause(); }
    void Stop() { graph_.Stop(); }

    void SetNotifyWindow(platform::WindowHandle window, uint32_t message, int32_t parameter) {
        graph_.SetNotification(platform::Message{.window = window, .id = message, .lParam = parameter});
    }
    bool TakeCompletion() { return graph_.TakeCompletion(); }

protected:
    ReelGRAPH() = default;
    ~ReelGRAPH() = default;

    platform::MediaGraph graph_;
};
