// The fixture of tests that play a title. A message box that the test has not taken fails it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "player/rig/play_rig.h"

using namespace title_builder;
using platform::kBlack, platform::kWhite;
using testing::HasSubstr;

class PlayTest : public testing::Test, public PlayRig {
protected:
    static constexpr Rect kBox{100, 100, 200, 200};
    static constexpr Point kInBox{150, 150};

    PlayTest() { setenv("LC_ALL", "C", 1); }
    void TearDown() override { EXPECT_EQ(TakeMessages(), ""); }

    // A plain box of one colour.
    static ObjectBuilder<ShapeRECT> Box(Objects page, std::string_view name, Color color,
                                        const Rect& place = kBox) {
        return page.Rectangle(name, place).NoPen().Brush(color);
    }

    // Starts the title with the program as an action of `page`, runs it, and gives what it has said.
    std::string Said(const PageBuilder& page, std::string_view program) {
        page.OnKey(platform::VK_F1, Program(program));
        Start();
        Key(platform::VK_F1);
        return TakeNotes();
    }
};
