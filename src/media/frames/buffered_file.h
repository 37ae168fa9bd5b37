// A file read through a buffer, from which the animation decoders take their bytes without copying. A file
// already in memory is its own buffer.
#pragma once

#include <optional>
#include <vector>

#include "platform/files/file.h"

class BufferedFile {
public:
    static std::optional<BufferedFile> Open(std::string_view path, size_t bufferSize);
    // The bytes must outlive it.
    static BufferedFile InMemory(ByteSpan bytes) { return BufferedFile(bytes); }

    uint64_t Position() const { return position_; }
    void Seek(uint64_t position) { position_ = position; }

    // The next bytes, good until the next call; fewer than asked only at the end of the file.
    ByteSpan Take(size_t count) {
        if (position_ < bufferStart_ || position_ + count > bufferStart_ + held_.size()) count = Fill(count);
        const ByteSpan bytes = held_.subspan(position_ - bufferStart_, count);
        position_ += count;
        return bytes;
    }

private:
    BufferedFile(platform::File file, size_t bufferSize)
        : file_(std::move(file)), fileSize_(file_->Size()), bufferSize_(bufferSize) {}
    explicit BufferedFile(ByteSpan bytes) : fileSize_(bytes.size()), bufferSize_(0), held_(bytes) {}

    // Has the buffer start at the position. Gives how many of `count` bytes it then holds.
    size_t Fill(size_t count);

    std::optional<platform::File> file_;  // none for bytes in memory
    uint64_t fileSize_;
    size_t bufferSize_;
    std::vector<uint8_t> buffer_;
    ByteSpan held_;  // the buffer's bytes, or those in memory
    uint64_t bufferStart_ = 0;
    uint64_t position_ = 0;
};
