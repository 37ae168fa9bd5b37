// The readers under test open files by name, so each input is written to a file of its own first.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/base/bytes.h"

namespace fuzz {

// The host path of a file in a folder of the process that holds just `input`. The same name is
// overwritten by the next input. The file is written past the platform layer, which refuses writes
// while fuzzing.
std::string WriteInputFile(std::string_view name, ByteSpan input);

// An input that chooses among several kinds of file by its first byte, and is the file after it.
struct ChosenInput {
    uint8_t choice = 0;
    ByteSpan file;
};
ChosenInput SplitChoice(ByteSpan input);

// Hands the file to the use that the first byte chooses, counted round the table.
using FileUse = void (*)(ByteSpan file);
void UseChosen(ByteSpan input, std::span<const FileUse> uses);

}  // namespace fuzz
