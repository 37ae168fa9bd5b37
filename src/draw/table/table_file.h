// Table files: settings as lines of "[section]", "key = value" and "; comment".
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

// Takes one entry; a line without '=' has no value. Returns false to stop the reading.
using TableKeyHandler = std::function<bool(std::string_view key, std::optional<std::string_view> value)>;

// Returns who takes the entries of the section; an empty handler skips them.
using TableSectionHandler = std::function<TableKeyHandler(std::string_view name)>;

// `onKey` takes the entries before the first section, and all of them when `onSection` is empty.
// A file that cannot be opened reads as empty.
void tblParseFile(std::string_view path, const TableSectionHandler& onSection, TableKeyHandler onKey = {});

// Without leading spaces, tabs and two-byte blanks.
std::string_view textSkipBlanks(std::string_view text);

// Without trailing spaces, tabs and line ends.
std::string_view textTrimRight(std::string_view text);

// The index of `text` in `list`, whatever the case of its single-byte letters; -1 when absent.
int strIndexInList(std::string_view text, std::span<const std::string_view> list);
