// Makes a hyphenation driver from a pattern file in UTF-8: a line for the encoding, lines such as
// "LEFTHYPHENMIN 2", then one pattern a line. See typeset/hyphen/pattern_dictionary.h.
#include <fstream>
#include <iostream>

#include "driver_writer/driver_writer.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/text/gbk.h"

namespace {

// The 2s hold for a file that gives no minimum of its own.
struct Patterns {
    uint32_t leastBefore = 2;
    uint32_t leastAfter = 2;
    std::u32string text;
};

// Reads word by word rather than line by line, so a keyword takes the number that follows it, and
// each word that is neither keyword nor number counts as a pattern.
Patterns ReadPatterns(std::istream& input) {
    Patterns patterns;
    std::string word;
    input >> word;  // The encoding.
    while (input >> word) {
        if (word == "LEFTHYPHENMIN") {
            input >> patterns.leastBefore;
        } else if (word == "RIGHTHYPHENMIN") {
            input >> patterns.leastAfter;
        } else {
            // A blank ends each pattern, the last one too: "a1b" and "c2d" become "a1b c2d ".
            patterns.text += platform::DecodeUtf8(word).value() + U' ';
        }
    }
    return patterns;
}

std::vector<uint8_t> MakeDriver(const Patterns& patterns) {
    DriverWriter driver(DriverKind::Hyphenation);
    // Marked before the first number is written, because the interface record that follows the
    // table ends with this address.
    const auto table = driver.Mark();
    driver.Image()
        .U32(patterns.leastBefore)
        .U32(patterns.leastAfter)
        .U32(static_cast<uint32_t>(patterns.text.size()));
    // One 16-bit unit for each code, so the size written above counts units, not bytes.
    for (const char32_t code : patterns.text) driver.Image().U16(static_cast<uint16_t>(code));
    driver.BeginInterfaceRecord();
    driver.Image().U32(0);
    driver.WriteAddress(table);
    return driver.Finish();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: hyphen_maker PATTERN_FILE DRIVER_FILE\n";
        return 2;
    }
    std::ifstream input(argv[1]);
    const Patterns patterns = ReadPatterns(input);
    // A pattern file that could not be opened also gives an empty text, so this test covers it and
    // no driver is written.
    if (!patterns.text.empty() &&
        platform::WriteWholeFile(platform::SystemPath(argv[2]), MakeDriver(patterns))) {
        return 0;
    }
    std::cerr << "hyphen_maker: cannot make " << argv[2] << " from " << argv[1] << '\n';
    return 1;
}
