/*
 * Splits script text into its smallest pieces, such as words, names, operators, numbers and
 * strings. The readers take a view by reference and move it past what they read, so the view is
 * the only state and a caller can look ahead on a copy. Runs of characters go through ReadWhile,
 * which keeps two-byte characters whole. Blanks are skipped only by scriptSkipBlanks and
 * scriptIsKeyword, so other readers must be called right at their first character.
 */
#include "script/compiler/lexer.h"

#include <algorithm>
#include <cmath>

#include "script/status.h"
#include "script/value/numbers.h"

namespace {

using enum ScriptToken;

// In bytes. The rest of a longer name is consumed but dropped, so names that differ only after
// this point are the same.
constexpr size_t kSignificantNameLength = 64;

struct Spelling {
    std::string_view text;
    ScriptToken token;
};

// clang-format off
constexpr Spelling kKeywords[] = {
    {"IF", If},           {"THEN", Then},         {"ELSEIF", ElseIf},         {"ELSE", Else},
    {"ENDIF", EndIf},     {"FOR", For},           {"TO", To},                 {"STEP", Step},
    {"NEXT", Next},       {"GOTO", Goto},         {"GOSUB", Gosub},           {"RETURN", Return},
    {"END", End},         {"INPUT", Input},       {"PRINT", Print},           {"AND", And},
    {"OR", Or},           {"XOR", Xor},           {"NOT", Not},               {"MOD", Mod},
    {"EXIT", Exit},       {"DO", Do},             {"WHILE", While},           {"UNTIL", Until},
    {"LOOP", Loop},       {"DIM", Dim},           {"AS", As},                 {"TYPE", Type},
    {"FUNCTION", Function}, {"SUB", Sub},         {"BYVAL", ByVal},           {"BYREF", ByRef},
    {"BREAKPOINT", Breakpoint}, {"LIB", Lib},     {"DECLARE", Declare},       {"PUBLIC", Public},
    {"READ", Read},       {"DATA", Data},         {"RESTORE", Restore},       {"REM", Rem},
    {"TREAT", Treat},     {"REDIM", Redim},       {"PRESERVE", Preserve},     {"LIKE", Like},
};

// The longer ones come first.
constexpr Spelling kOperators[] = {
    {">=", GreaterOrEqual}, {"<=", LessOrEqual},   {"<>", NotEqual}, {"*", Times},     {"+", Plus},
    {"-", Minus},           {"/", Divide},         {"\\", IntegerDivide}, {"^", Power}, {">", Greater},
    {"=", Equal},           {"<", Less},           {"(", OpenParen}, {")", CloseParen}, {",", Comma},
    {";", Semicolon},       {".", Dot},
};
// clang-format on

// Takes characters off the front as long as their first byte is accepted.
template <class Accepts>
std::string_view ReadWhile(std::string_view& rest, Accepts accepts) {
    size_t length = 0;
    while (length < rest.size() && accepts(rest[length])) {
        // The second byte of a pair is taken without asking accepts, because alone it could pass
        // for some other character. A lead byte just before a line end counts as one, or the line
        // end would be swallowed.
        const bool pair =
            platform::IsLeadByte(rest[length]) && !scriptIsLineEnd(scriptPeek(rest.substr(length + 1)));
        length += pair ? 2 : 1;
    }
    const std::string_view taken = rest.substr(0, length);
    rest.remove_prefix(length);
    return taken;
}

}  // namespace

void scriptSkipBlanks(std::string_view& rest) {
    ReadWhile(rest, [](char c) { return c == ' ' || c == '\t'; });
    // A comment counts as blank, but the line end after it stays.
    if (rest.starts_with('\'')) scriptSkipToLineEnd(rest);
}

void scriptSkipToLineEnd(std::string_view& rest) {
    ReadWhile(rest, [](char c) { return !scriptIsLineEnd(c); });
}

// "\r\n", "\r" and "\n" each count as one line end, while "\n\r" counts as two.
void scriptSkipLineEnd(std::string_view& rest) {
    if (rest.starts_with('\r')) rest.remove_prefix(1);
    if (rest.starts_with('\n')) rest.remove_prefix(1);
}

std::string_view scriptReadLine(std::string_view& rest) {
    // Without a line break the whole rest is the line. Empty text gives an empty line, so callers
    // must test for the end themselves.
    const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
    rest.remove_prefix(line.size());
    scriptSkipLineEnd(rest);
    return line;
}

std::optional<ScriptToken> scriptLookupKeyword(std::string_view word) {
    for (const Spelling& keyword : kKeywords) {
        if (platform::EqualsNoCase(keyword.text, word)) return keyword.token;
    }
    return std::nullopt;
}

std::string_view scriptReadWord(std::string_view& rest) {
    return ReadWhile(rest, scriptBeginsName);
}

// Blanks are skipped whatever the answer, but the word is taken only on a match. An unknown word
// gives an empty optional, which equals no keyword.
bool scriptIsKeyword(std::string_view& rest, ScriptToken keyword) {
    scriptSkipBlanks(rest);
    std::string_view afterWord = rest;
    if (scriptLookupKeyword(scriptReadWord(afterWord)) != keyword) return false;
    rest = afterWord;
    return true;
}

std::string scriptReadName(std::string_view& rest) {
    if (!scriptBeginsName(scriptPeek(rest))) return {};
    const std::string_view name =
        ReadWhile(rest, [](char c) { return scriptBeginsName(c) || scriptIsDigit(c); });
    return std::string(name.substr(0, kSignificantNameLength));
}

// The suffix must touch the name, since blanks are not skipped here.
std::optional<ScriptType> scriptReadSuffix(std::string_view& rest) {
    std::optional<ScriptType> type;
    switch (scriptPeek(rest)) {
        case '%': type = ScriptType::Integer; break;
        case '$': type = ScriptType::String; break;
        case '#': type = ScriptType::Double; break;
    }
    if (type) rest.remove_prefix(1);
    return type;
}

std::optional<ScriptToken> scriptReadOperator(std::string_view& rest) {
    // The first match wins. If ">" came before ">=", the latter would be read as Greater and
    // Equal.
    for (const Spelling& sign : kOperators) {
        if (!rest.starts_with(sign.text)) continue;
        rest.remove_prefix(sign.text.size());
        return sign.token;
    }
    return std::nullopt;
}

// Only digits are taken, so "3.5" gives 3 and leaves ".5" in the text.
int32_t scriptReadDecimal(std::string_view& rest) {
    return scriptDoubleToInt(scriptParseNumber(ReadWhile(rest, scriptIsDigit)).value);
}

VALUE scriptReadNumber(std::string_view& rest) {
    const auto [value, length] = scriptParseNumber(rest);
    // Infinity has to be stopped before the conversion to an integer below.
    if (std::isinf(value)) FailScript(ScriptStatus::NumberTooLarge);
    rest.remove_prefix(length);
    // The value decides the type: 10 becomes an integer, 2.5 stays a double.
    return scriptIsIntegral(value) ? VALUE(scriptDoubleToInt(value)) : VALUE(value);
}

std::optional<std::string> scriptReadString(std::string_view& rest) {
    // The search starts behind the opening quote. For "ab" in quotes it ends at 3, so two
    // characters are copied and four removed. A '\r' before the closing quote means the string is
    // not closed, and the view is then left unmoved.
    const size_t end = rest.find_first_of("\"\r", 1);
    if (end == std::string_view::npos || rest[end] != '"') return std::nullopt;
    std::string text(rest.substr(1, end - 1));
    rest.remove_prefix(end + 1);
    return text;
}
