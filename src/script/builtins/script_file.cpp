#include "script/builtins/script_file.h"

#include <algorithm>

#include "script/compiler/lexer.h"
#include "script/value/numbers.h"
#include "script/value/packing.h"
#include "script/value/variable.h"

namespace {

using namespace std::string_view_literals;

// A longer field or line is cut here, and the rest is read as the next.
constexpr size_t kTextWindow = 4095;
// A STRING in a binary file is a 32-bit length and fewer bytes than this.
constexpr size_t kStringLengthLimit = 32000;
// Scripts count positions in INTEGERs.
constexpr uint64_t kMaxFileSize = INT32_MAX;

// NUL, Ctrl-Z, comma, space, CR and LF.
constexpr std::string_view kFieldDelimiters = "\0\x1a, \r\n"sv;

void SkipAny(std::string_view& rest, std::string_view bytes) {
    rest.remove_prefix(std::min(rest.find_first_not_of(bytes), rest.size()));
}

void sysSkipWhite(std::string_view& rest) {
    SkipAny(rest, " \r\n");
}

// Spaces, and then a comma or a line end.
void sysSkipFieldSeparator(std::string_view& rest) {
    SkipAny(rest, " ");
    rest.starts_with(',') ? rest.remove_prefix(1) : scriptSkipLineEnd(rest);
}

// "text" or text
std::string_view TakeTextField(std::string_view& rest) {
    const bool quoted = rest.starts_with('"');
    if (quoted) rest.remove_prefix(1);
    const size_t closingQuote = quoted ? rest.find('"') : std::string_view::npos;
    const bool closed = closingQuote != std::string_view::npos;
    const std::string_view field =
        rest.substr(0, closed ? closingQuote : rest.find_first_of(kFieldDelimiters));
    rest.remove_prefix(field.size() + closed);
    return field;
}

// What is no number is passed over as a text field, and counts as 0.
std::string_view TakeNumberField(std::string_view& rest) {
    const std::string_view number = rest.substr(0, scriptParseNumber(rest).length);
    rest.remove_prefix(number.size());
    if (number.empty()) TakeTextField(rest);
    return number;
}

// Nothing when it holds a string that is too long.
std::optional<size_t> BinarySize(const VALUE& value) {
    size_t size = 0;
    bool fits = true;
    ForEachLeafValue(value, [&](const VALUE& leaf) {
        const bool isString = leaf.Type() == ScriptType::String;
        size += isString ? sizeof(int32_t) + leaf.Text().size() : scriptPackedSize(leaf);
        fits = fits && (!isString || leaf.Text().size() < kStringLengthLimit);
    });
    return fits ? std::optional(size) : std::nullopt;
}

void sysWriteValue(ByteWriter& out, const VALUE& value) {
    ForEachLeafValue(value, [&](const VALUE& leaf) {
        if (leaf.Type() != ScriptType::String) return scriptPack(out, leaf);
        out.I32(static_cast<int32_t>(leaf.Text().size())).Text(leaf.Text());
    });
}

}  // namespace

std::optional<ScriptFILE> ScriptFILE::Open(std::string_view path, ScriptFileMode mode,
                                           ScriptFileAccess access, int32_t recordLength) {
    using enum ScriptFileMode;
    if (mode == Random && recordLength < 1) return std::nullopt;
    const bool asksToWrite = access == ScriptFileAccess::Write || access == ScriptFileAccess::ReadWrite;
    const bool writable =
        mode == Append || mode == Output || ((mode == Binary || mode == Random) && asksToWrite);

    auto opened = platform::File::Open(
        path, writable ? platform::OpenMode::OpenAlways : platform::OpenMode::ReadDenyWrite);
    if (!opened) return std::nullopt;
    if (mode == Append) opened->Seek(opened->Size());
    ScriptFILE file(std::move(*opened));
    file.mode_ = mode;
    file.writable_ = writable;
    file.recordLength_ = mode == Random ? recordLength : 1;
    return file;
}

