/*
 * Builds and holds the process's built-in paragraph formats, text formats, preset styles, grids
 * and named colours. The constructor reads names from string resources, so these must be available
 * before the first call of txtDocumentFormats. Lookups search by id, and the public ones fall back
 * to the first entry or an empty name.
 */
#include "typeset/format/doc_info.h"

#include <optional>

#include "platform/resources/resource_library.h"
#include "raster/codes/code_page.h"
#include "raster/codes/mb_string.h"
#include "typeset/codes/attribute_encoder.h"

namespace {

constexpr int32_t kParaFormatNames = 1300;
constexpr int32_t kPresetStyleNames = 5120;
constexpr int32_t kColorNames = 5392;

constexpr uint32_t kDefaultTextFormatId = 1;
constexpr uint32_t kNamedColorCount = 9;
constexpr uint32_t kSeparableBlackId = 1;
constexpr size_t kColorNameBytes = 16;

constexpr Size kUprightGrid = {37042, 55563};
constexpr Size kTurnedGrid = {55563, 37042};

std::optional<CorvinDocINFO> documentFormats;

CodeString LoadName(uint32_t stringId) {
    return txtMultiByteToCodes(platform::LoadString(static_cast<int32_t>(stringId)));
}

}  // namespace

bool txtSameFormatName(CodeView a, CodeView b) {
    return WStrICmp(a, b) == 0;
}

void docAddDefaultTextFormat(NameIdLIST<TextFORMAT>& list) {
    list.Add(kDefaultTextFormatId, u"Default").codes = txtEncodeColor(txtStandardColor(StandardColor::White));
}

// Superscript and subscript.
void docAddPresetTextFormats(NameIdLIST<TextFORMAT>& list) {
    // The id is also the offset of the name: id 0 takes string 5120 and aligns tops, id 1 takes
    // 5121 and aligns bottoms.
    uint32_t id = 0;
    for (const int32_t placement : {0, kFractionOne}) {
        list.Add(id, LoadName(kPresetStyleNames + id)).codes =
            txtEncodeAttr(AttrKind::Size, placement, kSizeScaleOne / 2);
        ++id;
    }
}

CorvinDocINFO::CorvinDocINFO()
    : grids{{{{}, kUprightGrid}, {{}, kTurnedGrid}, {{}, kUprightGrid}, {{}, kTurnedGrid}}} {
    // Format 0 has to be added first, because ParaFormat falls back to the front of the list.
    for (const uint32_t id : {0u, kBodyParaFormatId}) paraFormats.Add(id, LoadName(kParaFormatNames + id));
    docAddDefaultTextFormat(textFormats);
    docAddPresetTextFormats(presetStyles);
    InitColorTable();
}

void CorvinDocINFO::InitColorTable() {
    for (uint32_t index = 0; index < kNamedColorCount; ++index) {
        // The first two colours keep their index as id, and the rest count from
        // kFirstFreeFormatId: index 2 gets 10, index 8 gets 16.
        const uint32_t id = index <= kSeparableBlackId ? index : kFirstFreeFormatId + index - 2;
        colors_.push_back({txtCodesToMultiByte(LoadName(kColorNames + index), kColorNameBytes),
                           txtStandardColors()[index], id});
    }
    // The id serves as an index here because ids 0 and 1 equal their positions.
    colors_[kSeparableBlackId].color.flags.Set(ColorRecordFlag::Separable);
}

const ParaFORMAT& CorvinDocINFO::ParaFormat(uint32_t id) const {
    const ParaFORMAT* format = paraFormats.FindById(id);
    return format ? *format : paraFormats.front();
}

const NamedColor* CorvinDocINFO::FindNamedColor(uint32_t id) const {
    const auto found = std::ranges::find(colors_, id, &NamedColor::id);
    return found != colors_.end() ? &*found : nullptr;
}

std::string CorvinDocINFO::GetColorName(uint32_t id) const {
    const NamedColor* entry = FindNamedColor(id);
    return entry ? entry->name : std::string();
}

const ColorRECORD& CorvinDocINFO::FindColor(uint32_t id) const {
    const NamedColor* entry = FindNamedColor(id);
    return (entry ? *entry : colors_.front()).color;
}

// Returns `from` itself if it is unused; starting at 10, the built-in colours push the result to
// 17.
uint32_t CorvinDocINFO::NewColorId(uint32_t from) const {
    while (FindNamedColor(from)) ++from;
    return from;
}

CorvinDocINFO& txtDocumentFormats() {
    // The reference holds until txtFreeDocumentFormats; a call after that builds a new set.
    return documentFormats ? *documentFormats : documentFormats.emplace();
}

void txtFreeDocumentFormats() {
    documentFormats.reset();
}
