/*
 * Condenses a host face's name, weight, family and pitch into 32-bit keys. For CJK faces, name
 * lists are searched first and the host's own weight and family fill in where no list entry
 * matches; the parts are then combined with OR, each in its own bits. Western keys come from the
 * PANOSE numbers, read from the face or guessed. Both kinds mix in a sum over the name, so that
 * similar faces seldom share a key.
 */
#include "typeset/fonts/face_keys.h"

#include <cctype>
#include <optional>

#include "core/util/texts.h"
#include "raster/font/font_tables.h"

using platform::HostFace;

namespace {

constexpr int kWeightList = 8192, kFamilyList = 8224, kVariantList = 8272;
constexpr size_t kCodeLength = 3;

// Tells apart faces that look alike.
uint32_t NameSum(std::string_view name) {
    // Bytes count as signed on every platform, whatever char is there, because a key has to come
    // out the same on each machine. The order of the bytes does not matter.
    uint32_t sum = 0;
    for (const char byte : name) sum += static_cast<int8_t>(byte) + 1;
    return sum;
}

uint32_t DigitOf(unsigned char character) {
    if (std::isdigit(character)) return character - '0';
    return std::isalpha(character) ? std::toupper(character) - 'A' + 10 : 0;
}

std::optional<uint32_t> CodeFor(std::string_view name, const std::vector<std::string>& list) {
    for (const std::string_view entry : list) {
        // An entry with no text after its code is skipped, since an empty part would be found in
        // every name. The first match wins, so the order of the list matters.
        if (entry.size() <= kCodeLength || name.find(entry.substr(kCodeLength)) == std::string_view::npos)
            continue;
        return DigitOf(entry[0]) * 256 + DigitOf(entry[1]) * 16 + DigitOf(entry[2]);
    }
    return std::nullopt;
}

uint32_t WeightPart(const HostFace& face, const FaceNameLists& lists) {
    const auto weight = static_cast<uint32_t>(face.weight);
    const auto code = CodeFor(face.name, lists.weights);
    // Weight 400 gives 550 / 100 = 5 in bits 23..20 and 0 as fine weight; 450 gives 6 and 50 >> 3
    // = 6.
    if (!code) return (weight + 150) / 100 << 20 | weight % 100 >> 3 << 8;
    return *code << 20 | (weight >= 100 ? weight >> 6 : 1) << 8;
}

uint32_t FamilyPart(const HostFace& face, const FaceNameLists& lists) {
    const uint32_t sum = NameSum(face.name);
    if (const auto code = CodeFor(face.name, lists.families)) {
        const uint32_t variant = CodeFor(face.name, lists.variants).value_or(0);
        // Code 405 with variant 1 and a sum ending in binary 10 gives 0x40000000, 0x50000, 0x4000
        // and 0x2000, together 0x40056000. Variants 0 to 3 fit below the third digit.
        return (*code & 0xFF0) << 20 | (*code & 15) << 16 | (sum & 3) << 12 | variant << 14;
    }
    // In the order of FaceFamily: like Song, except that Swiss is like Hei and script like a brush hand.
    constexpr uint32_t kFamilyBytes[] = {0x41, 0x41, 0x39, 0x41, 0x71, 0x41};
    return kFamilyBytes[static_cast<size_t>(face.family)] << 24 | (sum & 255) << 12;
}

// For a face that carries no classification of its own.
platform::Panose GuessPanose(const HostFace& face) {
    enum Field { kKind, kSerif, kWeight, kProportion, kLetterform = 7 };
    constexpr uint8_t kMonospaced = 9, kEvenWidth = 4, kOblique = 9, kUpright = 2;
    // Kind and serif style, in the order of FaceFamily.
    constexpr std::pair<uint8_t, uint8_t> kByFamily[] = {{2, 0}, {2, 2}, {2, 11}, {2, 0}, {3, 2}, {4, 2}};

    // Fields not set below stay 0, which PANOSE takes as "any".
    platform::Panose panose{};
    std::tie(panose[kKind], panose[kSerif]) = kByFamily[static_cast<size_t>(face.family)];
    panose[kWeight] = static_cast<uint8_t>((face.weight + 50) / 100 + 2);
    panose[kProportion] = face.fixedPitch ? kMonospaced : kEvenWidth;
    panose[kLetterform] = face.italic ? kOblique : kUpright;
    return panose;
}

}  // namespace

FaceNameLists FaceNameLists::Load() {
    return {utilLoadStringList(kWeightList), utilLoadStringList(kFamilyList),
            utilLoadStringList(kVariantList)};
}

uint32_t fontMakeKey(const HostFace& face, const FaceNameLists& lists) {
    // The low byte runs from 1 to 255 and is never 0, which keeps host faces apart from keys that
    // end in 00, such as those of the program's vector faces.
    return WeightPart(face, lists) | FamilyPart(face, lists) | (NameSum(face.name) % 255 + 1);
}

uint32_t fontMakeWesternKey(const HostFace& face) {
    constexpr uint32_t kUnclassified = 0xFF000000;
    const auto panose = face.trueType ? face.ReadPanose() : GuessPanose(face);
    // Adds 1 to 4, so faces with equal PANOSE numbers can still differ. A TrueType face whose
    // numbers can't be read gets 0xFF000001 to 0xFF000004.
    return (panose ? fontPanoseKey(*panose) : kUnclassified) + (NameSum(face.name) & 3) + 1;
}
