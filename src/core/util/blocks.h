// Blocks of an exact length, from and to a file. A shorter transfer throws ShortTransfer.
#pragma once

#include <span>
#include <vector>

#include "core/util/short_transfer.h"
#include "platform/files/file.h"

void utilReadBlock(platform::File& file, std::span<uint8_t> into);
void utilWriteBlock(platform::File& file, ByteSpan bytes);

// Allocates nothing for bytes that the file does not have.
std::vector<uint8_t> utilReadNewBlock(platform::File& file, size_t count);
