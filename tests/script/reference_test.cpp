// Runs the examples of docs/script-language.md: each "basic" block, after the "global" block before it if
// there is one, must print the "output" block that follows.

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/files/path.h"
#include "script_rig.h"
#include "support/files.h"

namespace {

TEST(LanguageReference, ExamplesPrintWhatItSays) {
    const TempFolder folder;
    platform::SetCurrentFolder(platform::SystemPath(folder.Path().string()));

    const std::string fence = "```";
    std::ifstream reference(SCRIPT_REFERENCE);
    std::map<std::string, std::string> blocks;
    int examples = 0;
    for (std::string line; std::getline(reference, line);) {
        if (!line.starts_with(fence)) continue;
        const std::string kind = line.substr(fence.size());
        ASSERT_FALSE(blocks.contains(kind)) << "no output is stated for\n" << blocks[kind];
        while (std::getline(reference, line) && line != fence) blocks[kind] += line + '\n';
        if (kind != "output") continue;

        ScriptRig rig;
        EXPECT_EQ(rig.RunGlobal(blocks["global"]), "");
        EXPECT_EQ(rig.Run(blocks["basic"]) + '\n', blocks["output"]) << blocks["basic"];
        blocks.clear();
        ++examples;
    }
    EXPECT_GT(examples, 0);
    EXPECT_TRUE(blocks.empty());
}

}  // namespace
