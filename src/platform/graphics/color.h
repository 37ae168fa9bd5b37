// A colour of the layer. Titles and the drawing kernel pack colours in opposite orders, so a number
// becomes a Color only by naming its order.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class Color {
public:
    constexpr Color() = default;
    constexpr Color(uint8_t red, uint8_t green, uint8_t blue) : rgb_(red << 16 | green << 8 | blue) {}

    // 0x00RRGGBB: the kernel's colour word, a 32-bit pixel, a colour-table entry. The top byte is ignored.
    static constexpr Color FromRgb(uint32_t word) { return Color(word >> 16, word >> 8, word); }
    // 0x00BBGGRR: a colour of a title or a script. The top byte is ignored.
    static constexpr Color FromBgr(uint32_t word) { return Color(word, word >> 8, word >> 16); }

    constexpr uint32_t Rgb() const { return rgb_; }
    constexpr uint32_t Bgr() const { return Color(Blue(), Green(), Red()).rgb_; }
    constexpr uint8_t Red() const { return rgb_ >> 16; }
    constexpr uint8_t Green() const { return rgb_ >> 8; }
    constexpr uint8_t Blue() const { return rgb_; }

    constexpr bool operator==(const Color&) const = default;

private:
    uint32_t rgb_ = 0;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kLightGray{192, 192, 192};
inline constexpr Color kGray{128, 128, 128};

// The system's colours.
inline constexpr Color kHighlightColor{0, 0, 128};
inline constexpr Color kButtonFaceColor = kLightGray;

// The colours that every 256-colour screen has.
inline constexpr std::array<Color, 20> kStandardColors{{
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
}};

using Palette = std::vector<Color>;

// The fixed colours of a screen of 4 or 8 bits; empty for other depths. Index 0 is black and the last
// index white, so that masks work on the indices.
//   4 bits: bits 2, 1, 0 of the index are red, green, blue; at 128 for 0-7, at 255 for 8-15.
//   8 bits: 0-215 the 6 x 6 x 6 cube (red slowest), 216 and 217 greys, 218 the highlight colour,
//           236-255 the twenty standard colours.
std::span<const Color> ScreenPalette(int depth);

// The index of the entry closest to the colour. Of equals the first, except that white is the last.
uint8_t NearestIndex(std::span<const Color> palette, Color color);

}  // namespace platform
