#include "script/value/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "script/value/value.h"

namespace {

using DoubleLimits = std::numeric_limits<double>;

constexpr int kPrintedDecimals = 16;
constexpr int kSignificantDigits = 6;

std::string Format(double x, std::chars_format format, int precision) {
    // The sign of not-a-number differs between processors.
    if (std::isnan(x)) return "nan";
    std::array<char, DoubleLimits::max_exponent10 + 2 * kPrintedDecimals> buffer;
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), x, format, precision).ptr};
}

// Of an unsigned number that no double can hold: whether it is too large, rather than too small.
bool IsTooLarge(std::string_view number) {
    const std::string_view digits = number.substr(0, number.find_first_of("eE"));
    const size_t point = std::min(digits.find('.'), digits.size());
    const double order = static_cast<double>(point) - static_cast<double>(digits.find_first_not_of("0."));
    const double exponent =
        digits.size() < number.size() ? scriptParseNumber(number.substr(digits.size() + 1)).value : 0;
    return order + exponent > 0;
}

}  // namespace

std::string scriptFormatDecimals(double x, int decimals) {
    std::string text = Format(x, std::chars_format::fixed, decimals);
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string scriptExactText(double x) {
    if (std::isnan(x)) return "nan";
    std::array<char, DoubleLimits::max_digits10 + 8> buffer;  // sign, point and exponent
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), x).ptr};
}

std::string scriptFormatNumber(double x) {
    if (x >= INT32_MIN && x < INT32_MAX) return scriptFormatDecimals(x, kPrintedDecimals);
    return Format(x, std::chars_format::general, kSignificantDigits);
}

std::string scriptNumberText(const VALUE& number) {
    return number.IsInteger() ? std::to_string(number.Integer()) : scriptFormatNumber(number.Double());
}

LeadingNumber scriptParseNumber(std::string_view text) {
    std::string_view rest = text.substr(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+')) rest.remove_prefix(1);
    // Keeps out "inf", "nan" and a second sign.
    if (rest.substr(0, 1).find_first_of(".0123456789") != 0) return {};

    double value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error == std::errc::invalid_argument) return {};
    if (error == std::errc::result_out_of_range) value = IsTooLarge({rest.data(), end}) ? HUGE_VAL : 0;
    return {negative ? -value : value, static_cast<size_t>(end - text.data())};
}

void scriptStoreText(VALUE& target, std::string_view text) {
    if (target.IsString()) return target.Assign(VALUE(std::string(text)));
    const double number = scriptParseNumber(text).value;
    target.Assign(target.IsInteger() ? VALUE(scriptDoubleToInt(number)) : VALUE(number));
}

double scriptLimitRange(double result) {
    if (std::isinf(result)) return DoubleLimits::infinity();
    return std::abs(result) < DoubleLimits::min() ? DoubleLimits::min() : result;
}
