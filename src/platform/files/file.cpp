/*
 * Opens, reads, writes and maps files for titles, with host errors reduced to the FileError kinds.
 * File owns a descriptor and keeps its own position; MappedFile owns a File and a shared mapping
 * of it. Opening goes through the path and confinement checks, then the host's open, then Claim,
 * which settles file type, lock and truncation. Most failures pass through Fail, which stores the
 * reason for LastFileError.
 */
#include "platform/files/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

#include "platform/files/path.h"
#include "platform/process/confinement.h"

namespace platform {
namespace {

// One for the whole process. Success does not reset it, so it tells something only right after a
// call that failed.
FileError lastError = FileError::None;

FileError ErrorOf(int hostError) {
    switch (hostError) {
        case ENOENT: return FileError::NotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return FileError::BadPath;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        // EBADF belongs here because the host reports it for a write through a descriptor opened
        // only for reading.
        case EBADF: return FileError::AccessDenied;
        case EWOULDBLOCK: return FileError::InUse;
        case EMFILE:
        case ENFILE: return FileError::TooManyOpen;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return FileError::DiskFull;
        default: return FileError::Other;
    }
}

// Returns false so that a caller can write `done || Fail(errno)` in one expression.
bool Fail(int hostError) {
    lastError = ErrorOf(hostError);
    return false;
}

// Refuses folders and devices, and takes the lock that the mode asks for.
bool Claim(int descriptor, OpenMode mode) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return Fail(EACCES);
    // Plain reading takes no lock, so it also succeeds on a file that a writer has locked.
    if (mode == OpenMode::Read) return true;

    // A file system that has no locks is no reason to refuse the file.
    const int lock = mode == OpenMode::ReadDenyWrite ? LOCK_SH : LOCK_EX;
    // Without waiting: a conflicting lock is reported as InUse at once. The lock ends when the
    // descriptor is closed.
    if (flock(descriptor, lock | LOCK_NB) != 0 && errno == EWOULDBLOCK) return Fail(errno);
    // Emptying waits until the lock is held, which is why Open does not pass O_TRUNC: a file in
    // use elsewhere keeps its contents.
    return mode != OpenMode::Create || ftruncate(descriptor, 0) == 0 || Fail(errno);
}

}  // namespace

FileError LastFileError() {
    return lastError;
}

std::optional<File> File::Open(std::string_view path, OpenMode mode) {
    const bool creates = mode == OpenMode::OpenAlways || mode == OpenMode::Create;
    const bool writes = creates || mode == OpenMode::Update;
    const auto host = HostPath(path);
    // Writing modes are refused in a confined process before the host's file is touched, so
    // nothing is created.
    if (!host || (writes && IsConfined())) {
        lastError = host ? FileError::AccessDenied : FileError::BadPath;
        return std::nullopt;
    }
    // A limit on file sizes is to fail the write, not to end the process.
    if (writes) std::signal(SIGXFSZ, SIG_IGN);

    // Non-blocking, so that opening a pipe returns and can be refused.
    const int flags =
        (writes ? O_RDWR : O_RDONLY) | (creates ? O_CREAT : 0) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    // The descriptor gets its owner before it is checked, so the destructor closes it when Claim
    // refuses.
    File file(open(host->c_str(), flags, DEFFILEMODE), writes);
    const bool opened = file.descriptor_ >= 0 ? Claim(file.descriptor_, mode) : Fail(errno);
    if (!opened) return std::nullopt;
    return file;
}

File::File(File&& other) noexcept {
    *this = std::move(other);
}

// After the swap `other` holds the file this object had and closes it when it is destroyed itself.
File& File::operator=(File&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    std::swap(writable_, other.writable_);
    std::swap(position_, other.position_);
    return *this;
}

File::~File() {
    if (descriptor_ >= 0) close(descriptor_);
}

// Stops early at the end of the file or on an error; the caller sees both only as a count smaller
// than asked, and LastFileError is not updated.
size_t File::Read(std::span<uint8_t> into) {
    size_t done = 0;
    while (done < into.size()) {
        const ssize_t count =
            pread(descriptor_, &into[done], into.size() - done, static_cast<off_t>(position_));
        // A signal interrupted the call before any byte was moved, so it is simply repeated.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        done += count;
        position_ += count;
    }
    return done;
}

