// String operations that know where the characters of the titles' multi-byte code begin, so that the
// second byte of a double-byte character is never taken for a letter, a backslash or a bracket.
// Only single-byte letters have a case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The bytes of the first character: 1 to 3, but never more than are there.
size_t MbCharLength(std::string_view text);

// The position of the first, or last, single-byte character `wanted`; npos when there is none.
size_t MbStrChr(std::string_view text, char wanted);
size_t MbStrRChr(std::string_view text, char wanted);

[[nodiscard]] std::string mbStrUpr(std::string_view text);
[[nodiscard]] std::string mbStrLwr(std::string_view text);

// Negative, 0 or positive. MbStrICmp orders the texts as if in upper case, MbStrCaseCmp as if in lower.
int MbStrICmp(std::string_view a, std::string_view b);
int mbStrNICmp(std::string_view a, std::string_view b, size_t bytes);
int MbStrCaseCmp(std::string_view a, std::string_view b);

// The difference of the first unequal codes; WStrICmp takes A-Z as a-z.
int WStrCmp(std::u16string_view a, std::u16string_view b);
int WStrICmp(std::u16string_view a, std::u16string_view b);

// The start of the text (199 characters at most) without leading blanks, and with the full-width forms
// of ASCII characters and of the space turned into the single bytes.
std::string MbFoldFullWidth(std::string_view text);
