// A paragraph of stored text: the id of its named format, a prefix that adapts that format
// (format/para_records.h), its text, and the objects that stand in that text.
#pragma once

#include <map>
#include <memory>

#include "draw/color/color_record.h"
#include "typeset/codes/code_stream.h"
#include "typeset/items/inline_object.h"

class ScriptARCHIVE;

class ParaGRAPH {
public:
    static constexpr size_t kLeastStoredBytes = 16;

    ParaGRAPH() = default;
    explicit ParaGRAPH(uint32_t format, CodeView text = {});
    // A copy has clones of the inline objects.
    ParaGRAPH(const ParaGRAPH& other);
    ParaGRAPH& operator=(const ParaGRAPH& other) { return *this = ParaGRAPH(other); }
    ParaGRAPH(ParaGRAPH&&) = default;
    ParaGRAPH& operator=(ParaGRAPH&&) = default;

    // Inline objects are not stored: their elements load without one.
    void Serialize(ScriptARCHIVE& archive);

    CodeView Prefix() const { return prefix_; }
    CodeView Text() const { return text_; }
    void SetPrefix(CodeView prefix) { prefix_ = prefix; }

    // Replaces `removed` words of the text, as far as it has them. Objects in that span are deleted, and
    // inline-object elements among the new codes come without one.
    void ReplaceCodes(size_t at, size_t removed, CodeView codes);
    void Append(CodeView codes) { ReplaceCodes(text_.size(), 0, codes); }

    // Of the inline-object element at `at`. Other elements have none and take none.
    const TxtInlineOBJ* ObjectAt(size_t at) const;
    void SetObjectAt(size_t at, std::unique_ptr<TxtInlineOBJ> object);

    // Gives every use of the spot colour with that key another colour.
    void ReplaceSpotColor(uint32_t key, const ColorRECORD& replacement);

    uint32_t formatId = 0;

private:
    CodeString prefix_;
    CodeString text_;
    // By the position of their element. The words that a file has for an address are never read.
    std::map<size_t, std::unique_ptr<TxtInlineOBJ>> objects_;
};

// The objects of a paragraph's inline-object elements, one after the other.
void txtStoreInlineObjects(ScriptARCHIVE& archive, const ParaGRAPH& paragraph);
void txtLoadInlineObjects(ScriptARCHIVE& archive, ParaGRAPH& paragraph);
