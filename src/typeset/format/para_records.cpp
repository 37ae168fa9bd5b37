/*
 * Reads and writes the prefix of a paragraph, a run of records for layout fields mixed with
 * ordinary attribute tags. A record opens with a word that holds its kind above bit 10 and a field
 * id below. txtApplyParaPrefix steps through the prefix with txtNextPrefixCode, sending records to
 * txtApplyParaRecord, which finds the field's store function in a table, and tags to
 * txtApplyAttrTag. The encoders at the end produce the same layout, so a change to one side has to
 * be made on the other.
 */
#include "typeset/format/para_records.h"

#include <algorithm>
#include <bit>

#include "typeset/format/attribute_interpreter.h"

namespace {

// The numbers matter: for small and long records the kind is also the count of value words after
// the first word.
enum RecordKind : char16_t { kTabRecord, kSmallRecord, kLongRecord };
constexpr int kRecordKindShift = 10;
constexpr char16_t kRecordIdMask = (1 << kRecordKindShift) - 1;
constexpr size_t kTabStopWords = 6;

template <auto Member>
void Store(ParaFORMAT& format, uint32_t value) {
    format.*Member = static_cast<std::remove_reference_t<decltype(format.*Member)>>(value);
}

// A nonzero value sets the whole mask, not the bits of the value: 1 for BreakRules turns on all
// four bits of kParaBreakRules.
template <auto Member, uint32_t Mask>
void Switch(ParaFORMAT& format, uint32_t value) {
    Store<Member>(format, value != 0 ? format.*Member | Mask : format.*Member & ~Mask);
}

// The value is shifted up to the mask's lowest bit, and what falls outside the mask is dropped: 3
// under kParaVerticalPunctuation becomes 0x30000.
template <uint32_t Mask>
void StoreInFlags(ParaFORMAT& format, uint32_t value) {
    format.ParaFlags = (format.ParaFlags & ~Mask) | (value << std::countr_zero(Mask) & Mask);
}

// Giving a room also selects the rule that uses it, so of a Start record and a MinRoom record the
// later one decides Start.
void StoreMinRoom(ParaFORMAT& format, uint32_t value) {
    format.MinRoom = static_cast<int32_t>(value);
    format.Start = StartRule::WithRoom;
}

template <class Field>
struct FieldRow {
    Field field;
    void (*store)(ParaFORMAT& format, uint32_t value);
};

using P = ParaFORMAT;

constexpr FieldRow<SmallField> kSmallFields[] = {
    {SmallField::BreakRules, Switch<&P::ParaFlags, kParaBreakRules>},
    {SmallField::RunsOn, Switch<&P::ParaFlags, kParaRunsOn>},
    {SmallField::Spare, Switch<&P::ParaFlags, kParaSpare>},
    {SmallField::AnnotationsTakeRoom, Switch<&P::ParaFlags, kParaAnnotationsTakeRoom>},
    {SmallField::Alignment, Store<&P::Alignment>},
    {SmallField::Start, Store<&P::Start>},
    {SmallField::HyphenLanguage, Store<&P::HyphenLanguage>},
    {SmallField::Grid, Store<&P::Grid>},
    {SmallField::FillLeader, Store<&P::FillLeader>},
    {SmallField::AnnotationAlignment, Store<&P::AnnotationAlignment>},
    {SmallField::ListMark, Store<&P::ListMark>},
    {SmallField::PunctuationStyle, Store<&P::StyleByte2>},
    {SmallField::Kerning, Switch<&P::EffectFlags, kKerningOn>},
    {SmallField::KeepWithNext, Store<&P::KeepWithNext>},
    {SmallField::KeepTogether, Store<&P::KeepTogether>},
    {SmallField::MinLinesAtEnd, Store<&P::MinLinesAtEnd>},
    {SmallField::MinLinesAtStart, Store<&P::MinLinesAtStart>},
    {SmallField::VerticalPunctuation, StoreInFlags<kParaVerticalPunctuation>},
    {SmallField::PunctuationClasses, StoreInFlags<kParaPunctuationClasses>},
};

constexpr FieldRow<LongField> kLongFields[] = {
    {LongField::FirstIndent, Store<&P::FirstIndent>},
    {LongField::LeftIndent, Store<&P::LeftIndent>},
    {LongField::SpaceBefore, Store<&P::SpaceBefore>},
    {LongField::RightIndent, Store<&P::RightIndent>},
    {LongField::SpaceAfter, Store<&P::SpaceAfter>},
    {LongField::LastLineRatio, Store<&P::LastLineRatio>},
    {LongField::LineSpacingRatio, Store<&P::LineSpacingRatio>},
    {LongField::MinRoom, StoreMinRoom},
    {LongField::ListIndent, Store<&P::ListIndent>},
    {LongField::AnnotationGapRatio, Store<&P::AnnotationGapRatio>},
    {LongField::AnnotationTextRatio, Store<&P::AnnotationTextRatio>},
    {LongField::ZhuyinRatio, Store<&P::ZhuyinRatio>},
    {LongField::PinyinRatio, Store<&P::PinyinRatio>},
    {LongField::SingleAnnotationRatio, Store<&P::SingleAnnotationRatio>},
    {LongField::BaseSize, Store<&P::BaseSize>},
    {LongField::FillLeaderSpacing, Store<&P::FillLeaderSpacing>},
};

// An id without a row changes nothing. For long records that is normal, since the spacing ids are
// handled by FindSpacing instead.
template <class Field, size_t Count>
void StoreField(const FieldRow<Field> (&rows)[Count], ParaFORMAT& format, uint16_t id, uint32_t value) {
    const auto row = std::ranges::find(rows, Field{id}, &FieldRow<Field>::field);
    if (row != std::end(rows)) row->store(format, value);
}

// The spacings come in threes: natural, least, most.
int32_t* FindSpacing(ParaFORMAT& format, int id) {
    // The order has to match the threes. An offset of 7 from LongField::Spacing gives 7 % 3 = 1,
    // the least, and 7 / 3 = 2, kSpacingCjkToLetter. Offsets 0 to 11 cover the first four kinds;
    // the digit spacing has a separate run of three ids.
    const std::array tables = {&format.SpaceNatural, &format.SpaceMin, &format.SpaceMax};
    constexpr int kParts = std::tuple_size_v<decltype(tables)>;
    const int first = id - static_cast<int>(LongField::Spacing);
    const int last = id - static_cast<int>(LongField::DigitSpacing);
    if (first >= 0 && first / kParts < kSpacingCjkToDigit) return &(*tables[first % kParts])[first / kParts];
    if (last >= 0 && last < kParts) return &(*tables[last])[kSpacingCjkToDigit];
    return nullptr;
}

std::vector<TabStop> ReadTabStops(CodeView words) {
    std::vector<TabStop> stops;
    // Six words make a stop: kind, two of position, leader, two of leader spacing. A shorter
    // remainder at the end is ignored.
    for (; words.size() >= kTabStopWords; words.remove_prefix(kTabStopWords)) {
        stops.push_back({words[0], txtClampLength(static_cast<int32_t>(txtLongAt(words, 1))), words[3],
                         static_cast<int32_t>(txtLongAt(words, 4))});
    }
    return stops;
}

// Low word first: -491 becomes 0xFE15, 0xFFFF.
CodeString LongWords(int32_t value) {
    return {static_cast<char16_t>(value), static_cast<char16_t>(value >> 16)};
}

// The id must fit in ten bits, or it would spill into the kind. Long field 5 gives 0x805.
char16_t RecordWord(RecordKind kind, uint16_t id) {
    return static_cast<char16_t>(kind << kRecordKindShift | id);
}

}  // namespace

