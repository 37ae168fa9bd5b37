/*
 * Lists the host's fonts through fontconfig, turns each usable pattern into a HostFace and fills
 * in missing well-known families from free ones. ListFaces sorts the result by name, weight and
 * slant and removes repeats, and the lookups by name depend on that order. HostFaces keeps the
 * list in a static, so the spans and pointers that the lookups give out stay valid while the
 * program runs. The Panose numbers are not part of the listing: ReadPanose fetches them from the
 * font file on each call.
 */
#include "platform/fonts/face_list.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/text/gbk.h"

namespace platform {
namespace {

// The candidates are in order of preference, and their names must equal HostFace::name exactly,
// case included.
struct StandIn {
    std::string_view name;
    std::array<std::string_view, 3> candidates;
};

constexpr StandIn kStandIns[] = {
    {"Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"}},
    {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
    {"Courier New", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}},
    {kSongFaceName, {"SimSun", "AR PL UMing CN", "Noto Serif CJK SC"}},
    {kHeiFaceName, {"SimHei", "WenQuanYi Zen Hei", "Noto Sans CJK SC"}},
};

// The first language that a face covers decides.
constexpr std::pair<const char*, CharacterSet> kLanguages[] = {
    {"zh-cn", CharacterSet::Gb2312}, {"zh-tw", CharacterSet::Big5}, {"ja", CharacterSet::Japanese},
    {"ko", CharacterSet::Korean},    {"en", CharacterSet::Western},
};

// The first word found decides, so the order matters: "DejaVu Sans Mono" is Modern because "Mono"
// comes before "Sans", and "Sans Serif" is Swiss because "Sans" comes before "Serif".
constexpr std::pair<std::string_view, FaceFamily> kFamilyWords[] = {
    {"Mono", FaceFamily::Modern},   {"Sans", FaceFamily::Swiss},  {"Gothic", FaceFamily::Swiss},
    {"Script", FaceFamily::Script}, {"Serif", FaceFamily::Roman}, {"Roman", FaceFamily::Roman},
};

const FcChar8* ForFontconfig(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

// The view points into the pattern and must be copied before the pattern goes. A missing property
// gives an empty text.
std::string_view TextOf(FcPattern* pattern, const char* property) {
    FcChar8* text = nullptr;
    FcPatternGetString(pattern, property, 0, &text);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// fontconfig writes the number only when it finds one, so otherwise `usual` comes back unchanged.
int NumberOf(FcPattern* pattern, const char* property, int usual) {
    FcPatternGetInteger(pattern, property, 0, &usual);
    return usual;
}

// Nothing for a face of symbols or of other scripts.
std::optional<CharacterSet> CharacterSetOf(FcPattern* pattern) {
    FcLangSet* languages = nullptr;
    if (FcPatternGetLangSet(pattern, FC_LANG, 0, &languages) != FcResultMatch) return std::nullopt;
    for (const auto& [language, characterSet] : kLanguages) {
        // Only FcLangEqual will do: for a face that has the language for another territory, such
        // as zh-tw when zh-cn is asked, fontconfig answers FcLangDifferentTerritory.
        if (FcLangSetHasLang(languages, ForFontconfig(language)) == FcLangEqual) return characterSet;
    }
    return std::nullopt;
}

FaceFamily FamilyOf(std::string_view name) {
    for (const auto& [word, family] : kFamilyWords) {
        if (name.find(word) != std::string_view::npos) return family;
    }
    return FaceFamily::Unknown;
}

std::optional<HostFace> Describe(FcPattern* pattern) {
    const auto characterSet = CharacterSetOf(pattern);
    FcBool outline = FcFalse;
    FcPatternGetBool(pattern, FC_OUTLINE, 0, &outline);
    // Drops bitmap fonts, and faces that cover none of the languages in kLanguages.
    if (!outline || !characterSet) return std::nullopt;

    // A style has only a weight and a slant, so another width is another family.
    std::string name = Utf8ToGbk(TextOf(pattern, FC_FAMILY));
    const int width = NumberOf(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    if (width != FC_WIDTH_NORMAL) name += width < FC_WIDTH_NORMAL ? " Condensed" : " Expanded";
    // Must come before the initializer below, which moves `name` away.
    const FaceFamily family = FamilyOf(name);
    // Properties that the pattern lacks count as regular, upright and proportional. The weight is
    // converted from fontconfig's scale, where regular is 80, to the OpenType one, where it is
    // 400. Any slant other than roman counts as italic, oblique too.
    return HostFace{.name = std::move(name),
                    .weight = FcWeightToOpenType(NumberOf(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR)),
                    .italic = NumberOf(pattern, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN,
                    .fixedPitch = NumberOf(pattern, FC_SPACING, FC_PROPORTIONAL) != FC_PROPORTIONAL,
                    .trueType = TextOf(pattern, FC_FONTFORMAT) != "Type 1",
                    .characterSet = *characterSet,
                    .family = family,
                    .file = std::string(TextOf(pattern, FC_FILE)),
                    .indexInFile = NumberOf(pattern, FC_INDEX, 0)};
}

// The styles of the first candidate that is there, under the wanted name.
std::vector<HostFace> StylesStandingIn(const StandIn& standIn, const std::vector<HostFace>& faces) {
    std::vector<HostFace> styles;
    for (const std::string_view candidate : standIn.candidates) {
        // Copies, so that the candidate also stays in the list under its own name.
        std::ranges::copy_if(faces, std::back_inserter(styles),
                             [&](const HostFace& face) { return face.name == candidate; });
        // Stops at the first family with any style, so that styles of two families never mix under
        // one name.
        if (!styles.empty()) break;
    }
    // Only the name changes; the file, character set and family remain those of the candidate.
    for (HostFace& style : styles) style.name = standIn.name;
    // A family of one style stands in for the regular one, whatever it calls its weight.
    if (styles.size() == 1) styles[0].weight = kRegularWeight;
    return styles;
}

std::vector<HostFace> ListFaces() {
    std::vector<HostFace> faces;
    // A configuration of our own can be released; the process's default one may be Qt's too.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                       FcConfigDestroy);
    // The patterns belong to the configuration, so they have to be described while `config` lives.
    // When loading fails the list is empty.
    const FcFontSet* installed = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
    for (FcPattern* pattern :
         installed ? std::span(installed->fonts, installed->nfont) : std::span<FcPattern*>()) {
        if (auto face = Describe(pattern)) faces.push_back(std::move(*face));
    }
    for (const StandIn& standIn : kStandIns) {
        // An installed family of that name wins, even if it has a single style.
        if (std::ranges::count(faces, standIn.name, &HostFace::name) > 0) continue;
        std::ranges::move(StylesStandingIn(standIn, faces), std::back_inserter(faces));
    }

    const auto style = [](const HostFace& face) { return std::tie(face.name, face.weight, face.italic); };
    std::ranges::sort(faces, [&](const HostFace& a, const HostFace& b) {
        // Among faces of the same style, TrueType comes before Type 1, and then the smaller path
        // comes first. The first one survives the removal below, so the choice does not hang on
        // fontconfig's order.
        return style(a) != style(b) ? style(a) < style(b)
                                    : std::tie(b.trueType, a.file) < std::tie(a.trueType, b.file);
    });
    const auto sameStyle = [&](const HostFace& a, const HostFace& b) { return style(a) == style(b); };
    // std::unique compares neighbours only and therefore needs the sorted list.
    faces.erase(std::unique(faces.begin(), faces.end(), sameStyle), faces.end());
    return faces;
}

// Pieces of a font file. Opening every face with FreeType would take many times as long as listing them.
class FontFile {
public:
    // A failed open leaves a negative descriptor; pread then fails too, and At gives an empty
    // reader.
    explicit FontFile(const std::string& path) : descriptor_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~FontFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    // A copy would close the same descriptor twice.
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    // Valid until the next call.
    ByteReader At(uint32_t offset) {
        const ssize_t count = pread(descriptor_, buffer_.data(), buffer_.size(), offset);
        return ByteReader(ByteSpan(buffer_).first(std::max<ssize_t>(count, 0)));
    }

private:
    int descriptor_;
    // Room for the 12 bytes of a header and 63 table entries of 16 bytes.
    std::array<uint8_t, 1024> buffer_;
};

uint32_t BigEndian32(ByteReader& in) {
    return __builtin_bswap32(in.U32());
}

}  // namespace

std::optional<Panose> HostFace::ReadPanose() const try {
    constexpr size_t kHeaderSize = 12, kTableEntrySize = 16, kOffsetInEntry = 8, kPanoseInTable = 32;
    constexpr int32_t kFaceNumberBits = 0xFFFF;  // the rest names an instance of a variable font

    FontFile font(file);
    ByteReader directory = font.At(0);
    if (directory.Text(4) == "ttcf") {
        // A collection has a 12-byte header and then one 32-bit offset for each face. For index
        // 0x10002 the mask leaves face 2, whose offset is at 12 + 4 * 2 = 20.
        directory.Seek(kHeaderSize + sizeof(uint32_t) * (indexInFile & kFaceNumberBits));
        // The offset is read before At refills the buffer that `directory` points into. The same
        // holds for the table offset below.
        directory = font.At(BigEndian32(directory));
    }
    // The entries lie at 12, 28, 44 and so on from the start of the face's directory.
    size_t entry = kHeaderSize;
    while (directory.At(entry).Text(4) != "OS/2") entry += kTableEntrySize;
    directory.Seek(entry + kOffsetInEntry);

    Panose panose;
    // Table offsets count from the start of the file, in a collection too, so this one goes to the
    // file and not to `directory`.
    std::ranges::copy(font.At(BigEndian32(directory)).At(kPanoseInTable).Bytes(panose.size()),
                      panose.begin());
    return panose;
} catch (const DamagedData&) {
    return std::nullopt;
}

std::span<const HostFace> HostFaces() {
    // Fonts installed after the first call are not seen.
    static const std::vector<HostFace> faces = ListFaces();
    return faces;
}

std::span<const HostFace> HostStylesOf(std::string_view name) {
    // Both searches compare names byte by byte, as the sort did. For an unknown name the two
    // bounds meet and the span is empty.
    return {std::ranges::lower_bound(HostFaces(), name, std::less(), &HostFace::name),
            std::ranges::upper_bound(HostFaces(), name, std::less(), &HostFace::name)};
}

const HostFace* FindHostFace(std::string_view name) {
    const std::span<const HostFace> styles = HostStylesOf(name);
    if (styles.empty()) return nullptr;
    // Slant outweighs weight: an upright 700 gives (false, 300) and beats an italic 400 with
    // (true, 0). Of 300 and 500, equally far from 400, the lighter wins because it comes first in
    // the list.
    return &*std::ranges::min_element(styles, {}, [](const HostFace& face) {
        return std::pair(face.italic, std::abs(face.weight - kRegularWeight));
    });
}

}  // namespace platform
