// Built-ins that edit and read the text of a text frame. Scripts count paragraphs and characters from 1.
// Format tags are never counted and never replaced.
#include "player/builtins/families.h"
#include "raster/codes/code_page.h"
#include "typeset/format/doc_info.h"
#include "typeset/frame/text_frame.h"
#include "typeset/items/embedded_item.h"

namespace {

using Paragraphs = ReadWriteLIST<ParaGRAPH>;

// Those of the first section. Null unless the node is of a text frame that has some.
Paragraphs* ParagraphsOf(const SharedNode& node) {
    const FrameINFO* frame = node ? node->object->GetFrameINFO() : nullptr;
    StringINFO* text = frame ? frame->Text() : nullptr;
    return text && !text->sections.empty() ? &text->sections.front().paragraphs : nullptr;
}

size_t NextCharacter(CodeView codes, size_t at) {
    return txtSkipFormatCodes(codes, txtNextCode(codes, at));
}

// Where the character with that index is, or else the end.
size_t SeekCharacter(CodeView codes, int32_t index) {
    size_t at = txtSkipFormatCodes(codes, 0);
    for (; index > 0 && at < codes.size(); --index) at = NextCharacter(codes, at);
    return at;
}

// Each new character takes the place, and so the format, of an old one; those left over follow the last.
void ReplaceCharacters(ParaGRAPH& paragraph, size_t at, int32_t count, CodeView characters) {
    for (; count > 0; --count) {
        const size_t next = txtSkipFormatCodes(paragraph.Text(), at);
        if (next >= paragraph.Text().size()) break;
        const CodeView replacement = characters.substr(0, 1);
        paragraph.ReplaceCodes(next, txtElementAt(paragraph.Text(), next).size(), replacement);
        characters.remove_prefix(replacement.size());
        at = next + replacement.size();
    }
    paragraph.ReplaceCodes(at, 0, characters);
}

// CR is a line break, CR LF a space and a line break, and any other control character a space.
CodeString CodesOfText(std::string_view text) {
    CodeString codes;
    while (true) {
        const size_t end = text.find('\r');
        std::string line(text.substr(0, end));
        std::ranges::replace_if(
            line, [](unsigned char byte) { return byte < ' '; }, ' ');
        codes += txtMultiByteToCodes(line);
        if (end == text.npos) return codes;
        text.remove_prefix(end + 1);
        if (text.starts_with('\n')) {
            codes += u' ';
            text.remove_prefix(1);
        }
        codes += static_cast<char16_t>(kTagLineBreak);
    }
}

CodeString sysFormulaToCodes(std::string_view formula) {
    const CodeString text = txtMultiByteToCodes(formula, TechObjINFO::kMaxTextCodes);
    TechObjINFO item;
    item.text = text;
    return txtPutFormulaCode(item);
}

// Calls edit(paragraph, place of the character). Any paragraph number past the end appends one paragraph.
template <class Edit>
bool EditParagraph(BuiltinHost& host, const VALUE& object, int32_t number, int32_t position, bool redraw,
                   Edit edit) {
    if (!BindingOf(host)) return true;
    const SharedNode node = sysFindObject(host, object);
    auto* frame = node ? node->object->ItemAs<ShapeTxtFRAME>() : nullptr;
    if (!frame || number < 1 || position < 1) return false;

    if (!ParagraphsOf(node)) {
        StringINFO text;
        text.sections.emplace_back().paragraphs.emplace_back(kBodyParaFormatId);
        frame->SetText(std::move(text));
    }
    Paragraphs& paragraphs = *ParagraphsOf(node);
    if (number > std::ssize(paragraphs)) paragraphs.emplace_back(kBodyParaFormatId);
    const auto paragraph = paragraphs.begin() + std::min<ptrdiff_t>(number, std::ssize(paragraphs)) - 1;
    edit(*paragraph, SeekCharacter(paragraph->Text(), position - 1));
    if (paragraph->Text().empty()) paragraphs.erase(paragraph);

    txtInvalidateFrame(*frame);
    node->RefreshNodeImage();
    sysShowChange(host, node->GetDrawRect(), redraw);
    return true;
}

bool ChangeText(BuiltinHost& host, const VALUE& object, int32_t number, int32_t position, int32_t count,
                std::string_view text, bool redraw) {
    return EditParagraph(host, object, number, position, redraw, [&](ParaGRAPH& paragraph, size_t at) {
        ReplaceCharacters(paragraph, at, count, CodesOfText(text));
    });
}

bool ChangeTextByFormu(BuiltinHost& host, const VALUE& object, int32_t number, int32_t position,
                       int32_t count, std::string_view formula, bool redraw) {
    return EditParagraph(host, object, number, position, redraw, [&](ParaGRAPH& paragraph, size_t at) {
        const CodeString item = sysFormulaToCodes(formula);
        paragraph.ReplaceCodes(at, 0, item);
        ReplaceCharacters(paragraph, at + item.size(), count, {});
    });
}

bool MatchesAt(CodeView codes, size_t at, CodeView wanted) {
    for (const char16_t character : wanted) {
        if (at >= codes.size() || codes[at] != character) return false;
        at = NextCharacter(codes, at);
    }
    return true;
}

// The index of the character at which the text is first found, from the one with index `from` on.
std::optional<int32_t> FindInParagraph(CodeView codes, int32_t from, CodeView wanted) {
    for (size_t at = SeekCharacter(codes, from); at < codes.size(); at = NextCharacter(codes, at), ++from) {
        if (MatchesAt(codes, at, wanted)) return from;
    }
    return std::nullopt;
}

bool SearchText(BuiltinHost& host, const VALUE& object, IntegerReference number, IntegerReference position,
                std::string_view text) {
    const SharedNode node = sysFindObject(host, object);
    if (BindingOf(host) && !node) return false;
    const int32_t first = number.Get();
    const int32_t start = position.Get();
    number.Set(0);
    position.Set(0);

    const Paragraphs* paragraphs = ParagraphsOf(node);
    if (!paragraphs || first < 1 || first > std::ssize(*paragraphs)) return false;
    if (start < 1 || start > std::ssize((*paragraphs)[first - 1].Text())) return false;
    const CodeString wanted = txtMultiByteToCodes(text);
    for (int32_t each = first; each <= std::ssize(*paragraphs); ++each) {
        if (const auto found =
                FindInParagraph((*paragraphs)[each - 1].Text(), each == first ? start - 1 : 0, wanted)) {
            number.Set(each);
            position.Set(*found + 1);
            return true;
        }
    }
    return false;
}

std::string GetParaText(BuiltinHost& host, const VALUE& object, int32_t number) {
    const Paragraphs* paragraphs = ParagraphsOf(sysFindObject(host, object));
    if (!paragraphs || number < 1 || number > std::ssize(*paragraphs)) return {};
    return txtCodesToMultiByte(txtCollectPlainText((*paragraphs)[number - 1].Text()));
}

}  // namespace

BuiltinRows TextBuiltins() {
    return {
        BuiltinRow<ChangeText>(73, "ChangeText"),
        BuiltinRow<ChangeTextByFormu>(74, "ChangeTextByFormu"),
        BuiltinRow<SearchText>(75, "SearchText"),
        BuiltinRow<GetParaText>(76, "GetParaText"),
    };
}
