// Makes the text of text frames in code, for tests and for the sample title. Texts are UTF-8, in which
// '\n' is a forced line break and '\t' a tab. Lengths are pixels; proportions are plain numbers, 1 being
// the character size.
//
//     using namespace rich_text;
//     Story story;
//     story.Paragraph(Bold("Hello") + ", " + Pinyin("世界") + "。").Align(LineAlignment::Centred).Size(24);
//     story.Columns(2, 20).Paragraph("See " + Hot(7, Underlined("the note")) + " on " + Formula("x^2"));
//     auto frame = AddTextFrame(page, "story", {20, 20, 320, 200}, story);
//     OnHotText(*frame, 7, title_builder::Link(LinkType::NextPage));
#pragma once

#include "title_builder/title_builder.h"
#include "typeset/annotation/annotation.h"
#include "typeset/format/para_records.h"
#include "typeset/frame/text_frame.h"
#include "typeset/items/embedded_item.h"

namespace rich_text {

using platform::Color;

// A piece of a paragraph; join them with +.
struct Text {
    Text() = default;
    Text(std::string_view utf8);
    Text(const char* utf8) : Text(std::string_view(utf8)) {}
    Text(const std::string& utf8) : Text(std::string_view(utf8)) {}
    Text(CodeString raw) : codes(std::move(raw)) {}

    CodeString codes;
};
Text operator+(const Text& first, const Text& second);

int32_t Fraction(double proportion);

// ---- Character attributes. After its text, each goes back to the paragraph's own value.

// Keys of the standard font tables.
inline constexpr uint32_t kSong = 0x40500000;
inline constexpr uint32_t kHei = 0x38700000;
inline constexpr uint32_t kSerifItalic = 0x048F97AA;
inline constexpr uint32_t kSerifBold = 0x08EA5B2A;
inline constexpr uint32_t kSans = 0x9619E00A;
inline constexpr uint32_t kSansBold = 0x9789600A;
inline constexpr uint32_t kMonospace = 0x52B14F4A;

Text CjkFont(uint32_t key, const Text& text);
Text WesternFont(uint32_t key, const Text& text);
Text Bold(const Text& text);
Text Italic(const Text& text);
// As the screen shows it.
Text Colored(Color color, const Text& text);
// A placement of 0 aligns the top with that of the line, 1 the bottom.
Text Sized(double scale, const Text& text, double placement = 1);
Text Superscript(const Text& text);
Text Subscript(const Text& text);
Text Widened(double scale, const Text& text);
Text Spaced(double letterSpacing, const Text& text);
Text Slanted(double degrees, const Text& text);
Text WithEffect(StandardEffect effect, const Text& text);
Text Styled(StyleBit style, const Text& text);
Text Underlined(const Text& text);
Text Hot(int32_t id, const Text& text);

// ---- Annotations

// With the readings of the table.
Text Pinyin(const Text& text);
Text Zhuyin(const Text& text, AnnotationKind kind = AnnotationKind::ZhuyinBeside);
// One character with the given syllable, such as "cháng".
Text ReadAs(std::string_view syllable, const Text& character);
// The base is plain text, and is never broken.
Text Annotated(const Text& base, const Text& above, const Text& below = {});

// ---- Items

// Takes up whatever room its line has left.
Text Fill();
// Plain text in several small lines within one line.
Text Stacked(int lines, const Text& text);
// Plain text that stands across a vertical line.
Text Upright(const Text& text);
Text Formula(std::string_view formula, ItemPlacement placement = {});
// Centred, on a line of its own.
Text DisplayFormula(std::string_view formula);
// The type is an image reader's, or a vector importer's.
Text Picture(std::string_view file, int32_t type, Size size, ItemPlacement placement = {},
             int32_t margin = 0);

// ---- Paragraphs and sections

// A handle on a story's last paragraph, good until the next is added.
class ParagraphBuilder {
public:
    explicit ParagraphBuilder(ParaGRAPH& paragraph) : paragraph_(&paragraph) {}

    ParagraphBuilder Align(LineAlignment alignment) const;
    ParagraphBuilder Size(int32_t characterSize) const { return Set(LongField::BaseSize, characterSize); }
    ParagraphBuilder Fonts(uint32_t cjk, uint32_t western) const;
    ParagraphBuilder Ink(Color color) const;
    // In characters; negative hangs.
    ParagraphBuilder FirstIndent(double indent) const {
        return Set(LongField::FirstIndent, Fraction(indent));
    }
    ParagraphBuilder Indents(int32_t left, int32_t right) const;
    ParagraphBuilder Space(int32_t before, int32_t after) const;
    ParagraphBuilder LineSpacing(double gap) const { return Set(LongField::LineSpacingRatio, Fraction(gap)); }
    ParagraphBuilder ListMark(char16_t mark) const { return Set(SmallField::ListMark, mark); }
    ParagraphBuilder Tabs(const std::vector<TabStop>& stops) const {
        return Prefix(txtEncodeTabStops(stops));
    }

    ParagraphBuilder Set(SmallField field, uint16_t value) const;
    ParagraphBuilder Set(LongField field, int32_t value) const;
    ParagraphBuilder Prefix(const CodeString& codes) const;

private:
    ParaGRAPH* paragraph_;
};

class Story {
public:
    Story() = default;
    // Of one paragraph.
    explicit Story(const Text& text) { Paragraph(text); }

    ParagraphBuilder Paragraph(const Text& text = {});
    // Begins a section.
    Story& Columns(uint32_t count, int32_t gap = 0, Balancing balancing = Balancing::Balanced);

    StringINFO text;
};

// ---- Frames

title_builder::ObjectBuilder<ShapeTxtFRAME> AddTextFrame(title_builder::Objects owner, std::string_view name,
                                                         const Rect& box, const Story& story);
void OnHotText(ShapeTxtFRAME& frame, int32_t id, const title_builder::Action& action);

// For ObjectBuilder::With.
void Vertical(ShapeTxtFRAME& frame);
void Scrolling(ShapeTxtFRAME& frame);
void SetMargins(ShapeTxtFRAME& frame, int32_t margin);

}  // namespace rich_text