// Tags are tested for first, as their length comes from txtNextCode. A tab record gives its length
// in its second word, so two stops, 12 words, make a step of 14; small records take 2 words and
// long ones 3. The result is capped at the end of the prefix, so a record cut short still ends the
// loop.
size_t txtNextPrefixCode(CodeView prefix, size_t at) {
    const char16_t word = txtWordAt(prefix, at);
    if (txtIsFormatTag(word)) return txtNextCode(prefix, at);
    const size_t kind = word >> kRecordKindShift;
    return std::min(at + (kind == kTabRecord ? 2 + txtWordAt(prefix, at + 1) : 1 + kind), prefix.size());
}

void txtApplyParaPrefix(ParaFORMAT& format, const ParaFORMAT& base, CodeView prefix) {
    for (size_t at = 0; at < prefix.size(); at = txtNextPrefixCode(prefix, at)) {
        const CodeView element = txtSlice(prefix, at, txtNextPrefixCode(prefix, at));
        if (!txtIsFormatTag(element[0])) {
            txtApplyParaRecord(format, element);
        } else if (const auto attribute = txtDecodeAttr(element)) {
            // Tags can inherit from the base, whereas records have no inherit marker and store
            // their value as it is.
            txtApplyAttrTag(format, &base, *attribute);
        }
    }
}

void txtApplyParaRecord(ParaFORMAT& format, CodeView record) {
    const size_t kind = txtWordAt(record, 0) >> kRecordKindShift;
    const uint16_t id = txtWordAt(record, 0) & kRecordIdMask;
    // A small record needs two words and a long one three; one cut short is dropped before its
    // value is read.
    if (record.size() <= kind) return;

    if (kind == kTabRecord) {
        // Replaces the whole list with a new one, so formats that share the old list keep it. A
        // record without stops leaves the format with none.
        format.TabStops = std::make_shared<const std::vector<TabStop>>(ReadTabStops(txtSlice(record, 2)));
    } else if (kind == kSmallRecord) {
        StoreField(kSmallFields, format, id, record[1]);
    } else if (kind == kLongRecord) {
        StoreField(kLongFields, format, id, txtLongAt(record, 1));
        if (int32_t* spacing = FindSpacing(format, id)) *spacing = static_cast<int32_t>(txtLongAt(record, 1));
    }
}

CodeString txtEncodeParaRecord(SmallField field, uint16_t value) {
    return {RecordWord(kSmallRecord, static_cast<uint16_t>(field)), value};
}

CodeString txtEncodeParaRecord(LongField field, int32_t value) {
    return RecordWord(kLongRecord, static_cast<uint16_t>(field)) + LongWords(value);
}

CodeString txtEncodeTabStops(std::span<const TabStop> stops) {
    // The second word counts words, not stops, as txtNextPrefixCode expects.
    CodeString record = {RecordWord(kTabRecord, 0), static_cast<char16_t>(stops.size() * kTabStopWords)};
    for (const TabStop& stop : stops) {
        record += stop.kind + LongWords(stop.position) + stop.leader + LongWords(stop.leaderSpacing);
    }
    return record;
}
