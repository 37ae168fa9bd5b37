/*
 * Reads and writes the fixed header of a title file: a signature text, five numbers and reserved
 * space. Read and Write have to keep the same field order.
 */
#include "model/document/title_header.h"

#include <string>

namespace {

constexpr std::string_view kSignature = "Velmora vantu multimedia";
constexpr std::string_view kKindWords[] = {" content", " index", " runtime"};
constexpr std::string_view kSignatureEnd = " file.\x1A";
constexpr size_t kSignatureField = 128;
// The signature field, five 32-bit numbers and this make 128 + 20 + 108 = 256 bytes, which is
// kSize.
constexpr size_t kReservedField = 108;

}  // namespace

std::optional<TitleFileHEADER> TitleFileHEADER::Read(ByteSpan file) {
    if (!platform::AsText(file).starts_with(kSignature)) return std::nullopt;
    ByteReader reader = ByteReader(file).At(kSignatureField);
    const uint32_t major = reader.U32();
    const uint32_t minor = reader.U32();
    // Braced initializers are evaluated from left to right, so these calls take the fields in file
    // order.
    const TitleFileHEADER header{.version = MakeFormatVersion(major, minor),
                                 .pageTablePosition = reader.U32(),
                                 .indexBase = reader.U32(),
                                 .nodeTotal = reader.U32()};
    reader.Skip(kReservedField);
    return header;
}

void TitleFileHEADER::Write(TitleFileKind kind, ByteWriter& to) const {
    const std::string_view kindWord = kKindWords[static_cast<int>(kind)];
    to.PaddedText(std::string(kSignature).append(kindWord).append(kSignatureEnd), kSignatureField);
    to.U32(MajorOf(version)).U32(MinorOf(version));
    to.U32(pageTablePosition).U32(indexBase).U32(nodeTotal).Zeros(kReservedField);
}
