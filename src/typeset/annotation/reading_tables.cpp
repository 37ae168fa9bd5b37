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

const Table& Readings() {
    static const Table table = ReadTable("autophon.tbl");
    return table;
}

// Calls visit(reading, holds) for each reading of the character at `at`, the usual one first. `holds` says
// that the reading has a context rule which the text meets.
void ForEachReading(CodeView text, size_t at, auto visit) {
    const auto entry = EntryOf<uint32_t>(Readings(), txtWordAt(text, at));
    if ((entry & kExtendedReadings) == 0) {
        for (uint32_t rest = entry; rest != 0; rest >>= 16) visit(rest & Syllable::kSoundBits, false);
        return;
    }
    try {
        const size_t length = ((entry & ~kExtendedReadings) >> kReadingBlocksShift) * kReadingBlockBytes;
        ByteReader rest = ByteReader(Readings()).At(entry % (1u << kReadingBlocksShift));
        ByteReader record(rest.Bytes(std::min(length, rest.Left())));
        for (char16_t item = 0; (item & Syllable::kOneOfSeveral) == 0;) {
            item = record.U16();
            visit(item & Syllable::kSoundBits,
                  (item & Syllable::kByContext) != 0 && RuleHolds(record, text, at));
        }
    } catch (const DamagedData&) {
        // The readings before the damage stand.
    }
}

}  // namespace

char16_t phonReadingInContext(CodeView text, size_t at) {
    char16_t chosen = 0;
    ForEachReading(text, at, [&chosen](char16_t reading, bool holds) {
        if ((chosen & Syllable::kByContext) != 0) return;
        if (holds) {
            chosen = reading | Syllable::kByContext;
        } else {
            chosen = chosen == 0 ? reading : chosen | Syllable::kOneOfSeveral;
        }
    });
    return chosen;
}

CodeString phonReadingsOf(char16_t code) {
    constexpr size_t kMaxReadings = 10;
    CodeString readings;
    ForEachReading({&code, 1}, 0, [&readings](char16_t reading, bool) {
        if (readings.size() < kMaxReadings && readings.find(reading) == CodeString::npos) readings += reading;
    });
    return readings;
}

char16_t phonReadingFromTable(char16_t code, AnnotationKind kind) {
    if (kind >= AnnotationKind::CharacterAbove) {
        static const Table characters = ReadTable("AutoHg.tbl");
        return EntryOf<uint16_t>(characters, code);
    }
    static const Table syllables = ReadTable("AutoPh.tbl");
    return EntryOf<uint16_t>(syllables, code);
}
