// One step of every effect over a whole 1920 x 1080 screen, two thirds of the way through.

#include <algorithm>

#include "platform/resources/resource_library.h"
#include "player/transition/effect_painter.h"
#include "player/transition/effect_table.h"
#include "player/transition/transition.h"
#include "support/ratios.h"

using namespace platform;

int main() {
    UseResourceLibrary("run_eng.dll");
    effMakeShuffleTables();
    Bitmap screen = Bitmap::Create({1920, 1080}).value();
    const Bitmap picture = screen;
    Canvas canvas(screen);
    canvas.SetClip(screen.Bounds());
    // The yardstick for both passes of the loop below: one plain copy of the whole screen.
    const double copy = SecondsOf([&] { canvas.Blit(screen.Bounds(), picture); });

    // With fade, every copy goes through the step's brush.
    for (const bool fade : {false, true}) {
        // Gathered afresh for each value of fade, so the two medians do not mix.
        std::vector<std::pair<double, int32_t>> ratios;
        for (const EffectENTRY& effect : effectTable) {
            MotionSCRIPT script;
            script.mode = effect.id;
            script.fade = fade;
            script.blockRate = EffectStep::kBlockRates - 1;
            const auto step = [&] {
                effDrawStep(canvas, PictureSubject(picture, screen.Bounds()), script, 1333, 2000);
            };
            // The ratio comes first in the pair, so sorting orders by cost, and the id travels
            // along to name the effect.
            ratios.emplace_back(SecondsOf(step) / copy, effect.id);
        }
        std::ranges::sort(ratios);
        const std::string faded = fade ? " with fade" : "";
        // With an even count this takes the upper of the two middle values: of 4, the one at index
        // 2. The table must not be empty, here and for back() below.
        ReportFigure("Step of the median transition" + faded + " / plain copy",
                     ratios[ratios.size() / 2].first, 4);
        ReportFigure("Step of the slowest transition" + faded + " (" + std::to_string(ratios.back().second) +
                         ") / plain copy",
                     ratios.back().first, 25);
    }
}
