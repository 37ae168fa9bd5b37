// A seeded monkey plays the sample title: random clicks, drags, keys and waits, confined so that it
// neither starts programs, loads libraries nor writes files. Nothing may show a message, and once warm
// the heap, the bitmaps, the windows, the open files and the media in use must not grow.
//
// The tests run a short game. A long one, as scripts/monkey.sh runs it under the sanitizers:
//
//     STAGERUN_MONKEY_ACTIONS=100000 STAGERUN_MONKEY_SEED=7 app_tests --gtest_filter='Monkey.*'
#include <malloc.h>

#include <filesystem>
#include <random>

#include "media/players/animation_player.h"
#include "platform/media/graph/media_graph.h"
#include "platform/media/sound/mixer.h"
#include "platform/process/confinement.h"
#include "platform/ui/keys.h"
#include "platform/ui/window_tree.h"
#include "player/rig/play_test.h"
#include "support/png.h"

#if defined(__SANITIZE_ADDRESS__)
// Of the sanitizer's run-time library: what the program holds, not counting what waits in quarantine.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using platform::Dialog, platform::DialogControl, platform::DialogResult, platform::LiveCount;

constexpr int kShortGame = 3000;
constexpr uint32_t kFirstSeed = 1;
// Actions between two looks at the figures, each at rest on the first page.
constexpr int kRound = 250;
// The first rounds, at least this many or a tenth of all, fill the caches, lay out every chapter's text
// and open the codecs.
constexpr int kWarmRounds = 4;
// Long enough for any page change, effect or medium of the title to end.
constexpr uint32_t kRestTime = 12000;
// What a warm player may still take for its own: lists of past pages, script values, the picture cache,
// which may keep the title's largest picture (800 x 600 in 32 bits, 1.9 MB) until it is purged, and the
// bitmaps that shapes keep of their fills, which depend on the pages seen lately.
constexpr int64_t kHeapSlack = 3 << 20;
constexpr int64_t kBitmapSlackPercent = 5;

int EnvironmentNumber(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : otherwise;
}

int64_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<int64_t>(mallinfo2().uordblks);
#endif
}

int64_t OpenFiles() {
    const std::filesystem::directory_iterator entries("/proc/self/fd");
    return std::distance(begin(entries), end(entries));
}

// What a player that lets go of what it no longer needs holds about the same of, round after round.
struct Holdings {
    int64_t heap = 0;
    int64_t bitmaps = 0;
    int64_t windows = 0;
    int64_t files = 0;
    int64_t graphs = 0;  // videos and sounds
    int64_t animations = 0;
    int64_t voices = 0;

    static Holdings Now() {
        return {HeapInUse(),
                LiveCount<platform::Bitmap>::Alive(),
                static_cast<int64_t>(platform::Windows().size()),
                OpenFiles(),
                LiveCount<platform::MediaGraph>::Alive(),
                LiveCount<AnimationPlayer>::Alive(),
                LiveCount<platform::Voice>::Alive()};
    }

    // Each count at most the other's, the heap and the bitmaps within their slack.
    bool AtMost(const Holdings& other) const {
        return heap <= other.heap + kHeapSlack &&
               bitmaps <= other.bitmaps + other.bitmaps * kBitmapSlackPercent / 100 &&
               windows <= other.windows && files <= other.files && graphs <= other.graphs &&
               animations <= other.animations && voices <= other.voices;
    }

    Holdings Max(const Holdings& other) const {
        return {std::max(heap, other.heap),       std::max(bitmaps, other.bitmaps),
                std::max(windows, other.windows), std::max(files, other.files),
                std::max(graphs, other.graphs),   std::max(animations, other.animations),
                std::max(voices, other.voices)};
    }
};

std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    return out << "heap " << held.heap / 1024 << " KiB, " << held.bitmaps << " bitmaps, " << held.windows
               << " windows, " << held.files << " files, " << held.graphs << " graphs, " << held.animations
               << " animations, " << held.voices << " voices";
}

