// Makes the relocatable driver files that gkLoadDriver reads. Tables go in first, then the interface
// record that points to them:
//
//     DriverWriter driver(DriverKind::CodePage);
//     const auto table = driver.Append(tableBytes);
//     driver.BeginInterfaceRecord();
//     driver.Image().U32(tableLength);
//     driver.WriteAddress(table);
//     Save(driver.Finish());
#pragma once

#include <vector>

#include "platform/base/bytes.h"
#include "raster/driver/driver_format.h"

class DriverWriter {
public:
    // A place in the image, counted from the start of the head.
    enum class Offset : uint32_t {};

    explicit DriverWriter(DriverKind kind);

    // The image so far, for plain numbers and text.
    ByteWriter& Image() { return image_; }

    // Fills up to a whole word, and tells where the next byte goes.
    Offset Mark();

    Offset Append(ByteSpan bytes);

    // A word that the loader turns into the address of `target`.
    void WriteAddress(Offset target);

    // What is written next is the driver's interface record.
    void BeginInterfaceRecord();

    // The whole file.
    std::vector<uint8_t> Finish(uint32_t zeroFillBytes = 0) const;

private:
    DriverKind kind_;
    ByteWriter image_;
    std::vector<uint32_t> relocations_;
};
