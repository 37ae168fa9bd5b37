/*
 * Carries the offsets stored for a frame across a change in one paragraph, so that its lines stay
 * usable until the next layout. The edit is first turned into a span of old and new offsets; the
 * frame's start and end, and then the line records, are moved by that span. Last, the place to
 * resume layout is moved back as far as the paragraph formats demand. The text must already hold
 * the new codes when this is called.
 */
#include "typeset/frame/text_edit.h"

#include <algorithm>

#include "typeset/format/doc_info.h"
#include "typeset/format/typeset_status.h"

namespace {

// Offsets in the paragraph as it was.
struct EditedSpan {
    // Where an offset lies now.
    size_t Moved(size_t offset) const {
        // With start 10, oldEnd 14 and newEnd 12, offset 20 moves to 18, 12 falls back to 10, and
        // 5 stays.
        return offset >= oldEnd ? offset - oldEnd + newEnd : std::min(offset, start);
    }

    size_t wordStart = 0;  // The word's hyphenation may change, so it counts as edited.
    size_t start = 0;
    size_t oldEnd = 0;
    size_t newEnd = 0;
};

// The text is the edited one, so newEnd is cut to its length; that is how kToParagraphEnd comes to
// mean the end of the paragraph. Negative offsets and counts are taken as 0.
EditedSpan SpanOf(const TextEdit& edit, CodeView text) {
    const size_t start = std::min<size_t>(std::max(edit.at.offset, 0), text.size());
    size_t wordStart = start;
    while (wordStart > 0 && txtCharClass(text[wordStart - 1], 0).kind == CharClass::Letter) --wordStart;
    return {wordStart, start, start + std::max(edit.oldCount, 0),
            std::min(start + std::max(edit.newCount, 0), text.size())};
}

bool InSameParagraph(const TextPosition& a, const TextPosition& b) {
    return a.section == b.section && a.paragraph == b.paragraph;
}

void MovePositions(FrameTxtINFO& info, const TextPosition& at, const EditedSpan& span) {
    const auto move = [&](TextPosition& position) {
        // Positions at or before the edit keep their offset, so text put in at the very start of
        // the frame falls inside it.
        if (!InSameParagraph(position, at) || position.offset <= at.offset) return;
        position.offset = static_cast<int32_t>(span.Moved(position.offset));
    };
    move(info.start);
    move(info.end);
    // Text put in at the frame's very end is the frame's.
    if (InSameParagraph(info.end, at) && info.end.offset == at.offset)
        info.end.offset = WrapAdd(at.offset, 1);
}

// The records are in text order: a ParagraphStart decides whether the lines after it belong to the
// edited paragraph.
void MoveLines(LineBlock& lines, const TextPosition& at, const EditedSpan& span) {
    bool inParagraph = false;
    for (LineRecord& record : lines.Records()) {
        if (const auto* start = std::get_if<ParagraphStart>(&record)) {
            inParagraph = InSameParagraph(start->position, at);
        } else if (auto* object = std::get_if<ObjectLine>(&record); object && inParagraph) {
            object->itemOffset = span.Moved(object->itemOffset);
        } else if (auto* line = std::get_if<TxtLINE>(&record); line && inParagraph) {
            // This compares offsets from before the edit, so it has to come before the line's own
            // offsets are moved. Both ends count as touching, which also marks a line that ends
            // just where the edit begins.
            if (line->codeStart <= span.oldEnd && line->codeEnd >= span.wordStart) {
                line->flags.Set(LineFlag::Changed);
                if (line->codeEnd >= span.oldEnd) line->flags.Set(LineFlag::ToRepaint);
            }
            // A paragraph's first line must go on starting at 0. Three codes inserted at 0 would
            // otherwise move its start to 3 and leave the new text in no line.
            if (line->codeStart > 0) line->codeStart = span.Moved(line->codeStart);
            line->codeEnd = span.Moved(line->codeEnd);
        }
    }
}

// Lines that have to stay together are laid out together.
TextPosition ResumePosition(const StringINFO& text, TextPosition position) {
    // The position must name an existing paragraph, as the result of the search is not checked.
    const auto formatAt = [&text](const TextPosition& at) {
        return TypesetSTATUS(*text.FindParagraph(at), txtDocumentFormats(), false).Paragraph();
    };
    const ParaFORMAT format = formatAt(position);
    // Such a paragraph may break differently above the edit too, so it is laid out from its
    // beginning.
    if (format.KeepTogether || format.MinLinesAtEnd > 1 || format.MinLinesAtStart > 1) position.offset = 0;
    // Follows a chain of paragraphs that are kept with the next, but not beyond the start of the
    // section.
    while (position.paragraph > 0 && formatAt({position.section, position.paragraph - 1}).KeepWithNext) {
        position = {position.section, position.paragraph - 1};
    }
    return position;
}

}  // namespace

// If the paragraph does not exist, nothing is moved or marked and the edit's own position comes
// back.
TextPosition txtTypesetRange(FrameTxtINFO& info, const TextEdit& edit) {
    const ParaGRAPH* paragraph = info.text ? info.text->FindParagraph(edit.at) : nullptr;
    if (!paragraph) return edit.at;
    const EditedSpan span = SpanOf(edit, paragraph->Text());
    MovePositions(info, edit.at, span);
    if (info.lines) MoveLines(*info.lines, edit.at, span);
    return ResumePosition(*info.text,
                          {edit.at.section, edit.at.paragraph, static_cast<int32_t>(span.wordStart)});
}
