/*
 * Reads the first directory of a TIFF file into a map from tag to field, checks that the picture
 * is made of JPEG strips, and collects the strips from the top. Numbers pass through ByteOrder,
 * which the first two bytes of the file set. The result holds spans into the file's bytes, so
 * these must outlive it; JpegFileOf alone makes a copy. DamagedData thrown on the way becomes an
 * empty result.
 */
#include "drivers/images/tiff_jpeg_strips.h"

#include <algorithm>
#include <map>

namespace {

enum Tag : uint16_t {
    kImageWidth = 256,
    kImageLength = 257,
    kCompression = 259,
    kStripOffsets = 273,
    kRowsPerStrip = 278,
    kStripByteCounts = 279,
    kPlanarConfiguration = 284,
    kTileWidth = 322,
    kJpegTables = 347,
};

constexpr uint32_t kJpegCompression = 7;
constexpr uint32_t kChunky = 1;  // All samples of a pixel together.
constexpr uint32_t kTiffMagic = 42;

constexpr uint16_t kShortType = 3, kLongType = 4;
constexpr size_t kEntryBytes = 12;
constexpr size_t kInlineValueBytes = 4;

// A JPEG file begins and ends with these; the strips and the shared tables are each such a file.
constexpr std::string_view kStartOfImage = "\xFF\xD8", kEndOfImage = "\xFF\xD9";

// Numbers of either byte order, as the header says.
struct ByteOrder {
    bool bigEndian = false;

    // The bytes 01 02 give 0x0102 = 258 in big-endian order and 0x0201 = 513 in little-endian
    // order. The reader moves on by `bytes`, of which the result can hold 4.
    uint32_t Read(ByteReader& reader, size_t bytes) const {
        uint32_t value = 0;
        for (size_t i = 0; i < bytes; ++i) {
            const uint32_t byte = reader.U8();
            value = bigEndian ? value << 8 | byte : value | byte << (8 * i);
        }
        return value;
    }
};

// entry = tag:2 type:2 count:4 (values, when they fit in 4 bytes | offset of the values):4
struct Field {
    size_t valueBytes = 1;
    uint32_t count = 0;
    ByteReader values;
};

using Directory = std::map<uint16_t, Field>;

// `entry` stands at the count and is a copy, so reading it here does not move the caller's. Two
// shorts take 4 bytes and lie in the entry itself; three take 6, so the entry holds their offset
// in the file.
Field ReadField(ByteSpan file, const ByteOrder& order, ByteReader entry, uint16_t type) {
    Field field;
    field.valueBytes = type == kShortType ? 2 : type == kLongType ? 4 : 1;
    field.count = order.Read(entry, 4);
    // The product needs 64 bits: a count of 0x80000000 shorts would wrap to 0 in 32 bits and pass
    // for an inlined value.
    const bool inlined = uint64_t{field.count} * field.valueBytes <= kInlineValueBytes;
    field.values = inlined ? entry : ByteReader(file).At(order.Read(entry, 4));
    // The whole array is demanded here, before NumbersOf or the shared tables rely on the count.
    field.values.Require(field.count, field.valueBytes);
    return field;
}

// directory = count:2 entry*
Directory ReadDirectory(ByteSpan file, const ByteOrder& order, ByteReader directory) {
    Directory fields;
    for (uint32_t left = order.Read(directory, 2); left > 0; --left) {
        // Each entry gets a reader over its own 12 bytes, so the directory moves on by the same
        // step however much of the entry is read, and inlined values cannot run into the next
        // entry.
        ByteReader entry(directory.Bytes(kEntryBytes));
        const auto tag = static_cast<uint16_t>(order.Read(entry, 2));
        const auto type = static_cast<uint16_t>(order.Read(entry, 2));
        // When a tag occurs twice, the later entry replaces the earlier one.
        fields.insert_or_assign(tag, ReadField(file, order, entry, type));
    }
    return fields;
}

// A missing tag and a field with a count of 0 both give an empty list, which NumberOf answers with
// its default.
std::vector<uint32_t> NumbersOf(const Directory& fields, const ByteOrder& order, uint16_t tag) {
    std::vector<uint32_t> numbers;
    const auto found = fields.find(tag);
    if (found == fields.end()) return numbers;
    ByteReader values = found->second.values;
    for (uint32_t i = 0; i < found->second.count; ++i)
        numbers.push_back(order.Read(values, found->second.valueBytes));
    return numbers;
}

uint32_t NumberOf(const Directory& fields, const ByteOrder& order, uint16_t tag, uint32_t otherwise) {
    const std::vector<uint32_t> numbers = NumbersOf(fields, order, tag);
    return numbers.empty() ? otherwise : numbers.front();
}

}  // namespace

