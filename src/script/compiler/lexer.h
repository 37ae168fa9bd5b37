// Cuts script text into words, names, numbers and strings. Each routine looks at the front of `rest`, the
// text not yet read, and those that read take what they have read off it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/gbk.h"
#include "script/code/tokens.h"
#include "script/value/value.h"

constexpr bool scriptIsDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool scriptIsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || platform::IsLeadByte(c);
}
constexpr bool scriptBeginsName(char c) {
    return scriptIsLetter(c) || c == '_';
}
constexpr bool scriptIsLineEnd(char c) {
    return c == '\r' || c == '\n' || c == '\0';
}

// NUL at the end of the text.
constexpr char scriptPeek(std::string_view rest) {
    return rest.empty() ? '\0' : rest.front();
}

// Spaces, TABs and a ' comment.
void scriptSkipBlanks(std::string_view& rest);
void scriptSkipToLineEnd(std::string_view& rest);
// CR LF, CR or LF.
void scriptSkipLineEnd(std::string_view& rest);
// Takes a line with its end, and gives it without.
std::string_view scriptReadLine(std::string_view& rest);

std::optional<ScriptToken> scriptLookupKeyword(std::string_view word);
// Letters and underscores. Digits end a word, so IF1 begins with the keyword IF.
std::string_view scriptReadWord(std::string_view& rest);
// Reads the next word if it is that keyword.
bool scriptIsKeyword(std::string_view& rest, ScriptToken keyword);

// The significant part of a name; empty when no name begins here.
std::string scriptReadName(std::string_view& rest);
// The type that a %, $ or # stands for.
std::optional<ScriptType> scriptReadSuffix(std::string_view& rest);
std::optional<ScriptToken> scriptReadOperator(std::string_view& rest);

// A run of digits, held at the largest INTEGER; 0 when there is none.
int32_t scriptReadDecimal(std::string_view& rest);
// At a digit. A whole number that fits is an INTEGER however it is written, any other a DOUBLE.
VALUE scriptReadNumber(std::string_view& rest);
// At a double quote. Nothing when the string is not closed.
std::optional<std::string> scriptReadString(std::string_view& rest);
