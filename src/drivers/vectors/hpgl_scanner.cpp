#include "drivers/vectors/hpgl_scanner.h"

#include <algorithm>
#include <charconv>

#include "platform/text/gbk.h"

namespace {

constexpr char kEscape = '\x1B';
constexpr char kDefaultLabelEnd = '\x03';
constexpr double kLargestNumber = 1 << 30;
constexpr char kFirstPrinterKind = '!', kLastPrinterKind = '/';
// A line of a printer's job language, before or after the drawing; it ends at the end of its line.
constexpr std::string_view kJobCommand = "@PJL";

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsSmall(char c) {
    return c >= 'a' && c <= 'z';
}

bool IsLetter(char c) {
    return IsCapital(c) || IsSmall(c);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsValueCharacter(char c) {
    return IsDigit(c) || c == '+' || c == '-' || c == '.';
}

}  // namespace

// 0 at the end.
char HpglScanner::Take() {
    if (text_.empty()) return 0;
    const char next = text_.front();
    text_.remove_prefix(1);
    return next;
}

// 0 at the end.
char HpglScanner::Peek() const {
    return text_.empty() ? 0 : text_.front();
}

void HpglScanner::SkipPast(char end) {
    while (!text_.empty() && Take() != end) {
    }
}

// A plotter's is a dot and one character, whose numbers do no harm. A printer's is one character, or a
// character from '!' to '/', perhaps a small letter that names a group, and values, each followed by a
// small letter that tells what it sets or by a capital that ends the sequence. The value of a W, and of
// an X in the group "&p", counts the bytes of data that follow it.
void HpglScanner::SkipEscapeSequence() {
    const char kind = Take();
    if (kind == '.') {
        Take();
        return;
    }
    if (kind < kFirstPrinterKind || kind > kLastPrinterKind) return;
    const char group = IsSmall(Peek()) ? Take() : 0;
    for (;;) {
        size_t count = 0;
        while (IsValueCharacter(Peek())) {
            const char c = Take();
            if (IsDigit(c)) count = std::min(count * 10 + (c - '0'), text_.size());
        }
        const char what = Take();
        const bool data =
            what == 'W' || what == 'w' || (kind == '&' && group == 'p' && (what == 'X' || what == 'x'));
        if (data) text_.remove_prefix(std::min(count, text_.size()));
        if (!IsSmall(what)) return;
    }
}

// Up to `end`, which is taken too; to the end of the file when it never comes.
std::string HpglScanner::TakeUpTo(char end) {
    const size_t length = std::min(text_.find(end), text_.size());
    std::string taken(text_.substr(0, length));
    text_.remove_prefix(std::min(length + 1, text_.size()));
    return taken;
}

// What follows these instructions could be taken for further ones.
std::string HpglScanner::TextOf(std::string_view mnemonic) {
    if (mnemonic == "LB") return TakeUpTo(labelEnd_);
    if (mnemonic == "PE") return TakeUpTo(';');
    if (mnemonic == "IN" || mnemonic == "DF") {
        labelEnd_ = kDefaultLabelEnd;
    } else if (mnemonic == "DT") {
        const char end = Take();
        labelEnd_ = end == ';' || end == 0 ? kDefaultLabelEnd : end;
        return {labelEnd_};
    }
    return {};
}

std::vector<double> HpglScanner::ReadNumbers() {
    std::vector<double> numbers;
    while (!text_.empty() && !IsLetter(text_.front()) && text_.front() != ';' && text_.front() != kEscape) {
        double number = 0;
        const auto [end, error] =
            std::from_chars(text_.begin(), text_.end(), number, std::chars_format::fixed);
        if (error == std::errc::invalid_argument) {
            if (Take() == '"') SkipPast('"');
            continue;
        }
        text_ = {end, text_.end()};
        if (number == number) numbers.push_back(std::clamp(number, -kLargestNumber, kLargestNumber));
    }
    return numbers;
}

std::optional<HpglInstruction> HpglScanner::Next() {
    while (!text_.empty()) {
        const char first = Take();
        if (first == kEscape) {
            SkipEscapeSequence();
        } else if (first == kJobCommand.front() && text_.starts_with(kJobCommand.substr(1))) {
            SkipPast('\n');
        } else if (IsLetter(first) && !text_.empty() && IsLetter(text_.front())) {
            std::string mnemonic = platform::ToUpper(std::string{first, Take()});
            std::string text = TextOf(mnemonic);
            return HpglInstruction{std::move(mnemonic), ReadNumbers(), std::move(text)};
        }
    }
    return std::nullopt;
}
