/*
 * Turns an incomplete file transfer into an exception, so that callers get a whole block or none.
 */
#include "core/util/blocks.h"

#include <algorithm>

void utilReadBlock(platform::File& file, std::span<uint8_t> into) {
    if (file.Read(into) != into.size()) throw ShortTransfer(ShortTransfer::kRead);
}

void utilWriteBlock(platform::File& file, ByteSpan bytes) {
    if (!file.Write(bytes)) throw ShortTransfer(ShortTransfer::kWrite);
}

std::vector<uint8_t> utilReadNewBlock(platform::File& file, size_t count) {
    // The min keeps the subtraction from going below zero when the position lies past the end.
    if (count > file.Size() - std::min(file.Position(), file.Size()))
        throw ShortTransfer(ShortTransfer::kRead);
    std::vector<uint8_t> block(count);
    utilReadBlock(file, block);
    return block;
}
