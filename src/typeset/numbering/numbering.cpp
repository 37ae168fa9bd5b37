/*
 * Writes a number as text by picking a digit set, Roman letters or a single ready-made character.
 * txtNumberText chooses the helper, and each helper falls back to a plainer one when the number is
 * outside its range: Roman signs to Roman letters, those to ASCII digits, and decorated characters
 * to digits with a suffix.
 */
#include "typeset/numbering/numbering.h"

#include <string>

#include "raster/font/vector_format.h"

namespace {

// InDigits indexes these sets by digit value, so each needs ten single-unit characters in order
// from zero.
constexpr CodeView kAsciiDigits = u"0123456789";
constexpr CodeView kFullWidthDigits = u"０１２３４５６７８９";
constexpr CodeView kChineseDigits = u"〇一二三四五六七八九";
constexpr CodeView kSimplifiedFinancialDigits = u"零壹贰叁肆伍陆柒捌玖";
constexpr CodeView kTraditionalFinancialDigits = u"零壹貳參肆伍陸柒捌玖";

// Ones and fives alternate, so a step of two letters moves up one decimal place: IVX, XLC, CDM.
// Only M is left for the thousands, which is why the numbers end at 3999.
constexpr CodeView kRomanLetters = u"IVXLCDM";
constexpr CodeView kSmallRomanLetters = u"ivxlcdm";
constexpr int32_t kLastRomanSign = 12;
constexpr int32_t kLastRomanNumber = 3999;

constexpr int32_t kLastDecoratedNumber = 99;
constexpr int32_t kCodesPerDecoratedStyle = 112;

// What the decorated styles, in their order, make of the numbers that they have no character for.
struct Undecorated {
    // The table is indexed by distance from FirstDecorated and needs one row for each style up to
    // LastDecorated, twelve in all.
    CodeView digits;
    CodeView suffix;
};
constexpr Undecorated kUndecorated[] = {
    {kAsciiDigits},   {kAsciiDigits},       {kAsciiDigits},          {kAsciiDigits},
    {kAsciiDigits},   {kAsciiDigits, u"."}, {kAsciiDigits, u"、"},   {kChineseDigits},
    {kChineseDigits}, {kChineseDigits},     {kChineseDigits, u"、"}, {kChineseDigits},
};

CodeString InDigits(int32_t number, CodeView digits) {
    CodeString text;
    // Digits are replaced one by one without place words, so 25 in Chinese digits is 二五. A minus
    // sign stays ASCII in all sets.
    for (const char digit : std::to_string(number)) text += digit == '-' ? u'-' : digits[digit - '0'];
    return text;
}

// `letters` begins with those for one, five and ten at the digit's place.
CodeString txtRomanDigit(int32_t digit, CodeView letters) {
    // 4 and 9 put the one before the five or the ten: IV, IX. Other digits are an optional five
    // and then ones, so 7 is V and II.
    if (digit % 5 == 4) return {letters[0], letters[digit == 9 ? 2 : 1]};
    return CodeString(letters.substr(1, digit / 5)).append(digit % 5, letters[0]);
}

CodeString InRomanLetters(int32_t number, CodeView letters) {
    if (number < 1 || number > kLastRomanNumber) return InDigits(number, kAsciiDigits);
    CodeString text;
    // The lowest place comes first, so each digit goes in front of the text: 1994 grows from IV to
    // XCIV, CMXCIV and MCMXCIV.
    for (size_t place = 0; number > 0; ++place, number /= 10)
        text.insert(0, txtRomanDigit(number % 10, letters.substr(2 * place)));
    return text;
}

CodeString AsRomanSign(int32_t number, char16_t one, CodeView letters) {
    if (number < 1 || number > kLastRomanSign) return InRomanLetters(number, letters);
    return {static_cast<char16_t>(one + number - 1)};
}

CodeString Decorated(int32_t number, NumberStyle style) {
    const int32_t index = static_cast<int32_t>(style) - static_cast<int32_t>(NumberStyle::FirstDecorated);
    if (number < 0 || number > kLastDecoratedNumber)
        return InDigits(number, kUndecorated[index].digits).append(kUndecorated[index].suffix);
    // Each style has its own block of codes: number 5 of the second style (index 1) is 112 + 5 =
    // 117 after the first code.
    return {static_cast<char16_t>(kFirstDecoratedNumber + index * kCodesPerDecoratedStyle + number)};
}

}  // namespace

CodeString txtNumberText(int32_t number, NumberStyle style) {
    using enum NumberStyle;
    // This range test keeps the table index in Decorated within bounds. It also catches the styles
    // between the two enumerators, which have no names of their own for the switch.
    if (style >= FirstDecorated && style <= LastDecorated) return Decorated(number, style);
    switch (style) {
        case FullWidth: return InDigits(number, kFullWidthDigits);
        case Chinese: return InDigits(number, kChineseDigits);
        case Financial:
        case SimplifiedFinancial: return InDigits(number, kSimplifiedFinancialDigits);
        case TraditionalFinancial: return InDigits(number, kTraditionalFinancialDigits);
        case RomanSigns: return AsRomanSign(number, u'Ⅰ', kRomanLetters);
        case SmallRomanSigns: return AsRomanSign(number, u'ⅰ', kSmallRomanLetters);
        case RomanLetters: return InRomanLetters(number, kRomanLetters);
        case SmallRomanLetters: return InRomanLetters(number, kSmallRomanLetters);
        default: return InDigits(number, kAsciiDigits);
    }
}
