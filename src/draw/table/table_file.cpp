/*
 * Reads a settings file whole and hands its entries, line by line, to the handler of the current
 * section. Keys, values and section names are views into the file's buffer, so a handler must copy
 * what it wants to keep.
 */
#include "draw/table/table_file.h"

#include "platform/files/file.h"
#include "platform/text/gbk.h"

namespace {

// A longer line continues as the next line.
constexpr size_t kMaxLineLength = 1023;
constexpr std::string_view kTwoByteBlank = "\x90\x21";
constexpr char kEndOfText = '\x1A';

// Takes the next line off the front of `text`.
std::string_view TakeLine(std::string_view& text) {
    const std::string_view window = text.substr(0, kMaxLineLength);
    const size_t lineEnd = window.find('\n');
    // The line end is taken along, so even an empty line shortens the text and the caller's loop
    // ends. Without one, 1500 characters come out as 1023 and then 477.
    const std::string_view line = lineEnd == window.npos ? window : window.substr(0, lineEnd + 1);
    text.remove_prefix(line.size());
    // What follows a zero byte on the line is lost, as the whole line has already been removed.
    return line.substr(0, line.find('\0'));
}

std::string_view Trimmed(std::string_view text) {
    return textTrimRight(textSkipBlanks(text));
}

bool ReadEntry(std::string_view line, const TableKeyHandler& onKey) {
    // The first '=' divides, so "a=b=c" has the value "b=c".
    const size_t equals = platform::FindFirstOf(line, "=");
    if (equals == line.npos) return onKey(line, std::nullopt);
    return onKey(textTrimRight(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
}

}  // namespace

void tblParseFile(std::string_view path, const TableSectionHandler& onSection, TableKeyHandler onKey) {
    const auto file = platform::ReadWholeFile(path);
    if (!file) return;
    std::string_view text = platform::AsText(*file);
    text = text.substr(0, text.find(kEndOfText));

    while (!text.empty()) {
        const std::string_view line = Trimmed(TakeLine(text));
        if (line.empty() || line.starts_with(';')) continue;
        if (line.starts_with('[')) {
            const size_t close = platform::FindFirstOf(line, "]");
            // A heading without ']' is skipped and leaves the previous handler in place.
            if (onSection && close != line.npos) onKey = onSection(Trimmed(line.substr(1, close - 1)));
        } else if (onKey && !ReadEntry(line, onKey)) {
            // Ends the whole file, not just this section.
            return;
        }
    }
}

std::string_view textSkipBlanks(std::string_view text) {
    while (text.starts_with(' ') || text.starts_with('\t') || text.starts_with(kTwoByteBlank)) {
        text.remove_prefix(text.starts_with(kTwoByteBlank) ? kTwoByteBlank.size() : 1);
    }
    return text;
}

std::string_view textTrimRight(std::string_view text) {
    // For text of blanks alone the search gives npos, and adding 1 wraps to 0, which leaves an
    // empty view.
    return text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
}

int strIndexInList(std::string_view text, std::span<const std::string_view> list) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (platform::EqualsNoCase(text, list[i])) return static_cast<int>(i);
    }
    return -1;
}
