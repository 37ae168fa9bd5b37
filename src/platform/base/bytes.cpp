/*
 * Holds the reader's common failure exit and the writer's appending calls, which return the writer
 * for chaining.
 */
#include "platform/base/bytes.h"

namespace platform {

void ByteReader::ThrowPastEnd() {
    throw DamagedData("the data ends too early");
}

ByteWriter& ByteWriter::Bytes(ByteSpan bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteWriter& ByteWriter::Zeros(size_t count) {
    bytes_.resize(bytes_.size() + count);
    return *this;
}

ByteWriter& ByteWriter::PaddedText(std::string_view text, size_t count) {
    // Cutting first keeps the subtraction below from wrapping: "abcdef" in 4 bytes becomes "abcd"
    // with no zeros, "ab" gets two.
    text = text.substr(0, count);
    return Text(text).Zeros(count - text.size());
}

}  // namespace platform
