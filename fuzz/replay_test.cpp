// Every input that has shown a fault to a fuzzer is kept below regressions/, in the folder of its target,
// and goes once more through that target's entry here. Each must now return, clean under the sanitizers.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz_targets.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

TEST(FuzzRegressions, EveryKeptInputIsHandled) {
    fuzz::PrepareFuzzing();
    size_t replayed = 0;
    for (const fs::directory_entry& folder : fs::directory_iterator(FUZZ_REGRESSIONS_DIR)) {
        const fuzz::FuzzTarget* target = fuzz::FindTarget(folder.path().filename().string());
        ASSERT_NE(target, nullptr) << "no target for " << folder.path();
        for (const fs::directory_entry& input : fs::directory_iterator(folder)) {
            SCOPED_TRACE(input.path().string());
            target->entry(ReadHostFile(input.path()));
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0u);
}

}  // namespace