std::string ScriptFILE::Peek(size_t count) {
    const uint64_t position = file_.Position();
    std::string bytes(count, '\0');
    bytes.resize(file_.Read({reinterpret_cast<uint8_t*>(bytes.data()), count}));
    file_.Seek(position);
    return bytes;
}

std::optional<std::string> ScriptFILE::Take(size_t count) {
    std::string bytes = Peek(count);
    if (bytes.size() < count) return std::nullopt;
    Advance(count);
    return bytes;
}

bool ScriptFILE::ReadField(VALUE& variable) {
    if (!variable.IsString() && !variable.IsNumber()) return false;
    const std::string window = Peek(kTextWindow);
    std::string_view rest = window;
    sysSkipWhite(rest);
    if (rest.empty() && window.size() < kTextWindow) return false;

    const size_t before = rest.size();
    scriptStoreText(variable, variable.IsString() ? TakeTextField(rest) : TakeNumberField(rest));
    sysSkipFieldSeparator(rest);
    // A NUL or Ctrl-Z ends a field but separates none, and a loop that reads to the end must get past it.
    if (!rest.empty() && rest.size() == before) rest.remove_prefix(1);
    Advance(window.size() - rest.size());
    return true;
}

bool ScriptFILE::ReadLine(VALUE& variable) {
    // The CR LF of a line that fills the window lies beyond it.
    const std::string window = Peek(kTextWindow + "\r\n"sv.size());
    if (window.empty() || !variable.IsString()) return false;
    std::string_view rest = window;
    const std::string_view line = scriptReadLine(rest);
    scriptStoreText(variable, line.substr(0, kTextWindow));
    Advance(line.size() > kTextWindow ? kTextWindow : window.size() - rest.size());
    return true;
}

bool ScriptFILE::ReadLeaf(VALUE& leaf) {
    const bool isString = leaf.Type() == ScriptType::String;
    const std::optional<std::string> head = Take(isString ? sizeof(int32_t) : scriptPackedSize(leaf));
    if (!head) return false;
    ByteReader in(platform::AsBytes(*head));
    if (!isString) {
        scriptUnpack(in, leaf);
        return true;
    }
    // Files may hold the bare length of a string that was too long to write.
    const uint32_t length = in.U32();
    if (length >= kStringLengthLimit) return true;
    std::optional<std::string> text = Take(length);
    if (text) leaf = VALUE(std::move(*text));
    return text.has_value();
}

bool ScriptFILE::ReadValue(VALUE& variable) {
    const uint64_t start = file_.Position();
    bool complete = true;
    ForEachLeafValue(variable, [&](VALUE& leaf) { complete = complete && ReadLeaf(leaf); });
    if (!complete) {
        file_.Seek(start);
        return false;
    }
    Advance(PaddingAfter(file_.Position() - start));
    return true;
}

bool ScriptFILE::WriteValue(const VALUE& value) {
    const std::optional<size_t> size = BinarySize(value);
    if (!size) return false;
    const uint64_t padding = PaddingAfter(*size);
    RequireScriptMemory(*size + padding);
    ByteWriter out;
    sysWriteValue(out, value);
    return Write(out.Zeros(padding).View());
}

uint64_t ScriptFILE::PaddingAfter(uint64_t size) const {
    return (recordLength_ - size % recordLength_) % recordLength_;
}

bool ScriptFILE::Write(ByteSpan bytes) {
    const uint64_t end = file_.Position() + bytes.size();
    if (end > kMaxFileSize) return false;
    // Growing first reserves the space, so that a full disk leaves no half of a value behind.
    return (end <= file_.Size() || file_.Resize(end)) && file_.Write(bytes);
}

bool ScriptFILE::SeekRecord(int32_t record) {
    const int64_t position = (int64_t{record} - 1) * recordLength_;
    if (position < 0 || static_cast<uint64_t>(position) > file_.Size()) return false;
    file_.Seek(position);
    return true;
}

int32_t ScriptFILE::RecordsPassed() const {
    return Saturate32(static_cast<int64_t>(file_.Position() / recordLength_));
}
