/*
 * Turns the bytes of an encoded polyline into a stream of pen choices and points. Digit bytes
 * build up one number, and its last digit hands it to a closure, which decides from the flag seen
 * before it whether it is a pen, a count of fractional bits or a coordinate. Fractional bits and
 * digit size stay in force until changed, while the pen-up and absolute flags last for one point.
 */
#include "drivers/vectors/hpgl_polyline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

constexpr uint8_t kSelectPen = ':', kPenUp = '<', kFractionalBits = '>', kAbsolute = '=', kSevenBit = '7';

struct Digits {
    int bits;            // Of each digit.
    uint8_t more, last;  // The bytes that stand for digit 0, followed by more digits or not.
};
constexpr Digits kEightBitDigits{6, 63, 191}, kSevenBitDigits{5, 63, 95};

constexpr int kMostFractionalBits = 26;
// Beyond any real coordinate, and still far from overflow: larger numbers are clamped where they are
// plotted.
constexpr int kMostValueBits = 200;

// The digits of one number, least significant first.
class Number {
public:
    // The sign is the lowest bit of the first digit, so later digits land one place below their
    // shift. With 6 bits, digits 9 and 2 give 9 >> 1 = 4, negative, then 2 * 2^5 = 64: the number
    // is -68.
    void Add(int digit, int bits) {
        if (shift_ == 0) {
            negative_ = (digit & 1) != 0;
            magnitude_ = digit >> 1;
        } else if (shift_ <= kMostValueBits) {
            magnitude_ += std::ldexp(digit, shift_ - 1);
        }
        // Stops at 201, so an endless run of digits can't overflow the shift; digits past that are
        // dropped.
        shift_ = std::min(shift_ + bits, kMostValueBits + 1);
    }

    double Take() {
        const double value = negative_ ? -magnitude_ : magnitude_;
        *this = {};
        return value;
    }

private:
    double magnitude_ = 0;
    bool negative_ = false;
    int shift_ = 0;
};

}  // namespace

void hpglDecodePolyline(std::string_view encoded, const std::function<void(const EncodedStep&)>& step) {
    Digits digits = kEightBitDigits;
    enum class Next { Coordinate, Pen, FractionalBits } next = Next::Coordinate;
    int fractionalBits = 0;
    EncodedPoint point;
    std::optional<double> x;
    Number number;

    const auto finish = [&](double value) {
        switch (std::exchange(next, Next::Coordinate)) {
            case Next::Pen: step(EncodedPen{value}); return;
            case Next::FractionalBits:
                // Clamped before the cast, since converting a double that doesn't fit an int is
                // undefined.
                fractionalBits =
                    static_cast<int>(std::clamp<double>(value, -kMostFractionalBits, kMostFractionalBits));
                return;
            case Next::Coordinate:
                value = std::ldexp(value, -fractionalBits);
                if (!x) {
                    x = value;
                    return;
                }
                // A pen choice between x and y leaves the x waiting.
                point.x = *std::exchange(x, std::nullopt);
                point.y = value;
                step(std::exchange(point, {}));
        }
    };

    for (const char c : encoded) {
        // Where char is signed, bytes from 191 up would be negative and miss their range.
        const auto byte = static_cast<uint8_t>(c);
        const int span = 1 << digits.bits;
        if (byte >= digits.more && byte < digits.more + span) {
            number.Add(byte - digits.more, digits.bits);
        } else if (byte >= digits.last && byte < digits.last + span) {
            number.Add(byte - digits.last, digits.bits);
            finish(number.Take());
        } else if (byte == kSelectPen) {
            next = Next::Pen;
        } else if (byte == kFractionalBits) {
            next = Next::FractionalBits;
        } else if (byte == kPenUp) {
            point.penUp = true;
        } else if (byte == kAbsolute) {
            point.absolute = true;
        } else if (byte == kSevenBit) {
            digits = kSevenBitDigits;
        }
    }
}

std::vector<EncodedStep> hpglDecodePolyline(std::string_view encoded) {
    std::vector<EncodedStep> steps;
    hpglDecodePolyline(encoded, [&](const EncodedStep& step) { steps.push_back(step); });
    return steps;
}
