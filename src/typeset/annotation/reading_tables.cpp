// Each table is read on first use and kept; a missing one is not looked for again.
#include "core/util/paths.h"
#include "platform/files/file.h"
#include "typeset/annotation/pinyin.h"

namespace {

using Table = std::vector<uint8_t>;

Table ReadTable(std::string_view name) {
    return platform::ReadWholeFile(utilProgramPath(name)).value_or(Table());
}

// 0 where the table has no entry.
template <class Entry>
Entry EntryOf(const Table& table, char16_t code) {
    const size_t offset = (code - size_t{kFirstReadIdeograph}) * sizeof(Entry);
    const bool exists = phonHasReading(code) && offset + sizeof(Entry) <= table.size();
    return exists ? ByteReader(table).At(offset).Read<Entry>() : 0;
}

// Reads the whole rule, whether or not it holds.
bool RuleHolds(ByteReader& record, CodeView text, size_t at) {
    const uint16_t counts = record.U16();
    bool holds = true;
    for (size_t distance = 1; distance <= (counts & 0xFu); ++distance) {
        holds &= record.U16() == txtWordAt(text, at - distance);
    }
    for (size_t distance = 1; distance <= counts >> 4u; ++distance) {
        holds &= record.U16() == txtWordAt(text, at + distance);
    }
    return holds;
}

char16_t ChooseReading(const Table& table, uint32_t entry, CodeView text, size_t at) {
    const size_t length = ((entry & ~kExtendedReadings) >> kReadingBlocksShift) * kReadingBlockBytes;
    ByteReader rest = ByteReader(table).At(entry % (1u << kReadingBlocksShift));
    ByteReader record(rest.Bytes(std::min(length, rest.Left())));

    const char16_t first = record.At(0).U16() & Syllable::kSoundBits;
    for (char16_t item = 0; (item & Syllable::kOneOfSeveral) == 0 && !record.AtEnd();) {
        item = record.U16();
        if ((item & Syllable::kByContext) != 0 && RuleHolds(record, text, at)) {
            return (item & Syllable::kSoundBits) | Syllable::kByContext;
        }
    }
    return first | Syllable::kOneOfSeveral;
}

}  // namespace

char16_t phonReadingInContext(CodeView text, size_t at) {
    static const Table table = ReadTable("autophon.tbl");
    const auto entry = EntryOf<uint32_t>(table, txtWordAt(text, at));
    if ((entry & kExtendedReadings) == 0) {
        return (entry & Syllable::kSoundBits) | (entry > UINT16_MAX ? Syllable::kOneOfSeveral : 0);
    }
    try {
        return ChooseReading(table, entry, text, at);
    } catch (const DamagedData&) {
        return 0;
    }
}

char16_t phonReadingFromTable(char16_t code, AnnotationKind kind) {
    if (kind >= AnnotationKind::CharacterAbove) {
        static const Table characters = ReadTable("AutoHg.tbl");
        return EntryOf<uint16_t>(characters, code);
    }
    static const Table syllables = ReadTable("AutoPh.tbl");
    return EntryOf<uint16_t>(syllables, code);
}
