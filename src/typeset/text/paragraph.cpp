/*
 * Keeps a paragraph's codes and its inline objects together through edits, copies and archiving.
 * Objects are found by the position of their element in the text, so an edit that moves text has
 * to move those keys as well. The archive holds the codes apart from the drawings: loading scans
 * the text for drawing elements and fills them in turn, so the text must be there first.
 */
#include "typeset/text/paragraph.h"

#include <algorithm>

#include "core/object/archive.h"
#include "typeset/codes/attribute_encoder.h"
#include "typeset/format/para_records.h"

namespace {

// Moves as many words as the string already has, so a loader has to resize it first.
void TransferCodes(ScriptARCHIVE& archive, CodeString& codes) {
    archive.Transfer({reinterpret_cast<uint8_t*>(codes.data()), codes.size() * sizeof(char16_t)});
}

// A spot colour's tag has room for all eight words of any colour. `next` steps over one element.
void txtReplaceSpotColor(CodeString& codes, size_t (*next)(CodeView, size_t), uint32_t key,
                         const ColorRECORD& replacement) {
    for (size_t at = 0; at < codes.size(); at = next(codes, at)) {
        if (codes[at] != kTagCountedAttr) continue;
        const CodeView element = txtElementAt(codes, at);
        const auto attribute = txtDecodeAttr(element);
        if (!attribute || !attribute->color.IsSpot() || attribute->color.SpotKey() != key) continue;
        // The tag is overwritten in place, so one of another length is left as it is. In exchange
        // no position shifts, and the keys of the inline objects stay valid.
        if (element.size() != txtEncodeFullColor(attribute->color, attribute->slot).size()) continue;

        constexpr size_t kFrameWords = 2;
        const CodeString tag = txtEncodeFullColor(replacement, attribute->slot);
        std::copy(tag.begin() + kFrameWords, tag.end() - kFrameWords, &codes[at + kFrameWords]);
    }
}

// Calls visit(position) for each inline drawing of the text.
void ForEachInlineDrawing(CodeView text, auto visit) {
    // Steps from code to code, not word by word, so that a word inside another element is not
    // taken for a tag.
    for (size_t at = 0; at < text.size(); at = txtNextCode(text, at)) {
        if (text[at] == kTagInlineObject &&
            InlineObjectTag(text.substr(at)).type == InlineObjectType::Drawing) {
            visit(at);
        }
    }
}

}  // namespace

ParaGRAPH::ParaGRAPH(uint32_t format, CodeView text) : formatId(format), text_(text) {}

ParaGRAPH::ParaGRAPH(const ParaGRAPH& other)
    : formatId(other.formatId), prefix_(other.prefix_), text_(other.text_) {
    for (const auto& [at, object] : other.objects_) objects_[at] = object->Clone();
}

void ParaGRAPH::Serialize(ScriptARCHIVE& archive) {
    archive.Transfer(formatId);
    if (archive.IsStoring()) {
        archive.StoreCount(prefix_.size());
        archive.StoreCount(text_.size());
    } else {
        // The old objects belong to positions in the text that is about to be replaced.
        objects_.clear();
        prefix_.resize(archive.LoadCount(sizeof(char16_t)));
        text_.resize(archive.LoadCount(sizeof(char16_t)));
    }
    uint32_t reserved = 0;
    archive.Transfer(reserved);
    TransferCodes(archive, prefix_);
    TransferCodes(archive, text_);
}

// Objects after the span move with their elements. Replacing 4 words at 10 by 6 others keeps an
// object at 3, deletes one at 12 and moves one from 14 to 16.
void ParaGRAPH::ReplaceCodes(size_t at, size_t removed, CodeView codes) {
    at = std::min(at, text_.size());
    removed = std::min(removed, text_.size() - at);
    text_.replace(at, removed, codes);

    // A new map is filled because shifting keys within the old one could hit an entry that has yet
    // to move.
    decltype(objects_) kept;
    for (auto& [position, object] : objects_) {
        if (position < at) kept[position] = std::move(object);
        if (position >= at + removed) kept[position - removed + codes.size()] = std::move(object);
    }
    objects_ = std::move(kept);
}

const TxtInlineOBJ* ParaGRAPH::ObjectAt(size_t at) const {
    const auto found = objects_.find(at);
    return found != objects_.end() ? found->second.get() : nullptr;
}

void ParaGRAPH::SetObjectAt(size_t at, std::unique_ptr<TxtInlineOBJ> object) {
    // The old object goes even when the new one is null or refused, so passing null clears the
    // position.
    objects_.erase(at);
    if (object && txtWordAt(text_, at) == kTagInlineObject) objects_[at] = std::move(object);
}

void ParaGRAPH::ReplaceSpotColor(uint32_t key, const ColorRECORD& replacement) {
    txtReplaceSpotColor(prefix_, txtNextPrefixCode, key, replacement);
    txtReplaceSpotColor(text_, txtNextCode, key, replacement);
}

void txtStoreInlineObjects(ScriptARCHIVE& archive, const ParaGRAPH& paragraph) {
    ForEachInlineDrawing(paragraph.Text(), [&](size_t at) {
        const TxtInlineGMF blank;  // The reader expects one for each element.
        const TxtInlineOBJ* object = paragraph.ObjectAt(at);
        (object ? *object : blank).Store(archive);
    });
}

// Relies on the same scan as storing: the text must have the same drawing elements in the same
// order, or drawings would land at the wrong ones.
void txtLoadInlineObjects(ScriptARCHIVE& archive, ParaGRAPH& paragraph) {
    ForEachInlineDrawing(paragraph.Text(), [&](size_t at) {
        auto drawing = std::make_unique<TxtInlineGMF>();
        drawing->Load(archive);
        paragraph.SetObjectAt(at, std::move(drawing));
    });
}
