/*
 * Builds typeset text as strings of 16-bit codes, and the frames that show it. The text functions
 * wrap a piece of text between codes that change a setting and codes that end the change, so calls
 * nest and their results join with +. The closing codes carry fixed values, not the ones that an
 * enclosing call set. A story gathers such texts as paragraphs in sections, and a paragraph's own
 * settings go into a prefix of codes that its builder extends. AddTextFrame then hands the
 * finished story to a frame, which the last functions adjust.
 */
#include "rich_text/rich_text.h"

#include <cmath>

#include "platform/text/gbk.h"
#include "typeset/annotation/pinyin.h"
#include "typeset/codes/attribute_encoder.h"
#include "typeset/format/doc_info.h"
#include "typeset/typesetter.h"

namespace rich_text {
namespace {

constexpr uint32_t kInheritedFont = 0xFFFFFFFF;

Text Between(const CodeString& before, const Text& text, const CodeString& after) {
    return before + text.codes + after;
}

// `afterwards` is the value written behind the text. It depends on the attribute: the callers here
// pass 0 or, for readings, 255.
Text WithAttribute(AttrKind kind, int32_t value, int32_t afterwards, const Text& text) {
    return Between(txtEncodeAttr(kind, value), text, txtEncodeAttr(kind, afterwards));
}

Text WithReadings(AnnotationKind kind, const Text& text) {
    constexpr int32_t kInherited = 255;
    return WithAttribute(AttrKind::AutoAnnotation, static_cast<int32_t>(kind), kInherited, text);
}

CodeString ColorTag(Color color) {
    // Widens a level from 8 to 16 bits by repeating its byte, so that the ends of the range meet:
    // 0 stays 0, 0x80 becomes 0x8080 and 0xFF becomes 0xFFFF.
    const auto word = [](uint8_t level) { return static_cast<uint16_t>(level * 0x101); };
    return txtEncodeColor({.rgb = {word(color.Red()), word(color.Green()), word(color.Blue())}});
}

// An empty text gives no codes at all rather than an empty block, so Annotated can be called with
// a text on one side alone.
CodeString AnnotationText(char16_t subtype, const Text& text) {
    return text.codes.empty() ? CodeString()
                              : Between({kTagAnnotationBlock, subtype}, text, {kTagBlockEnd}).codes;
}

}  // namespace

Text::Text(std::string_view utf8) {
    const std::u32string characters = platform::DecodeUtf8(utf8).value();
    // Line breaks and tabs become tags of the typesetter; any other character becomes one code.
    // Formula and Picture pass their strings through here too.
    for (const char32_t character : characters) {
        codes += character == U'\n'   ? char16_t{kTagLineBreak}
                 : character == U'\t' ? char16_t{kTagTab}
                                      : static_cast<char16_t>(character);
    }
}

Text operator+(const Text& first, const Text& second) {
    return first.codes + second.codes;
}

// Rounds to the nearest unit, where Truncate32, used for scales and angles, is a separate
// conversion: 1.0 gives exactly kFractionOne.
int32_t Fraction(double proportion) {
    return static_cast<int32_t>(std::lround(proportion * kFractionOne));
}

Text CjkFont(uint32_t key, const Text& text) {
    return Between(txtEncodeCjkFont(key), text, txtEncodeCjkFont(kInheritedFont));
}

Text WesternFont(uint32_t key, const Text& text) {
    return Between(txtEncodeWesternFont(key), text, txtEncodeWesternFont(kInheritedFont));
}

// Bold is a change of two fonts, one for CJK and one for Western text, not a style bit. Italic
// text inside it therefore gets kSerifItalic in place of kSerifBold, not a mixture.
Text Bold(const Text& text) {
    return CjkFont(kHei, WesternFont(kSerifBold, text));
}

Text Italic(const Text& text) {
    return WesternFont(kSerifItalic, text);
}

Text Colored(Color color, const Text& text) {
    return Between(ColorTag(color), text, txtEncodeColor(kInheritedColor));
}

// The closing code sets a placement of 1 and a scale of 1. Superscript and Subscript share the
// scale 0.625 and lie on either side of that placement, at 0 and 1.25.
Text Sized(double scale, const Text& text, double placement) {
    return Between(txtEncodeAttr(AttrKind::Size, Fraction(placement), Truncate32(scale * kSizeScaleOne)),
                   text, txtEncodeAttr(AttrKind::Size, kFractionOne, kSizeScaleOne));
}

Text Superscript(const Text& text) {
    return Sized(0.625, text, 0);
}

Text Subscript(const Text& text) {
    return Sized(0.625, text, 1.25);
}

// Ends with 0, not with a scale of 1, as the value written after the text; Spaced and Slanted end
// with 0 as well.
Text Widened(double scale, const Text& text) {
    return WithAttribute(AttrKind::HScale, Fraction(scale), 0, text);
}

Text Spaced(double letterSpacing, const Text& text) {
    return WithAttribute(AttrKind::LetterSpacing, Fraction(letterSpacing), 0, text);
}

Text Slanted(double degrees, const Text& text) {
    return WithAttribute(AttrKind::SlantAngle, Truncate32(degrees * kOneDegree), 0, text);
}

Text WithEffect(StandardEffect effect, const Text& text) {
    return Between(txtEncodeEffect(txtStandardEffect(effect).code), text,
                   txtEncodeEffect(kInheritedEffectCode));
}

// The closing code names the same bit alone, so styles with different bits can be nested in either
// order.
Text Styled(StyleBit style, const Text& text) {
    const auto bit = static_cast<uint32_t>(style);
    return Between(txtEncodeAttr(AttrKind::SetStyle, bit), text, txtEncodeAttr(AttrKind::ClearStyle, bit));
}

Text Underlined(const Text& text) {
    return Styled(StyleBit::Underline, text);
}

// OnHotText takes the same id to give this text its action.
Text Hot(int32_t id, const Text& text) {
    return Between(txtEncodeHotTextStart(id), text, txtEncodeHotTextEnd());
}

Text Pinyin(const Text& text) {
    return WithReadings(AnnotationKind::Pinyin, text);
}

Text Zhuyin(const Text& text, AnnotationKind kind) {
    return WithReadings(kind, text);
}

// Unlike the other wrappers it writes no closing code: the reading stands between two tags in
// front of the character. The syllable goes through Text because pinyinParse takes codes, not
// UTF-8, and value() throws if it is no reading.
Text ReadAs(std::string_view syllable, const Text& character) {
    return Between({kTagAnnotationValue, static_cast<char16_t>(AnnotationKind::Pinyin),
                    pinyinParse(Text(syllable).codes).value(), kTagAnnotationValue},
                   character, {});
}

// Both annotations come before the base they belong to, the one above first. The run tags mark
// where the base starts and ends, so it can be longer than one character.
Text Annotated(const Text& base, const Text& above, const Text& below) {
    return AnnotationText(kAnnotationTextAbove, above) + AnnotationText(kAnnotationTextBelow, below) +
           Between({kTagRunStart}, base, {kTagRunEnd}).codes;
}

Text Fill() {
    return CodeString{kTagFill};
}

Text Stacked(int lines, const Text& text) {
    // The number of lines is carried in the subtype: two lines give kGroupSubtypeBase + 2.
    return Between({kTagGroup, static_cast<char16_t>(kGroupSubtypeBase + lines), kTagSeparator}, text,
                   {kTagBlockEnd});
}

Text Upright(const Text& text) {
    ScaledRunItem run;
    run.text = text.codes;
    return run.Encode();
}

Text Formula(std::string_view formula, ItemPlacement placement) {
    const Text source(formula);
    TechObjINFO item;
    item.placement = placement;
    item.text = source.codes;
    return txtPutFormulaCode(item);
}

Text DisplayFormula(std::string_view formula) {
    return Formula(formula, ItemPlacement::Alone(kFractionOne / 2));
}

Text Picture(std::string_view file, int32_t type, Size size, ItemPlacement placement, int32_t margin) {
    const Text name(file);
    PictureItem picture;
    picture.placement = placement;
    picture.fileType = type;
    // A floating picture gets 0 here; one that stands in the line gets the full kFractionOne.
    picture.baselineRatio = placement.Floats() ? 0 : kFractionOne;
    picture.size = size;
    picture.margins = {margin, margin, margin, margin};
    picture.fileName = name.codes;
    return picture.Encode();
}

ParagraphBuilder ParagraphBuilder::Align(LineAlignment alignment) const {
    return Set(SmallField::Alignment, static_cast<uint16_t>(alignment));
}

ParagraphBuilder ParagraphBuilder::Fonts(uint32_t cjk, uint32_t western) const {
    return Prefix(txtEncodeCjkFont(cjk) + txtEncodeWesternFont(western));
}

ParagraphBuilder ParagraphBuilder::Ink(Color color) const {
    return Prefix(ColorTag(color));
}

ParagraphBuilder ParagraphBuilder::Indents(int32_t left, int32_t right) const {
    return Set(LongField::LeftIndent, left).Set(LongField::RightIndent, right);
}

ParagraphBuilder ParagraphBuilder::Space(int32_t before, int32_t after) const {
    return Set(LongField::SpaceBefore, before).Set(LongField::SpaceAfter, after);
}

ParagraphBuilder ParagraphBuilder::Set(SmallField field, uint16_t value) const {
    return Prefix(txtEncodeParaRecord(field, value));
}

ParagraphBuilder ParagraphBuilder::Set(LongField field, int32_t value) const {
    return Prefix(txtEncodeParaRecord(field, value));
}

// Adds behind the codes already there, so settings stay in the order of the calls. The builder is
// returned as a copy, but both refer to the same paragraph; that is why a chain such as
// Align(...).Ink(...) changes the story itself, even through a const builder.
ParagraphBuilder ParagraphBuilder::Prefix(const CodeString& codes) const {
    paragraph_->SetPrefix(CodeString(paragraph_->Prefix()) + codes);
    return *this;
}

// Goes into the latest section. A story without one first gets a section of one column, since
// back() needs an element.
ParagraphBuilder Story::Paragraph(const Text& content) {
    if (text.sections.empty()) Columns(1);
    return ParagraphBuilder(text.sections.back().paragraphs.emplace_back(kBodyParaFormatId, content.codes));
}

// Opens a new section at each call, so it applies to the paragraphs added afterwards; earlier ones
// keep their columns.
Story& Story::Columns(uint32_t count, int32_t gap, Balancing balancing) {
    text.sections.push_back({.flags = ParaSECTION::kEqualColumns | static_cast<uint32_t>(balancing),
                             .columnCount = count,
                             .columnGap = gap});
    return *this;
}

title_builder::ObjectBuilder<ShapeTxtFRAME> AddTextFrame(title_builder::Objects owner, std::string_view name,
                                                         const Rect& box, const Story& story) {
    // Comes before the frame is made, and runs again for each frame added.
    InstallTypesetClasses();
    const auto frame = owner.Add<ShapeTxtFRAME>(name, box);
    frame->SetText(story.text);
    return frame;
}

void OnHotText(ShapeTxtFRAME& frame, int32_t id, const title_builder::Action& action) {
    HotTXT& hotText = frame.hotTxtArray.Add();
    hotText.id = id;
    // The feedback has to exist before fillIn, which writes into it; the hot text owns it from
    // here on. Each call adds another entry to the frame.
    hotText.feedback = std::make_unique<FeedbackSCRIPT>();
    action.fillIn(*hotText.feedback);
}

void Vertical(ShapeTxtFRAME& frame) {
    frame.frameInfo.frameFlag.Set(FrameFlag::Vertical);
}

void Scrolling(ShapeTxtFRAME& frame) {
    frame.scrollBar = 1;
}

void SetMargins(ShapeTxtFRAME& frame, int32_t margin) {
    FrameINFO& info = frame.frameInfo;
    info.marginLeft = info.marginTop = info.marginRight = info.marginBottom = margin;
}

}  // namespace rich_text