// The tables end where the strip begins.
std::vector<uint8_t> TiffJpegStrips::JpegFileOf(size_t index) const {
    const ByteSpan strip = strips[index];
    const bool joins = platform::AsText(sharedTables).ends_with(kEndOfImage) &&
                       platform::AsText(strip).starts_with(kStartOfImage);
    std::vector<uint8_t> file;
    // The end marker of the tables and the start marker of the strip are dropped, so that one file
    // remains: tables of 100 bytes and a strip of 1000 give 98 + 998 = 1096. Without tables, or
    // when the markers are not in place, the strip is returned alone.
    if (joins) file.assign(sharedTables.begin(), sharedTables.end() - kEndOfImage.size());
    file.insert(file.end(), strip.begin() + (joins ? kStartOfImage.size() : 0), strip.end());
    return file;
}

// tiff = ("II" | "MM") 42:2 offset of the first directory:4
std::optional<TiffJpegStrips> ReadTiffJpegStrips(ByteSpan file) try {
    ByteReader header(file);
    const std::string_view byteOrder = header.Text(2);
    if (byteOrder != "II" && byteOrder != "MM") return std::nullopt;
    const ByteOrder order{byteOrder == "MM"};
    if (order.Read(header, 2) != kTiffMagic) return std::nullopt;
    const Directory fields = ReadDirectory(file, order, header.At(order.Read(header, 4)));

    const auto number = [&](uint16_t tag, uint32_t otherwise) {
        return NumberOf(fields, order, tag, otherwise);
    };
    if (number(kCompression, 0) != kJpegCompression || number(kPlanarConfiguration, kChunky) != kChunky ||
        fields.contains(kTileWidth))
        return std::nullopt;

    const auto clamped = [](uint32_t value) {
        return static_cast<int32_t>(std::min<uint32_t>(value, INT32_MAX));
    };
    TiffJpegStrips strips{.size = {clamped(number(kImageWidth, 0)), clamped(number(kImageLength, 0))}};
    // Without the tag all rows lie in one strip: the default is clamped to INT32_MAX. A value of 0
    // becomes 1, as the number is a divisor below.
    strips.rowsPerStrip = std::max(1, clamped(number(kRowsPerStrip, UINT32_MAX)));

    const std::vector<uint32_t> offsets = NumbersOf(fields, order, kStripOffsets);
    const std::vector<uint32_t> lengths = NumbersOf(fields, order, kStripByteCounts);
    // Rounded up, so 100 rows at 16 a strip need (100 + 15) / 16 = 7 strips. The sum is made in 64
    // bits because rowsPerStrip may be INT32_MAX.
    const int64_t needed = (int64_t{strips.size.height} + strips.rowsPerStrip - 1) / strips.rowsPerStrip;
    // Strips beyond those needed are accepted but not collected; too few, or offsets without
    // matching lengths, refuse the file.
    if (strips.size.Empty() || offsets.size() != lengths.size() || std::ssize(offsets) < needed)
        return std::nullopt;
    if (const auto tables = fields.find(kJpegTables); tables != fields.end())
        strips.sharedTables = ByteReader(tables->second.values).Bytes(tables->second.count);
    // The strips of an undamaged file do not overlap, so together they are no larger than the file.
    uint64_t total = 0;
    for (int64_t i = 0; i < needed; ++i) {
        strips.strips.push_back(ByteReader(file).At(offsets[i]).Bytes(lengths[i]));
        total += lengths[i];
    }
    // Each strip may lie inside the file and still be named many times: ten strips that all point
    // at the same 1000 bytes of a 5000 byte file add up to 10000 and are refused.
    if (total > file.size()) return std::nullopt;
    return strips;
} catch (const DamagedData&) {
    return std::nullopt;
}
