/*
 * Holds the constant tables behind the short attribute forms and hands them out as spans or as
 * single entries. Position carries the meaning: the header's enums are cast straight to indices,
 * so entries can't be reordered or removed, and repeated ones hold later entries in place. Effects
 * are put together from the named colours and lengths defined before them. The data is constant
 * and static, so returned spans and references stay valid for the whole run.
 */
#include "typeset/codes/standard_tables.h"

namespace {

// clang-format off
constexpr uint32_t kCjkFonts[] = {
    0x00000000, 0xFFFFFFFF, 0x40500000, 0x40500000, 0x40510000, 0x40520000, 0x40300000, 0x40310000,
    0x40700000, 0x40800000, 0x40900000, 0x40A00000, 0x40B00000, 0x40380000, 0x40680000, 0x40880000,
    0x40980000, 0x40A80000, 0x40B80000, 0x40584000, 0x38300000, 0x38500000, 0x38600000, 0x38700000,
    0x38800000, 0x38900000, 0x38A00000, 0x38B00000, 0x30300000, 0x30500000, 0x30600000, 0x30800000,
    0x30900000, 0x30A00000, 0x30B00000, 0x30B80000, 0x30B80000, 0x28900000, 0x48300000, 0x48400000,
    0x48600000, 0x48800000, 0x50500000, 0x50600000, 0x50800000, 0x51800000, 0x60700000, 0x68500000,
    0x68600000, 0x68800000, 0x70800000, 0x71900000, 0x71700000, 0x72500000, 0x72800000, 0x74500000,
    0x74800000, 0x78600000, 0x79000000, 0x80A00000,
};

constexpr uint32_t kWesternFonts[] = {
    0x00000000, 0xFFFFFFFF, 0x05FF0D2A, 0x048F97AA, 0x08EA5B2A, 0x077527AA, 0x9619E00A, 0x9619EA8A,
    0x9789600A, 0x97896A8A, 0x52B14F4A, 0x5420D9CA, 0x56FFCF4A, 0x56FFD9CA, 0xF93E3900, 0x92DF000A,
    0x92DF0A8A, 0x95BE000A, 0x95BE0A8A, 0x362DCF0A, 0x362DD98A, 0x390CCF0A, 0x390CD98A, 0x9506418A,
    0x95064C0A, 0x9675C18A, 0x9675CC0A, 0x26018325, 0x25FFE9A5, 0x29128D25, 0x291297A5, 0x2462716A,
    0x22F2FBCA, 0x274170AA, 0x25D1FB0A, 0xF0172520, 0xF8B468C5,
};
// clang-format on

using ColorFlags = Flags<ColorRecordFlag>;
constexpr ColorFlags kRgbOnly;
constexpr ColorFlags kCmykOnly = ColorRecordFlag::NoRgb;
constexpr ColorFlags kBoth = ColorRecordFlag::HasCmyk;
constexpr ColorFlags kSeparable = kBoth | ColorRecordFlag::Separable;
constexpr uint16_t kOn = 0xFFFF;

constexpr ColorRECORD kBlack = {kBoth, {0, 0, 0}, {0, 0, 0, kOn}};
constexpr ColorRECORD kWhite = {kBoth, {kOn, kOn, kOn}, {0, 0, 0, 0}};
// 0x8000 and 0x7FFF add up to 0xFFFF, so the black ink complements the RGB level exactly.
constexpr ColorRECORD kGrey = {kBoth, {0x8000, 0x8000, 0x8000}, {0, 0, 0, 0x7FFF}};
// The numbers are those of kBlack; only the Separable flag sets it apart.
constexpr ColorRECORD kInk = {kSeparable, {0, 0, 0}, {0, 0, 0, kOn}};

// Index 1 repeats black so that White falls on 2. Each entry fills in both its RGB and its CMYK
// numbers whatever its flags, so variants can differ by flags alone: red stands at 3 with kBoth,
// at 16 with kRgbOnly and at 22 with kCmykOnly.
constexpr ColorRECORD kColors[] = {
    kBlack,
    kBlack,
    kWhite,
    {kBoth, {kOn, 0, 0}, {0, kOn, kOn, 0}},
    {kBoth, {0, kOn, 0}, {kOn, 0, kOn, 0}},
    {kBoth, {0, 0, kOn}, {kOn, kOn, 0, 0}},
    {kBoth, {0, kOn, kOn}, {kOn, 0, 0, 0}},
    {kBoth, {kOn, 0, kOn}, {0, kOn, 0, 0}},
    {kBoth, {kOn, kOn, 0}, {0, 0, kOn, 0}},
    kGrey,
    {kRgbOnly, {kOn, kOn, kOn}, {0, 0, 0, 0}},
    {kCmykOnly, {kOn, kOn, kOn}, {0, 0, 0, 0}},
    {kRgbOnly, {0, 0, 0}, {0, 0, 0, kOn}},
    {kCmykOnly, {0, 0, 0}, {0, 0, 0, kOn}},
    kInk,
    {kBoth, {0, 0, 0}, {kOn, kOn, kOn, kOn}},
    {kRgbOnly, {kOn, 0, 0}, {0, kOn, kOn, 0}},
    {kRgbOnly, {0, kOn, 0}, {kOn, 0, kOn, 0}},
    {kRgbOnly, {0, 0, kOn}, {kOn, kOn, 0, 0}},
    {kCmykOnly, {0, kOn, kOn}, {kOn, 0, 0, 0}},
    {kCmykOnly, {kOn, 0, kOn}, {0, kOn, 0, 0}},
    {kCmykOnly, {kOn, kOn, 0}, {0, 0, kOn, 0}},
    {kCmykOnly, {kOn, 0, 0}, {0, kOn, kOn, 0}},
    {kCmykOnly, {0, kOn, 0}, {kOn, 0, kOn, 0}},
    {kCmykOnly, {0, 0, kOn}, {kOn, kOn, 0, 0}},
    {kRgbOnly, {0, kOn, kOn}, {kOn, 0, 0, 0}},
    {kRgbOnly, {kOn, 0, kOn}, {0, kOn, 0, 0}},
    {kRgbOnly, {kOn, kOn, 0}, {0, 0, kOn, 0}},
    kInk,
};

// Percent of the character height.
constexpr int32_t k1Percent = 0xA4;
constexpr int32_t k3Percent = 0x1EB;
// The full height is 0x4000, so 5% is 16384 * 5 / 100 = 819.2, kept as 819.
constexpr int32_t k5Percent = 0x333;
constexpr int32_t k16Percent = 0xA3D;

// Entries follow StandardEffect, from Inherit at 0 to PlainSeparable at 11. After the colours come
// outline, shadowX, shadowY and outerOutline; lengths left out are 0. Split into bytes from the
// low end, 0x210245 is kind 5 with colour 2, kind 2 with colour 0 and kind 1 with colour 1.
// Entries 1 and 11 share a code and differ only in their colours, so a code alone does not
// identify an entry.
constexpr TextEffect kEffects[] = {
    {kInheritedEffectCode, {}},
    {0x000001, {kBlack, kBlack, kBlack, kBlack}},
    {0x000004, {kBlack, kBlack, kBlack, kBlack}},
    {0x002102, {kBlack, kWhite, kBlack, kBlack}, k3Percent},
    {0x000146, {kBlack, kGrey, kGrey, kBlack}, 0, k5Percent, k5Percent},
    {0x000145, {kBlack, kGrey, kGrey, kBlack}, 0, k5Percent, k5Percent},
    {0x000147, {kBlack, kGrey, kBlack, kWhite}, 0, k16Percent, k16Percent},
    {0x210245, {kBlack, kWhite, kBlack, kBlack}, k1Percent, k5Percent, k5Percent},
    {0x01254A, {kBlack, kWhite, kBlack, kBlack}, k1Percent, k5Percent, k5Percent},
    {0x210247, {kBlack, kWhite, kBlack, kWhite}, k1Percent, k5Percent, k5Percent},
    {0x012E4D, {kBlack, kWhite, kBlack, kWhite}, k1Percent, 0, 0, k5Percent},
    {0x000001, {kInk, kInk, kInk, kInk}},
};

// All four lengths are nonzero, which no standard effect has, so whichever of them a code uses has
// a value here.
constexpr TextEffect kDefaultEffect = {
    0, {kBlack, kWhite, kBlack, kWhite}, k1Percent, k5Percent, k5Percent, k5Percent};

}  // namespace

std::span<const uint32_t> txtStandardCjkFonts() {
    // Index 3 repeats the key of 2, and 36 that of 35, so a search by key from the front finds the
    // lower index.
    return kCjkFonts;
}

std::span<const uint32_t> txtStandardWesternFonts() {
    return kWesternFonts;
}

std::span<const ColorRECORD> txtStandardColors() {
    return kColors;
}

const ColorRECORD& txtStandardColor(StandardColor color) {
    // The index is not checked. The named colours end at 9; later entries are reached through
    // txtStandardColors().
    return kColors[static_cast<size_t>(color)];
}

std::span<const TextEffect> txtStandardEffects() {
    return kEffects;
}

const TextEffect& txtStandardEffect(StandardEffect effect) {
    // Only the enum's own values, 0 to 11, may be passed.
    return kEffects[static_cast<size_t>(effect)];
}

const TextEffect& txtDefaultEffect() {
    return kDefaultEffect;
}
