// Annotations: a reading or a small text that is set above, below or beside a character or a run.
// Tags 12 and 15 give one to the element that follows them; a character attribute gives one to all.
#pragma once

#include "typeset/format/typeset_status.h"
#include "typeset/layout/glue.h"

enum class AnnotationKind : uint8_t {
    None,
    Pinyin,
    ZhuyinBeside,
    ZhuyinAbove,
    CharacterAbove,
    CharacterBelow,
};

// How an annotation text and its base share a width when one is the shorter.
enum class AnnotationAlign : uint8_t {
    Spread,  // With half a gap at either end.
    Left,
    Centred,
    Right,
    Justified,
    SpreadFlush,  // Like Spread, but at the edges of a line the base is flush with the margin.
};

// The subtypes of tag 15 that carry a text.
constexpr char16_t kAnnotationTextAbove = 256;
constexpr char16_t kAnnotationTextBelow = 257;

struct AnnotationContext {
    // Takes note of a tag 12-15.
    void Apply(CodeView element);

    bool HasText() const { return !above.empty() || !below.empty(); }
    bool Any() const { return kind != AnnotationKind::None || HasText(); }

    AnnotationKind kind = AnnotationKind::None;
    char16_t reading = 0;  // A packed syllable, or the character itself; 0 shows nothing.
    CodeView above;
    CodeView below;
};

// Gives the character at `at` the state's automatic annotation, unless it has one. Only pinyin has a
// width that depends on the reading, so layout does without `allReadings`.
void txtAnnotateAutomatically(AnnotationContext& context, const TxtSTATUS& state, CodeView text, size_t at,
                              bool allReadings);

// The class of the character `code` at `at`, which its annotation and its neighbours can change.
TxtClass txtClassInContext(const AnnotationContext& context, char16_t code, CodeView text, size_t at,
                           bool atLineStart, uint32_t paraFlags);

// Whether zhuyin stands in a column that widens the character, and not alongside the line.
bool txtZhuyinTakesWidth(const TypesetSTATUS& state, AnnotationKind kind);
int32_t txtZhuyinThickness(const TypesetSTATUS& state);

// Gives a unit, whose width and stretch points are those of its base, the room that its annotation takes.
void txtMeasureAnnotation(const TypesetSTATUS& state, const AnnotationContext& context, TxtUnit& unit);
