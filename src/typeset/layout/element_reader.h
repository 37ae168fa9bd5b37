// Reads a line's codes as measured elements. Layout, output and hit tests all read through here, so they
// cannot disagree about a width.
#pragma once

#include "typeset/annotation/annotation.h"
#include "typeset/layout/line_records.h"

// What is left of a group that is set in several small lines.
struct GroupText {
    CodeView codes;
    size_t start = 0;  // In the paragraph's text.
    int lineCount = 1;
};

struct TxtElement {
    bool IsCharacter() const { return txtIsCharacter(code); }
    bool IsItem() const { return code == kTagItem || code == kTagInlineObject; }

    char16_t code = kTagEndOfText;  // A character as it is shown, or a tag.
    size_t lead = 0;                // Where the tags before it begin.
    size_t start = 0;
    size_t next = 0;

    TxtUnit unit;                                 // A group's width is for its reader to find.
    CharClass arrivalClass = CharClass::Control;  // Decides on a break before it.
    int32_t size = 0;                             // The character width in force.
    bool floats = false;
    AnnotationContext annotation;
    GroupText group;
};

class ElementReader {
public:
    // Reads from the line's first code up to `end`, and applies the attributes on the way to `state`.
    // `allReadings`: see txtAnnotateAutomatically.
    ElementReader(const ParaGRAPH& paragraph, TypesetSTATUS& state, const TxtLINE& line, size_t end,
                  bool allReadings);

    // At the end, and ever after, an element of code kTagEndOfText.
    TxtElement Next();

private:
    // Each is false for codes that make no element.
    bool Read(TxtElement& element);
    bool ReadCharacter(TxtElement& element) const;
    bool ReadRun(TxtElement& element) const;
    bool ReadGroup(TxtElement& element, size_t groupStart);
    bool ReadItem(TxtElement& element) const;

    const ParaGRAPH& paragraph_;
    CodeView text_;
    TypesetSTATUS& state_;
    size_t at_;
    size_t end_;
    bool allReadings_;
    bool insideGroup_;
    bool first_ = true;
    bool dropsSpace_;  // The space at which the line before was broken.
};

// The start of the group that position `at` lies in.
size_t txtFindGroupStart(CodeView text, size_t at);

// The glue before `element`, kerning included.
Glue txtGlueBefore(const TypesetSTATUS& state, const TxtElement& previous, const TxtElement& element);
