#include "driver_writer/driver_writer.h"

DriverWriter::DriverWriter(DriverKind kind) : kind_(kind), relocations_{kDriverInterfaceSlot} {
    image_.Zeros(kDriverHeadSize);
}

DriverWriter::Offset DriverWriter::Mark() {
    image_.Zeros(-image_.Size() % sizeof(uint32_t));
    return static_cast<Offset>(image_.Size());
}

DriverWriter::Offset DriverWriter::Append(ByteSpan bytes) {
    const Offset start = Mark();
    image_.Bytes(bytes);
    return start;
}

void DriverWriter::WriteAddress(Offset target) {
    relocations_.push_back(image_.Size());
    image_.U32(static_cast<uint32_t>(target));
}

void DriverWriter::BeginInterfaceRecord() {
    image_.Patch(kDriverInterfaceSlot, static_cast<uint32_t>(Mark()));
}

std::vector<uint8_t> DriverWriter::Finish(uint32_t zeroFillBytes) const {
    constexpr uint32_t kNoFixUpChain = 0;
    ByteWriter file;
    file.U32(kDriverSignature).U32(static_cast<uint32_t>(kind_)).U32(image_.Size()).U32(zeroFillBytes);
    file.U32(relocations_.size()).U32(kNoFixUpChain);
    for (uint32_t slot : relocations_) file.U32(slot);
    return file.Bytes(image_.View()).Take();
}
