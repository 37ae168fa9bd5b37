// One open sound. Times are seconds.
#pragma once

#include "reelbox/graph_table.h"
#include "reelbox/reel_graph.h"

// Opening takes two steps: Create keeps the file name without touching the file, and Render loads
// it. A sound whose Render returned false has nothing to play.
class SoundGRAPH : public ReelGRAPH {
public:
    static std::unique_ptr<SoundGRAPH> Create(std::string fileName);
    bool Render();

    double GetDuration() const;
    double GetCurrentPosition();
    void SetCurrentPosition(double seconds);
    void SetStopTime(double seconds);
    void WaitForCompletion() { graph_.WaitForCompletion(); }

private:
    std::string fileName_;
};

using SoundTable = GraphTable<SoundGRAPH, kReelboxFirstSound>;
