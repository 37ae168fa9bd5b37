// Makes "autophon.tbl" from the Unihan readings on the standard input and a list of words.
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/text/gbk.h"
#include "typeset/annotation/pinyin.h"

namespace {

struct Ideograph {
    CodeString readings;            // The most usual first.
    std::vector<CodeString> rules;  // As they are stored.
};
using Ideographs = std::map<char16_t, Ideograph>;

// Each character becomes one 16-bit code, so sizes and positions in the result count characters,
// not the bytes of the UTF-8.
CodeString Decoded(std::string_view utf8) {
    const std::u32string text = platform::DecodeUtf8(utf8).value();
    return {text.begin(), text.end()};
}

// A line reads: U+884C kMandarin xíng, or: U+884C kTGHZ2013 131.140:háng 408.120:xíng
Ideographs ReadUnihan(std::istream& input) {
    Ideographs ideographs;
    for (std::string line; std::getline(input, line);) {
        std::istringstream words(line);
        std::string subject, field;
        words >> subject >> field;
        // Passes subjects of "U+" and four digits. Blank lines, comments and five-digit codes such
        // as U+20000, which would not fit the 16-bit key, drop out here.
        if (subject.size() != std::string_view("U+4E00").size()) continue;
        if (field != "kMandarin" && field != "kTGHZ2013") continue;

        CodeString& readings =
            ideographs[static_cast<char16_t>(std::stoul(subject.substr(2), nullptr, 16))].readings;
        for (std::string word; words >> word;) {
            // For "131.140:háng" the part after the colon is parsed. Without a colon, find gives
            // npos, and npos + 1 wraps to 0, so the whole word is parsed.
            const auto reading = pinyinParse(Decoded(word.substr(word.find(':') + 1)));
            // A reading found again keeps its first place: xíng from one line, then háng and xíng
            // from the next, are stored as xíng, háng.
            if (reading && readings.find(*reading) == CodeString::npos) readings += *reading;
        }
    }
    return ideographs;
}

void AddWords(std::istream& input, Ideographs& ideographs) {
    for (std::string line; std::getline(input, line);) {
        std::string wordText, character, reading;
        if (line.starts_with('#') || !(std::istringstream(line) >> wordText >> character >> reading))
            continue;
        const CodeString word = Decoded(wordText);
        const size_t before = word.find(Decoded(character));
        const CodeString after = word.substr(before + 1);

        // The second code packs two counts: the characters after the ideograph from bit 4 up,
        // those before it in the low four bits. In a word of four with the ideograph second,
        // before is 1 and after is 2, which gives 0x21.
        CodeString rule = {
            static_cast<char16_t>(pinyinParse(Decoded(reading)).value() | Syllable::kByContext),
            static_cast<char16_t>(after.size() << 4 | before)};
        // The characters before the ideograph go in backwards, the nearest first: with "AB" before
        // it, "BA" is stored. Those after it follow in their own order.
        rule.append(word.rend() - static_cast<ptrdiff_t>(before), word.rend());
        ideographs.at(word.at(before)).rules.push_back(rule + after);
    }
}

// Needs at least one reading or rule, since it marks the last item; MakeTable calls it with a rule
// or with more than two readings. Each reading is an item of one code, and the flag goes on the
// first code of the last item, whichever kind that is.
std::vector<uint8_t> ExtendedRecord(const Ideograph& ideograph) {
    std::vector<CodeString> items;
    for (const char16_t reading : ideograph.readings) items.emplace_back(1, reading);
    items.insert(items.end(), ideograph.rules.begin(), ideograph.rules.end());
    items.back()[0] |= Syllable::kOneOfSeveral;

    ByteWriter record;
    for (const CodeString& item : items) {
        for (const char16_t code : item) record.U16(code);
    }
    return record.Take();
}

std::vector<uint8_t> MakeTable(Ideographs& ideographs) {
    ByteWriter table;
    // Room for one 32-bit entry for each code comes first. The records are appended behind it, so
    // the table's size at that moment is the offset of the next record.
    table.Zeros((kLastReadIdeograph - kFirstReadIdeograph + 1) * sizeof(uint32_t));
    for (char16_t code = kFirstReadIdeograph; code <= kLastReadIdeograph; ++code) {
        // Makes an empty ideograph for a code without readings, so that each code of the range
        // gets an entry.
        const Ideograph& ideograph = ideographs[code];
        uint32_t entry = txtLongAt(ideograph.readings, 0);
        if (ideograph.readings.size() > 2 || !ideograph.rules.empty()) {
            const std::vector<uint8_t> record = ExtendedRecord(ideograph);
            // Rounded up: a record one byte longer than a block counts as two blocks.
            const size_t blocks = (record.size() + kReadingBlockBytes - 1) / kReadingBlockBytes;
            // The flag, the block count and the offset share one number, so the offset has to stay
            // below bit kReadingBlocksShift. It is taken before the record is appended.
            entry = static_cast<uint32_t>(kExtendedReadings | blocks << kReadingBlocksShift | table.Size());
            table.Bytes(record);
        }
        table.Patch((code - kFirstReadIdeograph) * sizeof entry, entry);
    }
    return table.Take();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: readings_maker WORDS TABLE_FILE < Unihan_Readings.txt\n";
        return 2;
    }
    Ideographs ideographs = ReadUnihan(std::cin);
    std::ifstream words(argv[1]);
    if (ideographs.empty() || !words) {
        std::cerr << "readings_maker: no readings or no words\n";
        return 1;
    }
    // Runs after the readings are in, because it looks each ideograph up with at(), which throws
    // for one that has no entry.
    AddWords(words, ideographs);
    if (platform::WriteWholeFile(platform::SystemPath(argv[2]), MakeTable(ideographs))) return 0;
    std::cerr << "readings_maker: cannot write " << argv[2] << '\n';
    return 1;
}
