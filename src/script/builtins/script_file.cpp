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

// One separator only: a run of spaces, a comma or a line end.
void sysSkipFieldSeparator(std::string_view& rest) {
    if (rest.starts_with(' ')) return SkipAny(rest, " ");
    rest.starts_with(',') ? rest.remove_prefix(1) : scriptSkipLineEnd(rest);
}

// The length of a field that no quote closes.
size_t sysFieldEnd(std::string_view rest) {
    return std::min(rest.find_first_of(kFieldDelimiters), rest.size());
}

// Takes a field of that length and its separator.
std::string_view TakeField(std::string_view& rest, size_t length) {
    const std::string_view field = rest.substr(0, length);
    rest.remove_prefix(length);
    sysSkipFieldSeparator(rest);
    return field;
}

// "text" or text. A closing quote is the field's separator, so a comma behind it ends an empty field.
std::string_view TakeTextField(std::string_view& rest) {
    if (!rest.starts_with('"')) return TakeField(rest, sysFieldEnd(rest));
    rest.remove_prefix(1);
    const size_t closingQuote = rest.find('"');
    if (closingQuote == std::string_view::npos) return TakeField(rest, sysFieldEnd(rest));
    const std::string_view field = rest.substr(0, closingQuote);
    rest.remove_prefix(closingQuote + 1);
    return field;
}

std::string_view TakeNumberField(std::string_view& rest) {
    return TakeField(rest, scriptParseNumber(rest).length);
}

// Up to `count` bytes from the position, which stays.
std::string Peek(platform::File& file, size_t count) {
    const uint64_t position = file.Position();
    std::string bytes(count, '\0');
    bytes.resize(file.Read({reinterpret_cast<uint8_t*>(bytes.data()), count}));
    file.Seek(position);
    return bytes;
}

void Advance(platform::File& file, uint64_t count) {
    file.Seek(file.Position() + count);
}

// All of the bytes, or nothing.
std::optional<std::string> sysFileRead(platform::File& file, size_t count) {
    std::string bytes = Peek(file, count);
    if (bytes.size() < count) return std::nullopt;
    Advance(file, count);
    return bytes;
}

bool ReadLeaf(platform::File& file, VALUE& leaf) {
    const bool isString = leaf.Type() == ScriptType::String;
    const std::optional<std::string> head =
        sysFileRead(file, isString ? sizeof(int32_t) : scriptPackedSize(leaf));
    if (!head) return false;
    ByteReader in(platform::AsBytes(*head));
    if (!isString) {
        scriptUnpack(in, leaf);
        return true;
    }
    // Files may hold the bare length of a string that was too long to write.
    const uint32_t length = in.U32();
    if (length >= kStringLengthLimit) return true;
    std::optional<std::string> text = sysFileRead(file, length);
    if (text) leaf = VALUE(std::move(*text));
    return text.has_value();
}

// What has been read of a TYPE value stays when the data end within it.
bool sysReadValue(platform::File& file, VALUE& value) {
    bool complete = true;
    ForEachLeafValue(value, [&](VALUE& leaf) { complete = complete && ReadLeaf(file, leaf); });
    return complete;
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

bool ScriptFILE::ReadField(VALUE& variable) {
    const std::string window = Peek(file_, kTextWindow);
    if (window.empty() || (!variable.IsString() && !variable.IsNumber())) return false;
    std::string_view rest = window;
    sysSkipWhite(rest);
    const size_t before = rest.size();
    scriptStoreText(variable, variable.IsString() ? TakeTextField(rest) : TakeNumberField(rest));
    Advance(file_, window.size() - rest.size());

    // Nothing is read at a NUL, at a Ctrl-Z, at a word where a number is due, or from the last blanks.
    const bool onlyBlanksSoFar = before == 0 && window.size() == kTextWindow;
    return rest.size() < before || onlyBlanksSoFar;
}

bool ScriptFILE::ReadLine(VALUE& variable) {
    // The CR LF of a line that fills the window lies beyond it.
    const std::string window = Peek(file_, kTextWindow + "\r\n"sv.size());
    if (window.empty() || !variable.IsString()) return false;
    std::string_view rest = window;
    const std::string_view line = scriptReadLine(rest);
    scriptStoreText(variable, line.substr(0, kTextWindow));
    Advance(file_, line.size() > kTextWindow ? kTextWindow : window.size() - rest.size());
    return true;
}

// Data that end within a value leave the position after the last of its parts that was read whole.
bool ScriptFILE::ReadValue(VALUE& variable) {
    const uint64_t start = file_.Position();
    if (!sysReadValue(file_, variable)) return false;
    Advance(file_, PaddingAfter(file_.Position() - start));
    return true;
}

bool ScriptFILE::WriteValue(const VALUE& value) {
    const std::optional<size_t> size = BinarySize(value);
    if (!size) return false;
    const uint64_t padding = PaddingAfter(*size);
    RequireScriptMemory(*size + padding);
    ByteWriter out;
    sysWriteValue(out, value);
    return sysFileWrite(out.Zeros(padding).View());
}

uint64_t ScriptFILE::PaddingAfter(uint64_t size) const {
    return (recordLength_ - size % recordLength_) % recordLength_;
}

bool ScriptFILE::sysFileWrite(ByteSpan bytes) {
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
