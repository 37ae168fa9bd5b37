// Loads relocatable driver files. Their images are 32-bit, so they are relocated against a base in an
// address space of their own and reached only through checked readers. Loaded bytes are data: nothing
// in them is ever executed.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "raster/driver/driver_format.h"

// A loaded and relocated driver. Readers handed out stay valid while it lives, also when it is moved.
class DriverImage {
public:
    // The address of the first byte after the head. No address is 0, which drivers use for "none".
    static constexpr uint32_t kBase = 0x10000000;

    DriverImage(std::vector<uint8_t> head, std::vector<uint8_t> body)
        : head_(std::move(head)), body_(std::move(body)) {}

    // Empty when the head was skipped.
    ByteSpan Head() const { return head_; }

    // From an address to the end of the image. Both throw DamagedData for an address outside it.
    ByteReader At(uint32_t address) const;
    ByteReader InterfaceRecord() const;

private:
    std::vector<uint8_t> head_;
    std::vector<uint8_t> body_;
};

struct DriverLayout {
    uint32_t headSize = kDriverHeadSize;
    uint32_t extraBytes = 0;  // Room wanted after the image's zero-fill.
    bool keepHead = true;     // Without it, relocations inside the head are ignored.
};

// Loads a file by its path, or from its contents. On failure gkLastError and gkLastErrorText say why.
std::optional<DriverImage> gkLoadDriver(std::string_view path, DriverKind kind, DriverLayout layout = {});
std::optional<DriverImage> gkLoadDriver(ByteSpan file, DriverKind kind, DriverLayout layout = {});