bool File::Write(ByteSpan bytes) {
    while (!bytes.empty()) {
        const ssize_t count = pwrite(descriptor_, bytes.data(), bytes.size(), static_cast<off_t>(position_));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return Fail(errno);
        // The host may take only part of the bytes. After a failure the parts already written stay
        // in the file, and the position stands behind them.
        bytes = bytes.subspan(count);
        position_ += count;
    }
    return true;
}

uint64_t File::Size() const {
    struct stat status {};
    return fstat(descriptor_, &status) == 0 ? status.st_size : 0;
}

bool File::Resize(uint64_t size) {
    const auto before = static_cast<off_t>(Size());
    const auto after = static_cast<off_t>(size);
    // Also takes the case of equal sizes, so the length reserved below is above zero, as
    // posix_fallocate demands. The position is not moved by a resize.
    if (after <= before) return ftruncate(descriptor_, after) == 0 || Fail(errno);

    // Reserving the blocks now is what keeps a store into a mapping from faulting on a full disk.
    const int error = posix_fallocate(descriptor_, before, after - before);
    if (error == 0) return true;
    // A failed reservation may already have lengthened the file, so it is cut back first.
    // posix_fallocate returns its error instead of setting errno; errno counts only if the cut
    // fails too.
    return Fail(ftruncate(descriptor_, before) == 0 ? error : errno);
}

std::optional<MappedFile> MappedFile::Open(std::string_view path, OpenMode mode) {
    auto file = File::Open(path, mode);
    if (!file) return std::nullopt;
    MappedFile mapped(std::move(*file));
    // An empty file passes with an empty view, and Grow can map it later.
    if (!mapped.Map(mapped.file_.Size())) return std::nullopt;
    return mapped;
}

// Moving a span only copies it, so the source's view is emptied explicitly; otherwise both
// destructors would unmap the same pages.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : file_(std::move(other.file_)), view_(std::exchange(other.view_, {})) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    std::swap(file_, other.file_);
    std::swap(view_, other.view_);
    return *this;
}

MappedFile::~MappedFile() {
    if (!view_.empty()) munmap(view_.data(), view_.size());
}

std::span<uint8_t> MappedFile::WritableBytes() {
    // Pages of a file opened for reading are mapped without write access, and a store into them
    // would fault, so the caller gets an empty span.
    return file_.writable_ ? view_ : std::span<uint8_t>();
}

// Never shrinks. The file grows before the mapping, since touching mapped pages beyond the end of
// the file raises SIGBUS. Spans taken earlier are invalid after a successful growth, because the
// mapping may have moved.
bool MappedFile::Grow(size_t size) {
    if (size <= Size()) return true;
    if (!file_.Resize(size)) return false;
    if (Map(size)) return true;
    // view_ still has its old extent here, so the file is cut back to what is mapped.
    file_.Resize(Size());
    return false;
}

bool MappedFile::Map(size_t size) {
    // mmap rejects a length of zero.
    if (size == 0) return true;
    const int protection = file_.writable_ ? PROT_READ | PROT_WRITE : PROT_READ;
    void* address = view_.empty() ? mmap(nullptr, size, protection, MAP_SHARED, file_.descriptor_, 0)
                                  : mremap(view_.data(), view_.size(), size, MREMAP_MAYMOVE);
    // A failed mremap leaves the old mapping in place, and view_ is not yet changed, so it stays
    // usable.
    if (address == MAP_FAILED) return Fail(errno);
    view_ = {static_cast<uint8_t*>(address), size};
    return true;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(std::string_view path) {
    auto file = File::Open(path);
    if (!file) return std::nullopt;
    std::vector<uint8_t> bytes(file->Size());
    // A file that became shorter since its size was taken counts as a failure. An empty file gives
    // an empty vector, not nullopt.
    if (file->Read(bytes) != bytes.size()) return std::nullopt;
    return bytes;
}

bool WriteWholeFile(std::string_view path, ByteSpan bytes) {
    // Create empties an existing file before the first byte is written, so a failed write does not
    // bring the old contents back.
    auto file = File::Open(path, OpenMode::Create);
    return file && file->Write(bytes);
}

}  // namespace platform
