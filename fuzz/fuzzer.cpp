// The libFuzzer entry of one target, whose name FUZZ_TARGET gives.
#include <cstdio>
#include <cstdlib>

#include "fuzz_targets.h"

namespace {

const fuzz::FuzzTarget& Target() {
    // Looked up on the first call only; later inputs reuse the pointer.
    static const fuzz::FuzzTarget* const target = fuzz::FindTarget(FUZZ_TARGET);
    if (!target) {
        std::fputs("no such fuzz target: " FUZZ_TARGET "\n", stderr);
        std::abort();
    }
    return *target;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::PrepareFuzzing();
    // Called for its check alone: a wrong name stops the process here, before any input has been
    // run.
    Target();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Target().entry({data, size});
    return 0;
}
