// The entry functions of the fuzz targets. Each takes any bytes at all: whatever they are, it returns,
// with the program's state fit for the next call. The fuzzers call them, and so does the test that
// replays the inputs that once showed faults.
#pragma once

#include <span>
#include <string_view>

#include "platform/base/bytes.h"

namespace fuzz {

struct FuzzTarget {
    std::string_view name;  // Also the folder of its seeds and of its kept inputs.
    void (*entry)(ByteSpan input);
};

std::span<const FuzzTarget> Targets();

// Null when there is no target of that name.
const FuzzTarget* FindTarget(std::string_view name);

// Once, before the first input of any target: cuts off launching, library calls and file writes, and
// starts what every target shares.
void PrepareFuzzing();

void FuzzTitle(ByteSpan input);
void FuzzScript(ByteSpan input);
void FuzzRichText(ByteSpan input);
void FuzzFlc(ByteSpan input);
void FuzzGif(ByteSpan input);
void FuzzFont(ByteSpan input);
void FuzzDriver(ByteSpan input);
void FuzzImage(ByteSpan input);
void FuzzPreview(ByteSpan input);
void FuzzTable(ByteSpan input);
void FuzzVector(ByteSpan input);

}  // namespace fuzz
