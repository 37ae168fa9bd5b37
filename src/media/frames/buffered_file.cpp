/*
 * Opens files and refills the buffer when Take asks for bytes that it does not hold.
 */
#include "media/frames/buffered_file.h"

#include <algorithm>

std::optional<BufferedFile> BufferedFile::Open(std::string_view path, size_t bufferSize) {
    std::optional<platform::File> file = platform::File::Open(path);
    if (!file) return std::nullopt;
    return BufferedFile(std::move(*file), bufferSize);
}

size_t BufferedFile::Fill(size_t count) {
    const uint64_t left = fileSize_ - std::min(position_, fileSize_);
    if (!file_) {
        // A seek may have gone past the end; Take then needs an offset within the bytes for its
        // empty span.
        position_ = std::min(position_, fileSize_);
        return std::min<uint64_t>(count, left);
    }
    buffer_.resize(std::min<uint64_t>(std::max(count, bufferSize_), left));
    bufferStart_ = position_;
    file_->Seek(position_);
    buffer_.resize(file_->Read(buffer_));
    held_ = buffer_;
    return std::min(count, buffer_.size());
}
