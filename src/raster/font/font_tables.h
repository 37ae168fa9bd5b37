// Choosing a font by key. The font registry installs a table of CJK and symbol faces, which are searched
// for the nearest one that has a character, and a table of Western fonts, whose keys are made so that
// fonts that look alike have keys that lie close together.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A face of the host. The font registry defines and owns it; the kernel only hands it back to the hooks.
struct FontFACE;

struct FaceRecord {
    // As `firstCode`: the hooks serve the face. `lastCode` is then this plus the character set.
    static constexpr uint32_t kHostFaceMark = 0xFF0000;

    uint32_t key = 0;
    uint32_t flags = 0;
    std::string name;
    std::string fileName;          // The path of a face that the kernel draws.
    FontFACE* hostFace = nullptr;  // Or the face that the hooks serve.
    uint32_t firstCode = 0;        // From 0x10000 the range is one of extended codes.
    uint32_t lastCode = 0;

    bool IsHostFace() const { return firstCode == kHostFaceMark; }
    bool HasIdeographs() const;
};

struct FontRecord {
    uint32_t key = 0;
    uint32_t flags = 0;
    std::string name;
    FontFACE* hostFace = nullptr;  // The face that the hooks serve.
    uint32_t scriptMask = 0;
    uint32_t fontNumber = 0;  // Or a font's place in the kernel's own file.
};

inline constexpr uint32_t kScriptAscii = 0x100;
inline constexpr uint32_t kScriptLatin1 = 0x200;

// What the keys 0 stand for.
inline constexpr uint32_t kStandardFaceKey = 0x40500000;
inline constexpr uint32_t kStandardFontKey = 0x05FF0D2A;

// -1, 0 or 1 as the key of `a` is below, equal to or above that of `b`. Both tables are in this order.
template <class Record>
constexpr int fontCompareKeys(const Record& a, const Record& b) {
    return a.key < b.key ? -1 : a.key > b.key ? 1 : 0;
}

template <class Record>
void SortByKey(std::vector<Record>& records) {
    std::ranges::stable_sort(records,
                             [](const Record& a, const Record& b) { return fontCompareKeys(a, b) < 0; });
}

// The kernel keeps the records, sorted by key, until the next call; an empty vector installs no table.
// A last font record with the key kDefaultFontKey stays last: it is the default font.
void fontSetFaceTable(std::vector<FaceRecord> records);
void fontSetFontTable(std::vector<FontRecord> records);

// Walk the faces that have ideographs, and all the fonts. Null starts a walk and ends it.
const FaceRecord* fontFindCjkFace(const FaceRecord* previous);
const FontRecord* fontNextFontRecord(const FontRecord* previous);

// The face nearest to `key` that covers `code` and that `accept`, if given, does not refuse; or null.
using FaceFilter = std::function<bool(const FaceRecord&)>;
const FaceRecord* fontFindFaceForChar(uint32_t key, char16_t code, const FaceFilter& accept = {});

// The font most like `key` among those of the installed table that share a bit of `scriptMask`, or null.
const FontRecord* fontMatchByKey(uint32_t key, uint32_t scriptMask);

// The key of a PANOSE classification.
uint32_t fontPanoseKey(const std::array<uint8_t, 10>& panose);
