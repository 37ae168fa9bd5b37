/*
 * Settles which font a formula character is set in, in two steps. fmlSelectFont turns a font
 * command into a pair of keys, replacing one and handing on the other, so that nested commands add
 * up; fmlCharFont then turns the pair and a character into a full text state. Between them
 * kFmlFontPerCharacter keeps the Western key open until the character is known. A FontCatalogue
 * looks a font up by number, then by short name, then among the installed records.
 */
#include "typeset/formula/font_choice.h"

#include "raster/codes/code_page.h"
#include "raster/codes/mb_string.h"
#include "raster/font/font_tables.h"

namespace {

// These three keys also stand in kWesternByNumber, at 1, 12 and 8; a key changed here alone would
// make the named command and the number differ.
constexpr uint32_t kRomanKey = 0x05FF0D2A;
constexpr uint32_t kItalicKey = 0x048F97AA;
constexpr uint32_t kCalligraphicKey = 0xF0172520;

// Short names for the standard fonts, in the order of their tables.
constexpr size_t kFirstNamedFont = 2;
// A name's place is its meaning: "st", the first, stands for entry 2 of the standard table. A name
// put in or taken out shifts the ones after it.
constexpr CodeView kCjkNames[] = {
    u"st", u"ss",  u"s1",  u"s2", u"bs",  u"zds", u"zs",  u"xbs", u"zbs", u"dbs", u"cts", u"xm",
    u"zm", u"cm",  u"ztm", u"tm", u"ctm", u"rm",  u"xm",  u"zh",  u"ht",  u"zch", u"ch",  u"zth",
    u"th", u"cth", u"xy",  u"zy", u"zcy", u"cy",  u"zty", u"ty",  u"cty", u"dy",  u"hp",  u"zyi",
    u"xf", u"fs",  u"zf",  u"cf", u"ks",  u"zk",  u"ck",  u"yk",  u"wb",  u"ls",  u"xl",  u"cl",
    u"xk", u"shu", u"hb",  u"xs", u"cx",  u"cao", u"cc",  u"gy",  u"zua", u"ktl"};
constexpr CodeView kWesternNames[] = {
    u"tmr",  u"tmi", u"tmb", u"tmbi", u"hv",   u"hvi", u"hvb", u"hvbi", u"cr",   u"cri",  u"crb", u"crbi",
    u"sym",  u"av",  u"avi", u"avb",  u"avbi", u"bm",  u"bmi", u"bmb",  u"bmbi", u"hn",   u"hni", u"hnb",
    u"hnbi", u"cs",  u"csi", u"csb",  u"csbi", u"pa",  u"pai", u"pab",  u"pabi", u"zcmi", u"zd"};

constexpr uint32_t kCjkByNumber[] = {0x40380000, 0x38600000, 0x48400000, 0x50500000, 0x40680000,
                                     0x40880000, 0x38800000, 0x68500000, 0x30800000, 0x72500000};
constexpr uint32_t kWesternByNumber[] = {
    0x0420900A, 0x05FF0D2A, 0x390CCF0A, 0x9619E00A, 0x26018325, 0x9789600A, 0x29128D25,
    0x08EA5B2A, 0xF0172520, 0x56FFCF4A, 0x52B14F4A, 0xF8B468C5, 0x048F97AA, 0x077527AA,
    0x92DF000A, 0x95BE000A, 0x362DCF0A, 0x390CD98A, 0x362DD98A, 0x25FFE9A5, 0x291297A5,
    0x2462716A, 0x274170AA, 0x25D1FB0A, 0x22F2FBCA, 0xF93E3900};

// A face of the host wins over one of the program's, whose names begin with "#".
template <class Record>
uint32_t InstalledKey(CodeView faceName, const Record* (*next)(const Record*)) {
    constexpr uint32_t kHostRecord = 0x10000000;
    const std::string name = txtCodesToMultiByte(faceName);
    const std::string ownName = "#" + name;
    uint32_t key = 0;
    // A null argument asks for the first record. Without a host record the last match stays in
    // `key`, since the walk goes on to the end.
    for (const Record* record = next(nullptr); record; record = next(record)) {
        if (record->name == name && (record->flags & kHostRecord) != 0) return record->key;
        if (record->name == name || record->name == ownName) key = record->key;
    }
    return key;
}

// The ways of naming a font of one kind.
template <class Record>
struct FontCatalogue {
    // 0, the standard font, when there is no such font.
    uint32_t KeyFor(const FmlNode& command) const {
        if (!command.numbers.empty()) {
            // A negative number turns into a huge index, so the one bound catches it as well.
            const auto number = static_cast<size_t>(Truncate32(command.numbers.front()));
            return number < byNumber.size() ? byNumber[number] : 0;
        }
        // Short names hide installed faces of the same name, and of two equal ones the earlier
        // counts. `standard` must hold at least two entries more than there are names.
        for (size_t index = 0; index < shortNames.size(); ++index) {
            if (WStrICmp(shortNames[index], command.faceName) == 0) return standard[kFirstNamedFont + index];
        }
        return InstalledKey(command.faceName, nextInstalled);
    }

