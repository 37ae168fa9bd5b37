// Numbers as scripts convert, read and print them. None of this depends on the user's locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/arithmetic.h"

class VALUE;

// Truncates towards zero and stops at the 32-bit limits.
constexpr int32_t scriptDoubleToInt(double x) {
    return Truncate32(x);
}

// Truncates towards zero to 64 bits and keeps the low 32, as assignment to an integer does. What does not
// fit 64 bits gives 0.
constexpr int32_t scriptWrapToInt(double x) {
    constexpr double kLimit = 0x1p63;
    return x > -kLimit && x < kLimit ? Wrap32(static_cast<int64_t>(x)) : 0;
}

// Whether an INTEGER can hold the number exactly.
constexpr bool scriptIsIntegral(double x) {
    return scriptDoubleToInt(x) == x;
}

// As PRINT shows a DOUBLE: up to 16 decimals within the INTEGER range, six significant digits outside it.
std::string scriptFormatNumber(double x);

// As PRINT shows a number of any type.
std::string scriptNumberText(const VALUE& number);

// With at most that many decimals, and no zeros or point at the end.
std::string scriptFormatDecimals(double x, int decimals);
// The shortest text that scriptParseNumber reads back as the same number, such as "0.1" or "1e+20".
std::string scriptExactText(double x);

struct LeadingNumber {
    double value = 0;   // An infinity when it is too large.
    size_t length = 0;  // Bytes taken; 0 when the text begins with no number.
};

// [white space] [sign] digits [. digits] [e [sign] digits]
LeadingNumber scriptParseNumber(std::string_view text);

// Gives a string the text, or a number the number with which the text begins.
void scriptStoreText(VALUE& target, std::string_view text);

// What a maths function gives when the true result is out of a double's range: plus infinity when it is
// too large, the smallest normal number when too small. For results whose true value is finite and not 0.
double scriptLimitRange(double result);
