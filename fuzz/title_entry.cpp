// A whole title: opened in the application on the headless display, then played for a while by someone
// who clicks all over its pages, presses the keys that lead between them, and waits for its timers.
//
//   input    one byte that chooses the kind of file (even: runtime, odd: content), then the file
#include <stdexcept>
#include <typeinfo>

#include "app/application.h"
#include "fuzz_targets.h"
#include "input_file.h"
#include "platform/ui/headless/headless_display.h"
#include "platform/ui/input.h"
#include "platform/ui/keys.h"
#include "player/frame/play_frame.h"

namespace fuzz {
namespace {

using namespace std::chrono_literals;

// Statements and calls of one script run; a title's own loop ends there.
constexpr uint64_t kStatementLimit = 20'000;
// Client pixels at which the player clicks, row by row, and the keys that it presses in between.
constexpr Size kClickGrid{5, 4};
constexpr Size kClickSpacing{120, 110};
constexpr Point kFirstClick{40, 30};
constexpr int kKeys[] = {platform::VK_RIGHT, platform::VK_SPACE, platform::VK_NEXT, platform::VK_RETURN,
                         platform::VK_TAB,   platform::VK_HOME,  platform::VK_F1};
// Of the virtual clock: long enough for effects and timers, short enough to keep the fuzzer quick.
constexpr auto kAfterOpening = 200ms;
constexpr auto kAfterInput = 150ms;

class Player {
public:
    bool Start(const std::string& path) {
        app_.statementLimit = kStatementLimit;
        return app_.InitInstance(path) == VelmoraApp::Start::Playing && Wait(kAfterOpening);
    }

    // False once the title has ended.
    bool Wait(platform::Duration time) {
        if (!Playing()) return false;
        app_.Run(platform::Now() + time);
        return Playing();
    }

    bool Click(Point point) {
        if (!Playing()) return false;
        display_.Click(app_.MainWindow()->ClientToScreen(point));
        return Wait(kAfterInput);
    }

    bool Key(int key) {
        if (!Playing()) return false;
        display_.TypeKey(key);
        return Wait(kAfterInput);
    }

private:
    bool Playing() const { return app_.MainWindow() && app_.MainWindow()->Exists(); }

    platform::HeadlessDisplay display_;
    VelmoraApp app_;
};

void Play(const std::string& path) {
    Player player;
    if (!player.Start(path)) return;
    for (int32_t row = 0; row < kClickGrid.height; ++row) {
        for (int32_t column = 0; column < kClickGrid.width; ++column) {
            const Point place{kFirstClick.x + column * kClickSpacing.width,
                              kFirstClick.y + row * kClickSpacing.height};
            if (!player.Click(place)) return;
        }
        if (!player.Key(kKeys[row % std::size(kKeys)])) return;
    }
    for (const int key : kKeys) {
        if (!player.Key(key)) return;
    }
}

}  // namespace

void FuzzTitle(ByteSpan input) {
    const auto [choice, file] = SplitChoice(input);
    const std::string path = WriteInputFile(choice % 2 == 0 ? "input.kxr" : "input.kxl", file);
    try {
        Play(path);
    } catch (const std::logic_error& error) {
        // The display's own: the title waits for something that can never come, as a script that waits
        // without end does. Any other is a fault.
        if (typeid(error) != typeid(std::logic_error)) throw;
    }
}

}  // namespace fuzz
