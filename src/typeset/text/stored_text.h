// The text of a text frame: sections, each with its columns and its paragraphs. All of it is a value, so a
// copy is a deep one.
#pragma once

#include <array>
#include <compare>
#include <vector>

#include "core/object/archive.h"
#include "typeset/text/paragraph.h"

// Stored as a count and then each node.
template <class Node>
class ReadWriteLIST : public std::vector<Node> {
public:
    using std::vector<Node>::vector;

    void Serialize(ScriptARCHIVE& archive) {
        if (archive.IsStoring()) {
            archive.StoreCount(this->size());
        } else {
            this->assign(archive.LoadCount(Node::kLeastStoredBytes), Node());
        }
        for (Node& node : *this) node.Serialize(archive);
    }
};

// A stretch along the lines, from x0 up to x1.
struct LineInterval {
    int32_t x0 = 0;
    int32_t x1 = 0;

    bool operator==(const LineInterval&) const = default;
    int32_t Width() const { return x1 - x0; }
};

// What a section does with the height that its text leaves over.
enum class Balancing : uint8_t { Balanced, Centred, AtBottom, FullHeight };

struct ParaSECTION {
    static constexpr size_t kLeastStoredBytes = 20;
    static constexpr uint32_t kBalancingMask = 0x0F;
    static constexpr uint32_t kEqualColumns = 0x10;
    static constexpr uint32_t kMaxColumns = 256;

    struct Column {
        int32_t share = 0;  // 8.24, of the width that the gaps leave.
        int32_t gapAfter = 0;
    };

    void Serialize(ScriptARCHIVE& archive);

    // Unknown modes lay the section out at full height.
    Balancing GetBalancing() const;

    // Never empty. Columns that the width has no room for become a single one.
    std::vector<LineInterval> GetColumnExtent(LineInterval whole) const;

    uint32_t flags = kEqualColumns;
    uint32_t columnCount = 1;
    int32_t columnGap = 37042;    // Of equal columns.
    std::vector<Column> columns;  // Otherwise: all but the last.
    ReadWriteLIST<ParaGRAPH> paragraphs;
};

// A place in a text.
struct TextPosition {
    static constexpr int32_t kNothingLeft = 0x7FFFFFFF;

    int32_t section = 0;  // Counts from 1; 0 is no position.
    int32_t paragraph = 0;
    int32_t offset = 0;
    int32_t inGroup = 0;

    auto operator<=>(const TextPosition&) const = default;
};

struct StringINFO {
    void Serialize(ScriptARCHIVE& archive);

    CodeView Name() const;
    // Null where the text has no such paragraph.
    const ParaGRAPH* FindParagraph(const TextPosition& position) const;

    std::array<char16_t, 8> name{};
    ReadWriteLIST<ParaSECTION> sections;
};

struct StringLIST : std::vector<StringINFO> {
    const StringINFO* FindByName(CodeView name) const;
};
