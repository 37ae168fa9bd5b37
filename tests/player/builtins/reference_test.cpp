// Runs the examples of docs/player-builtins.md, each as an action of the page that the page describes.
// An example must run to its end without an error message.

#include <fstream>

#include "player/rig/play_test.h"
#include "rich_text/rich_text.h"

namespace {

using BuiltinsReference = PlayTest;

std::vector<std::string> ExampleBlocks(const char* path) {
    const std::string fence = "```";
    std::ifstream reference(path);
    std::vector<std::string> blocks;
    for (std::string line; std::getline(reference, line);) {
        if (line != fence + "basic") continue;
        std::string& block = blocks.emplace_back();
        while (std::getline(reference, line) && line != fence) block += line + '\n';
    }
    return blocks;
}

TEST_F(BuiltinsReference, ExamplesRunToTheirEnd) {
    const std::vector<std::string> examples = ExampleBlocks(PLAYER_REFERENCE);
    ASSERT_FALSE(examples.empty());
    auto page = title.Page("Lesson");
    Box(page, "box", kRed);
    rich_text::Story story;
    story.Paragraph("Hello world");
    AddTextFrame(page, "note", {300, 0, 600, 100}, story);
    page.SubPage("Help").Rectangle("help", {0, 300, 100, 400});
    for (size_t i = 0; i < examples.size(); ++i) {
        page.OnKey('1' + static_cast<int>(i), Program(examples[i] + "Say(\"ended\")"));
    }
    Start();
    for (size_t i = 0; i < examples.size(); ++i) {
        Key('1' + static_cast<int>(i));
        Wait(5000);
        EXPECT_THAT(TakeNotes(), testing::EndsWith("ended")) << examples[i];
        EXPECT_EQ(TakeMessages(), "") << examples[i];
    }
}

}  // namespace