    std::span<const uint32_t> byNumber;
    std::span<const CodeView> shortNames;
    std::span<const uint32_t> standard;
    const Record* (*nextInstalled)(const Record*);
};

// Needs no upper bound, because fmlDefaultFont has already dealt with codes from 0x2000 on. Greek
// letters therefore count as italic, digits do not.
bool IsItalicLetter(char16_t code) {
    return (code >= u'@' && code <= u'Z') || (code >= u'`' && code <= u'z') || code == u'µ' ||
           (code >= u'À' && code != u'×' && code != u'÷');
}

uint32_t fmlDefaultFont(char16_t code, uint32_t textKey) {
    constexpr char16_t kFirstSymbol = 0x2000;
    if (code >= kFirstSymbol) return kRomanKey;
    return IsItalicLetter(code) ? kItalicKey : textKey;
}

// Only the program's own font has these in the shapes that formulas count on.
bool IsArrowOrDelimiter(char16_t code) {
    // The range takes in the pieces that keywords.h defines, such as 0x21F1 and 0x23F2, and also
    // operators such as ∑ at 0x2211.
    return code >= 0x2190 && code <= 0x23FF;
}

}  // namespace

FmlFonts fmlSelectFont(const FmlNode& command, FmlFonts outside, const TypesetSTATUS& state) {
    const FontCatalogue<FaceRecord> cjk{kCjkByNumber, kCjkNames, txtStandardCjkFonts(), fontFindCjkFace};
    const FontCatalogue<FontRecord> western{kWesternByNumber, kWesternNames, txtStandardWesternFonts(),
                                            fontNextFontRecord};
    switch (command.token.variant) {
        // A name that is not found gives key 0 here, not the key from outside.
        case FmlVariant::CjkFace: return {cjk.KeyFor(command), outside.fontKey};
        case FmlVariant::WesternFace: return {outside.faceKey, western.KeyFor(command)};
        case FmlVariant::TextFont: return {outside.faceKey, state.Font().fontKey};
        case FmlVariant::Calligraphic: return {outside.faceKey, kCalligraphicKey};
        case FmlVariant::Roman: return {outside.faceKey, kRomanKey};
        default: return {outside.faceKey, kFmlFontPerCharacter};
    }
}

TextState fmlCharFont(char16_t code, FmlFonts fonts, Size size, const TypesetSTATUS& state) {
    TextState font = state.Font();
    font.charWidth = txtClampCharSize(size.width);
    font.charHeight = txtClampCharSize(size.height);
    font.glyphStyle = state.Vertical() ? GlyphStyle::Vertical : Flags<GlyphStyle>();
    font.faceKey = IsArrowOrDelimiter(code) ? 0 : fonts.faceKey;
    // Arrows and delimiters override even a font chosen by command. As they lie above 0x2000,
    // fmlDefaultFont gives them the Roman key.
    if (fonts.fontKey == kFmlFontPerCharacter || IsArrowOrDelimiter(code)) {
        // font.fontKey still holds the text's own key here, which serves as the fallback for
        // digits and the like.
        font.fontKey = fmlDefaultFont(code, font.fontKey);
        font.classAdjust = {};
    } else {
        font.fontKey = fonts.fontKey;
    }
    return font;
}