// Whatever a visitor may press. Escape and the menu's Exit end the play, which is not what is tried here.
constexpr int kKeys[] = {platform::VK_LEFT,
                         platform::VK_RIGHT,
                         platform::VK_UP,
                         platform::VK_DOWN,
                         platform::VK_HOME,
                         platform::VK_END,
                         platform::VK_PRIOR,
                         platform::VK_NEXT,
                         platform::VK_RETURN,
                         platform::VK_SPACE,
                         platform::VK_TAB,
                         platform::VK_BACK,
                         platform::VK_DELETE,
                         platform::VK_F1,
                         platform::VK_F1 + 1,
                         platform::VK_F1 + 4,
                         platform::VK_F10,
                         '0',
                         '1',
                         '2',
                         '3',
                         '4',
                         '5',
                         '6',
                         '7',
                         '8',
                         '9',
                         'A',
                         'M',
                         'Z'};

class Monkey : public PlayTest {
protected:
    Monkey() : random(EnvironmentNumber("STAGERUN_MONKEY_SEED", kFirstSeed)) {
        platform::SetConfined(true);
        display.onDialog = [this](Dialog& dialog) {
            for (DialogControl& control : dialog.controls) {
                if (control.kind == DialogControl::Kind::Edit) control.text = std::to_string(Pick(0, 99));
            }
            return Pick(0, 1) ? DialogResult::Ok : DialogResult::Cancel;
        };
        StartFile(SAMPLE_TITLE_PATH);
    }
    ~Monkey() override { platform::SetConfined(false); }

    int Pick(int least, int most) { return std::uniform_int_distribution(least, most)(random); }

    Point AnyPlace() {
        const Rect client = Window().ClientRect();
        return {Pick(client.left, client.right - 1), Pick(client.top, client.bottom - 1)};
    }

    // The whole gesture at once: a shape that can be dragged follows the mouse in a loop of its own until
    // the button is released.
    void Drag(Point from, Point to) {
        display.MoveMouse(Window().ClientToScreen(from));
        display.PressButton();
        display.MoveMouse(Window().ClientToScreen(to));
        display.ReleaseButton();
        MoveTo(to);
    }

    // One thing that a visitor does.
    void Act() {
        const int choice = Pick(0, 99);
        if (choice < 30) {
            Click(AnyPlace());
        } else if (choice < 34) {
            Click(AnyPlace(), platform::VK_RBUTTON);
        } else if (choice < 38) {
            DoubleClick(AnyPlace());
        } else if (choice < 44) {
            Drag(AnyPlace(), AnyPlace());
        } else if (choice < 54) {
            MoveTo(AnyPlace());
        } else if (choice < 79) {
            Key(kKeys[Pick(0, std::size(kKeys) - 1)]);
        } else {
            Wait(Pick(0, 9) == 0 ? Pick(1000, 8000) : Pick(0, 600));
        }
    }

    Holdings AtRest() {
        Key(platform::VK_HOME);
        Wait(kRestTime);
        return Holdings::Now();
    }

    std::mt19937 random;
};

TEST_F(Monkey, PlaysOnWithoutAMessageOrGrowth) {
    const int actions = EnvironmentNumber("STAGERUN_MONKEY_ACTIONS", kShortGame);
    const int warmRounds = std::max(kWarmRounds, actions / kRound / 10);
    Holdings warm, inPlay;
    for (int done = 0, round = 1; done < actions; ++round) {
        for (int step = 0; step < kRound && done < actions; ++step, ++done) {
            Act();
            ASSERT_FALSE(Ended()) << "after " << done << " actions";
            ASSERT_EQ(TakeMessages(), "") << "after " << done << " actions";
            inPlay = inPlay.Max(Holdings::Now());
        }
        const Holdings held = AtRest();
        std::cout << done << " actions, at rest: " << held << std::endl;
        if (round <= warmRounds) {
            warm = warm.Max(held);
        } else {
            EXPECT_TRUE(held.AtMost(warm)) << "after " << done << " actions " << held << "\nwarm " << warm;
        }
    }
    std::cout << "most at once in play: " << inPlay << '\n';
    SaveSheet("monkey_at_rest", Picture());
    // The tests' own game plays a film or a sound and an animation; another may never hit their buttons.
    if (actions == kShortGame && !std::getenv("STAGERUN_MONKEY_SEED")) {
        EXPECT_GT(inPlay.graphs, 0);
        EXPECT_GT(inPlay.animations, 0);
    }
}

}  // namespace
