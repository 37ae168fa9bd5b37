/*
 * Turns the bytes of a relocatable driver file into a DriverImage. Both gkLoadDriver overloads
 * lead to ReadDriver, which checks the header, copies the image into a Relocator, has it patch the
 * fix-up chain and the relocation list, and lets it split the result into head and body. Damage
 * and lack of memory travel as exceptions up to gkLoadDriver, which records the last error and
 * returns nothing.
 */
#include "raster/driver/driver_loader.h"

#include <new>

#include "platform/files/file.h"
#include "raster/driver/last_error.h"

namespace {

// Far above any real driver; a zero-fill size is only a number, and may be anything.
constexpr uint64_t kMaxLoadedBytes = 64 << 20;

constexpr int kNextLinkShift = 16;
constexpr uint32_t kLinkOffsetMask = 0xFFFF;

// The image between reading and handing out. Offsets count from the start of the head.
class Relocator {
public:
    Relocator(ByteSpan image, uint32_t headSize) : image_(image.begin(), image.end()), headSize_(headSize) {}

    // Each link holds the offset of the next one in its high half and an address in its low half.
    void WalkFixUpChain(uint32_t link) {
        // Links that lead back to an earlier one would never end, so visited ones are marked.
        // WordAt comes first because its checked read keeps the index into visited in range. A
        // word 0x01400120 stores the address for offset 0x120 and goes on at 0x140.
        std::vector<bool> visited(image_.size());
        while (link != 0) {
            const uint32_t word = WordAt(link);
            if (visited[link]) throw DamagedData("the fix-up chain loops");
            visited[link] = true;
            StoreAddress(link, word & kLinkOffsetMask);
            link = word >> kNextLinkShift;
        }
    }

    void Relocate(uint32_t slot) { StoreAddress(slot, WordAt(slot)); }

    DriverImage Finish(size_t bytesAfter, bool keepHead) const {
        const auto endOfHead = image_.begin() + headSize_;
        std::vector<uint8_t> body(endOfHead, image_.end());
        body.resize(body.size() + bytesAfter);
        return {{image_.begin(), keepHead ? endOfHead : image_.begin()}, std::move(body)};
    }

private:
    uint32_t WordAt(uint32_t slot) const { return ByteReader(image_).At(slot).U32(); }

    void StoreAddress(uint32_t slot, uint32_t offset) {
        // The first byte after the head gets kBase: with a head of 256, offset 0x120 becomes
        // 0x10000020. Offsets inside the head come out below kBase, which DriverImage::At wraps to
        // positions far outside the body.
        const uint32_t address = offset + DriverImage::kBase - headSize_;
        std::memcpy(&image_[slot], &address, sizeof address);
    }

    std::vector<uint8_t> image_;
    uint32_t headSize_;
};

DriverImage ReadDriver(ByteReader file, DriverKind kind, const DriverLayout& layout) {
    if (file.U32() != kDriverSignature || DriverKind{file.U32()} != kind)
        throw DamagedData("not this driver");
    const uint32_t imageBytes = file.U32();
    const uint32_t zeroFillBytes = file.U32();
    const uint32_t relocationCount = file.U32();
    const uint32_t firstLink = file.U32();
    ByteReader relocations(file.Bytes(size_t{relocationCount} * sizeof(uint32_t)));
    // Finish cuts the image at headSize, so it must hold at least that many bytes.
    if (imageBytes < layout.headSize) throw DamagedData("the image is shorter than its head");

    Relocator relocator(file.Bytes(imageBytes), layout.headSize);
    // Summed in 64 bits, as 32-bit sizes could wrap and pass the limit.
    const uint64_t bytesAfter = uint64_t{zeroFillBytes} + layout.extraBytes;
    if (imageBytes + bytesAfter > kMaxLoadedBytes) throw std::bad_alloc();
    relocator.WalkFixUpChain(firstLink);
    while (!relocations.AtEnd()) relocator.Relocate(relocations.U32());
    return relocator.Finish(bytesAfter, layout.keepHead);
}

}  // namespace

ByteReader DriverImage::At(uint32_t address) const {
    return ByteReader(ByteReader(body_).At(address - kBase).Rest());
}

// Needs the kept head: an image loaded without it has no slot to read, and this throws.
ByteReader DriverImage::InterfaceRecord() const {
    return At(ByteReader(head_).At(kDriverInterfaceSlot).U32());
}

std::optional<DriverImage> gkLoadDriver(ByteSpan file, DriverKind kind, DriverLayout layout) {
    try {
        return ReadDriver(ByteReader(file), kind, layout);
    } catch (const DamagedData&) {
        gkSetLastError(KernelError::BadFormat, "Illegal device driver format!");
    } catch (const std::bad_alloc&) {
        gkSetMemoryError();
    }
    return std::nullopt;
}

std::optional<DriverImage> gkLoadDriver(std::string_view path, DriverKind kind, DriverLayout layout) {
    const auto file = platform::MappedFile::Open(path);
    if (!file) {
        gkSetOpenError(path);
        return std::nullopt;
    }
    return gkLoadDriver(file->Bytes(), kind, layout);
}
