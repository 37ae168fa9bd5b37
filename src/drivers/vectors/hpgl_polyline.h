// Encoded polylines (PE): numbers written in a few bytes each, between one-byte flags.
//
// A number is turned into a whole one (times 2 to the power of the fractional bits for coordinates), then
// into twice its size, plus one when it is negative, and written in base 64 with its least significant
// digit first: bytes 63 to 126 carry the digits that more digits follow, 191 to 254 the last one. In
// seven-bit mode the base is 32, 63 to 94 carry the digits that more follow and 95 to 126 the last one.
// Other bytes, such as line ends, are passed over.
//
// Flags: `:` the number after it selects a pen; `<` the next point is reached with the pen up; `>` the
// number after it gives the fractional bits of the coordinates that follow; `=` the next point is
// absolute; `7` seven-bit mode from here on. Points are relative to the pen otherwise.
#pragma once

#include <functional>
#include <string_view>
#include <variant>
#include <vector>

struct EncodedPen {
    double number = 0;
};

struct EncodedPoint {
    double x = 0, y = 0;  // In the file's current units.
    bool penUp = false;
    bool absolute = false;
};

using EncodedStep = std::variant<EncodedPen, EncodedPoint>;

// `encoded` runs from after the mnemonic up to the terminating semicolon. An x without its y is dropped.
// Each step goes to `step` as soon as it is read, which may throw to stop.
void hpglDecodePolyline(std::string_view encoded, const std::function<void(const EncodedStep&)>& step);
std::vector<EncodedStep> hpglDecodePolyline(std::string_view encoded);
