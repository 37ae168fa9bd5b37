// Open files, by system path. Nothing here throws: failures are results.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"

namespace platform {

// A file that is open for writing, or with ReadDenyWrite, cannot be opened for writing again, and
// one that is open for writing cannot be opened with ReadDenyWrite.
enum class OpenMode {
    Read,           // must exist
    ReadDenyWrite,  // must exist
    Update,         // read and write; must exist
    OpenAlways,     // read and write; made when missing, never cut
    Create,         // read and write; made or emptied
};

enum class FileError { None, NotFound, BadPath, AccessDenied, InUse, TooManyOpen, DiskFull, Other };

// Why the last File::Open, Write or Resize failed.
FileError LastFileError();

class File {
public:
    // Regular files only.
    static std::optional<File> Open(std::string_view path, OpenMode mode = OpenMode::Read);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    // Gives the number of bytes read, which is short only at the end of the file or on an error.
    size_t Read(std::span<uint8_t> into);
    bool Write(ByteSpan bytes);

    uint64_t Position() const { return position_; }
    void Seek(uint64_t position) { position_ = position; }

    uint64_t Size() const;
    // Growing reserves the disk space and fills it with zeros.
    bool Resize(uint64_t size);

private:
    friend class MappedFile;
    File(int descriptor, bool writable) : descriptor_(descriptor), writable_(writable) {}

    int descriptor_ = -1;
    bool writable_ = false;
    uint64_t position_ = 0;
};

// A whole file as memory. What is stored into it is in the file at once, even if the process is killed.
class MappedFile {
public:
    static std::optional<MappedFile> Open(std::string_view path, OpenMode mode = OpenMode::Read);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    ~MappedFile();

    size_t Size() const { return view_.size(); }
    ByteSpan Bytes() const { return view_; }
    // Empty when the file is open for reading only.
    std::span<uint8_t> WritableBytes();

    // Makes the file at least `size` bytes long; earlier spans are then invalid. When the disk is
    // full it answers false and leaves the file as it was.
    bool Grow(size_t size);

private:
    explicit MappedFile(File file) : file_(std::move(file)) {}
    bool Map(size_t size);

    File file_;
    std::span<uint8_t> view_;
};

std::optional<std::vector<uint8_t>> ReadWholeFile(std::string_view path);
bool WriteWholeFile(std::string_view path, ByteSpan bytes);

}  // namespace platform
