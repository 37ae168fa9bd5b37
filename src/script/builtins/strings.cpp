// The string built-ins. Lengths and positions count bytes, and positions count from 1. A result that is a
// piece of an argument is handed back as a view of it, and copied once, into the result.

#include <algorithm>
#include <array>

#include "platform/text/gbk.h"
#include "script/builtins/families.h"
#include "script/compiler/lexer.h"
#include "script/value/numbers.h"

namespace {

using std::string, std::string_view;

enum class Conversion { Lower = 1, Upper = 2, Capitalized = 3 };

// A count below 1 means none.
size_t CountOf(int32_t count) {
    // Without the floor at 0, a negative count would turn into a huge size_t.
    return std::max(count, 0);
}

// `skipped` bytes at the front of the text are not searched.
int32_t InStr(int32_t skipped, string_view text, string_view sought, bool ignoreCase) {
    if (skipped < 0) return 0;
    const size_t found = ignoreCase ? platform::ToLower(text).find(platform::ToLower(sought), skipped)
                                    : text.find(sought, skipped);
    // The position counts from the start of the text, whatever was skipped: "an" in "banana" gives
    // 2 with none skipped and 4 with two skipped. An empty sought text gives skipped + 1, unless
    // the skip goes past the end.
    return found == string::npos ? 0 : static_cast<int32_t>(found + 1);
}

int8_t StrComp(string_view a, string_view b, bool ignoreCase) {
    const int order = ignoreCase ? platform::ToLower(a).compare(platform::ToLower(b)) : a.compare(b);
    // compare may return any magnitude, and 256 cut to 8 bits would read as equal. So only the
    // sign is kept, as -1, 0 or 1.
    return static_cast<int8_t>((order > 0) - (order < 0));
}

// Only a to z directly after a space, a tab or the start are raised, and other letters keep their
// case: "heLLO x-ray" becomes "HeLLO X-ray". The second byte of a GBK character can look like a
// letter, but it follows a lead byte and so is left alone.
string Capitalize(string text) {
    bool atWordStart = true;
    for (char& byte : text) {
        if (atWordStart && byte >= 'a' && byte <= 'z') byte -= 'a' - 'A';
        atWordStart = byte == ' ' || byte == '\t';
    }
    return text;
}

string StrConv(const string& text, int32_t conversion) {
    switch (static_cast<Conversion>(conversion)) {
        case Conversion::Lower: return platform::ToLower(text);
        case Conversion::Upper: return platform::ToUpper(text);
        case Conversion::Capitalized: return Capitalize(text);
    }
    // An unknown conversion number leaves the text as it was.
    return text;
}

// Every byte, each of which is a result of Chr.
constexpr auto kEveryByte = [] {
    std::array<char, UINT8_MAX + 1> bytes{};
    for (size_t byte = 0; byte < bytes.size(); ++byte) bytes[byte] = static_cast<char>(byte);
    return bytes;
}();

// The view points into the constant table, so it stays valid after the return. Chr(0) is empty,
// not a NUL byte.
string_view Chr(int32_t byte) {
    if (byte < 1 || byte > UINT8_MAX) return {};
    return {&kEveryByte[byte], 1};
}

string_view LTrim(string_view text) {
    // Text of spaces only gives npos, which min turns into the text's size. substr would throw for
    // a start beyond that.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

string_view RTrim(string_view text) {
    // For text of spaces only, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

string_view Trim(string_view text) {
    return LTrim(RTrim(text));
}

// Of the first byte only.
string Repeat(int32_t count, string_view text) {
    // An empty text has no front byte to repeat.
    if (text.empty()) return {};
    // Asked before the string is built, as the count comes straight from the script.
    RequireScriptMemory(CountOf(count));
    return string(CountOf(count), text.front());
}

string Space(int32_t count) {
    return Repeat(count, " ");
}

int32_t Asc(string_view text) {
    // The byte is read as signed, so 200 gives -56.
    return text.empty() ? 0 : static_cast<int8_t>(text.front());
}

string_view Left(string_view text, int32_t count) {
    return text.substr(0, CountOf(count));
}

string_view Right(string_view text, int32_t count) {
    // min keeps the subtraction from wrapping: Right("abc", 5) starts at 3 - 3 = 0 and gives the
    // whole text.
    return text.substr(text.size() - std::min(CountOf(count), text.size()));
}

string_view Mid(string_view text, int32_t start, int32_t count) {
    // A start past the last byte gives nothing, and the test for 1 keeps start - 1 from wrapping.
    // Mid("hello", 2, 3) gives "ell".
    if (start < 1 || CountOf(start) > text.size()) return {};
    return text.substr(start - 1, CountOf(count));
}

int32_t Len(string_view text) {
    return static_cast<int32_t>(text.size());
}

double Val(string_view text) {
    return scriptParseNumber(text).value;
}

int32_t LineCount(string_view text) {
    int32_t count = 1;
    // The first line is taken before the loop and is already in the count, so empty text has one
    // line. A line end that closes the text adds none: "a", CR LF, "b" counts 2, with or without a
    // CR LF after the "b".
    for (scriptReadLine(text); !text.empty(); scriptReadLine(text)) ++count;
    return count;
}

string_view GetLine(string_view text, int32_t number) {
    if (number < 1) return {};
    while (--number > 0 && !text.empty()) scriptReadLine(text);
    // For number 3 the loop has dropped two lines. If the text runs out sooner, the loop stops and
    // nothing is left to return.
    return scriptReadLine(text);
}

}  // namespace

std::vector<SysFuncDECLARE> sysStringBuiltins() {
    return {
        BuiltinRow<InStr>(13, "InStr"),
        BuiltinRow<scriptFormatNumber>(14, "Str"),
        BuiltinRow<StrComp>(15, "StrComp"),
        BuiltinRow<StrConv>(16, "StrConv"),
        BuiltinRow<Chr>(17, "Chr"),
        BuiltinRow<platform::ToLower>(18, "LCase"),
        BuiltinRow<platform::ToUpper>(19, "UCase"),
        BuiltinRow<LTrim>(20, "LTrim"),
        BuiltinRow<RTrim>(21, "RTrim"),
        BuiltinRow<Trim>(22, "Trim"),
        BuiltinRow<Repeat>(23, "Repeat"),
        BuiltinRow<Space>(24, "Space"),
        BuiltinRow<Asc>(25, "Asc"),
        BuiltinRow<Left>(26, "Left"),
        BuiltinRow<Right>(27, "Right"),
        BuiltinRow<Mid>(28, "Mid"),
        BuiltinRow<Len>(29, "Len"),
        BuiltinRow<Val>(30, "Val"),
        BuiltinRow<LineCount>(31, "LineCount"),
        BuiltinRow<GetLine>(32, "GetLine"),
    };
}
