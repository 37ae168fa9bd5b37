/*
 * Cuts words off the front of a view as they are asked for, keeping no state but the text still
 * unread. Looking ahead means reading from a copy, so Peek changes nothing, and the conditional
 * reads are a Peek followed by a Read. Numbers and braced text are taken from the same view
 * directly, without looking for keywords.
 */
#include "typeset/formula/tokenizer.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

constexpr size_t kMaxNumberLength = 99;

bool IsDigit(char16_t code) {
    return code >= u'0' && code <= u'9';
}

// A point counts only with a digit behind it: ".5" starts a number, "." does not.
bool StartsWithNumber(CodeView text) {
    return IsDigit(txtWordAt(text, text.starts_with(u'.') ? 1 : 0));
}

// Takes a run of digits and points off the front.
double TakeNumber(CodeView& text) {
    // The whole run is consumed, though conversion stops at a second point: "1.2.3" yields 1.2 and
    // leaves nothing behind.
    const size_t length = std::min(text.find_first_not_of(u"0123456789."), text.size());
    const std::string digits(text.begin(), text.begin() + std::min(length, kMaxNumberLength));
    text.remove_prefix(length);
    double number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

}  // namespace

FmlToken FmlTokenizer::fmlNextToken(FmlPosition expected) {
    return Peek().Position() == expected ? Read() : FmlToken{};
}

FmlToken FmlTokenizer::Peek() const {
    return FmlTokenizer(*this).Read();
}

bool FmlTokenizer::Accept(FmlKind kind) {
    if (Peek().kind != kind) return false;
    Read();
    return true;
}

// Tells the real end from a closing brace, which Peek reports alike.
bool FmlTokenizer::AtEnd() const {
    return std::ranges::all_of(rest_, [](char16_t code) { return code <= u' '; });
}

std::optional<double> FmlTokenizer::Number() {
    SkipSpaces();
    return StartsWithNumber(rest_) ? std::optional(TakeNumber(rest_)) : std::nullopt;
}

std::optional<CodeView> FmlTokenizer::BracedText() {
    SkipSpaces();
    if (!rest_.starts_with(u'{')) return std::nullopt;
    // The first closing brace ends the text, so braces do not nest here; without one, everything
    // left is taken.
    const size_t close = std::min(rest_.find(u'}'), rest_.size());
    const CodeView text = txtSlice(rest_, 1, close);
    rest_ = txtSlice(rest_, close + 1);
    return text;
}

std::optional<double> FmlTokenizer::BracedNumber() {
    // Works on a copy and adopts it only on success, so a failed try consumes nothing.
    FmlTokenizer after = *this;
    const auto number = FmlTokenizer(after.BracedText().value_or(CodeView())).Number();
    if (number) *this = after;
    return number;
}

FmlToken FmlTokenizer::Read() {
    for (SkipSpaces(); !rest_.empty(); SkipSpaces()) {
        const char16_t code = rest_.front();
        rest_.remove_prefix(1);
        if (code != u'\\') return fmlTokenOfCode(code);
        // A backslash that starts no keyword is dropped.
        if (const FmlToken* keyword = fmlFindKeyword(rest_)) {
            rest_.remove_prefix(keyword->name.size());
            return *keyword;
        }
    }
    return {.kind = FmlKind::GroupClose};
}

void FmlTokenizer::SkipSpaces() {
    while (!rest_.empty() && rest_.front() <= u' ') rest_.remove_prefix(1);
}

std::vector<double> fmlNumbersIn(CodeView text) {
    std::vector<double> numbers;
    while (!text.empty()) {
        const bool negative = text.starts_with(u'-');
        // A minus counts only right before its number: "3-4" gives 3 and -4, but "- 5" gives 5.
        if (negative || !StartsWithNumber(text)) text.remove_prefix(1);
        if (StartsWithNumber(text)) numbers.push_back((negative ? -1 : 1) * TakeNumber(text));
    }
    return numbers;
}
