/*
 * Feeds small table files to tblParseFile and compares the reports with the expected log, then
 * looks names up in a list. The parser calls one handler for each section name, which returns the
 * handler for the entries that follow, and that one is called for each key.
 */
#include "draw/table/table_file.h"

#include <gtest/gtest.h>

#include "support/files.h"

namespace {

using Log = std::vector<std::string>;

// Notes what the parser reports. It skips the section "skip" and stops at the key "stop".
Log Parse(std::string_view text) {
    const TempFolder folder;
    // An empty text writes no file, so that case parses a file that does not exist.
    if (!text.empty()) WriteHostFile(folder / "a.tbl", text);
    Log log;
    const TableKeyHandler onKey = [&](std::string_view key, std::optional<std::string_view> value) {
        log.push_back(std::string(key) + (value ? "|" + std::string(*value) : ""));
        // Returning false ends the parsing.
        return key != "stop";
    };
    const auto onSection = [&](std::string_view name) {
        log.push_back("<" + std::string(name) + ">");
        return name == "skip" ? nullptr : onKey;
    };
    // The last argument receives the entries that come before the first section.
    tblParseFile((folder / "a.tbl").string(), onSection, onKey);
    return log;
}

TEST(TableFile, ReportsSectionsAndEntries) {
    // A semicolon starts a comment only at the beginning of a line. After the lead byte 0x81 a
    // bracket is half of a character and does not close the name. A line is cut after 1023 bytes,
    // and the rest is read as a new line.
    const std::pair<std::string, Log> cases[] = {
        {"", {}},
        {"a=1\r\n\r\n[ Fonts ] x\r\n b = 2=3 ; note \t\r\n;c=4", {"a|1", "<Fonts>", "b|2=3 ; note"}},
        {"empty=\nalone\n[open\n\x90\x21\tk=\x90\x21v", {"empty|", "alone", "k|v"}},
        {"[skip]\na=1\n[on]\nb=2\nstop\nc=3\n[never]", {"<skip>", "<on>", "b|2", "stop"}},
        {"[\x81]x]", {"<\x81]x>"}},
        {std::string(1023, 'k') + "rest=1", {std::string(1023, 'k'), "rest|1"}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Parse(text), expected) << text;
}

TEST(TableFile, FindsNamesWhateverTheirSingleByteCase) {
    // The literals are split because A is a hex digit and would join the escape before it. After
    // 0x81 it is the second half of a character, so its case counts.
    const std::string_view names[] = {"Title",
                                      "\x81"
                                      "A"};
    EXPECT_EQ(strIndexInList("tITLE", names), 0);
    EXPECT_EQ(strIndexInList("\x81"
                             "A",
                             names),
              1);
    EXPECT_EQ(strIndexInList("\x81"
                             "a",
                             names),
              -1);
}

}  // namespace
