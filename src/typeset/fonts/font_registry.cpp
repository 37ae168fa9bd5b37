/*
 * Lists the host's faces, gives each a full name and a key, and hands them to the kernel in two
 * tables, CJK and Western, along with the program's vector faces. One Registry owns the faces and
 * the hooks, while the kernel's tables hold plain pointers to them. So the list is finished and
 * sorted before the tables are built, and on exit the kernel lets go of everything before the
 * Registry is destroyed.
 */
#include "typeset/fonts/font_registry.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "core/util/paths.h"
#include "core/util/texts.h"
#include "raster/codes/code_page.h"
#include "typeset/fonts/face_keys.h"
#include "typeset/fonts/host_font_hooks.h"
#include "typeset/format/para_format.h"

using platform::HostFace;

namespace {

constexpr int kDefaultFontNameText = 2061;
constexpr int kDefaultCjkFaceText = 8288;
constexpr int kFirstVectorFaceNameText = 62027;

constexpr uint32_t kTrueTypeRecord = 0x10000000, kOtherRecord = 0x30000000;

struct VctFontENTRY {
    uint32_t key;
    uint32_t flags;
    std::u16string_view name;
    const char* file;
    uint32_t firstCode, lastCode;
};

// Two records share each key, one for the ideographs and one for the symbols from 0x10700, so a
// key together with a code picks the file.
constexpr VctFontENTRY kVectorFonts[] = {
    {0x40500000, 0x5F0000, u"书宋", "cjkss.vct", 0x4E00, 0x9FA5},
    {0x40500000, 0, u"书宋", "usyms.vct", 0x10700, 0x10DFF},
    {0x38700000, 0xF0000, u"黑体", "cjkh.vct", 0x4E00, 0x9FA5},
    {0x38700000, 0, u"黑体", "usymh.vct", 0x10700, 0x10DFF},
};

// The kernel keeps addresses of both members, so the vector must not grow, shrink or be sorted
// once the tables are installed.
struct Registry {
    std::vector<FontFACE> faces;
    FaceHooks hooks;
};

std::unique_ptr<Registry> registry;

std::string FullNameOf(const HostFace& style, std::span<const HostFace> family) {
    // By hundreds of weight.
    constexpr const char* kWeightWords[] = {"",        " Thin",     " ExtraLight", " Light",     "",
                                            " Medium", " DemiBold", " Bold",       " ExtraBold", "Heavy"};
    const auto varies = [&](auto HostFace::*field) {
        return std::ranges::any_of(family,
                                   [&](const HostFace& other) { return other.*field != style.*field; });
    };
    std::string name = style.name;
    // Weight 700 gives 750 / 100 = 7, " Bold"; 400 adds nothing. A word is added only where the
    // family's styles differ in weight, so a family with a single weight keeps its plain name.
    // DefaultKeysAmong relies on the names made here.
    if (varies(&HostFace::weight)) name += kWeightWords[std::clamp((style.weight + 50) / 100, 0, 9)];
    if (style.italic && varies(&HostFace::italic)) name += " Italic";
    return name;
}

std::vector<FontFACE> ListFaces() {
    const FaceNameLists lists = FaceNameLists::Load();
    std::vector<FontFACE> faces;
    for (const HostFace& style : platform::HostFaces()) {
        if (style.name == "System" || style.name == "Small Fonts") continue;
        FontFACE face;
        // Only the address is kept, so the platform's list has to stay in place for as long as the
        // faces are in use.
        face.host = &style;
        face.fullName = FullNameOf(style, platform::HostStylesOf(style.name));
        face.key = style.IsCjk() ? fontMakeKey(style, lists) : fontMakeWesternKey(style);
        // That key is reserved for the record that InstallTables adds at the end of the Western
        // table.
        if (face.key != kDefaultFontKey) faces.push_back(std::move(face));
    }
    // false sorts before true: CJK comes before Western, and within each TrueType before the rest,
    // whatever the keys. The full name settles equal keys, which keeps the order the same from run
    // to run.
    std::ranges::sort(faces, {}, [](const FontFACE& face) {
        return std::tuple(face.IsWestern(), !face.host->trueType, face.key, std::string_view(face.fullName));
    });
    return faces;
}

DefaultFontKeys DefaultKeysAmong(std::span<const FontFACE> faces) {
    const std::string cjkName = utilLoadString(kDefaultCjkFaceText);
    DefaultFontKeys keys;
    // The loop does not stop at a match, so the last matching face in sorted order gives the key.
    // Where nothing matches, the default of DefaultFontKeys remains.
    for (const FontFACE& face : faces) {
        const bool regular = face.host->weight == platform::kRegularWeight && !face.host->italic;
        if (!face.IsWestern() && regular && (face.host->name == cjkName || face.fullName == cjkName))
            keys.cjk = face.key;
        if (face.fullName == "Times New Roman") keys.western = face.key;
        if (face.fullName == "Times New Roman Italic") keys.westernItalic = face.key;
    }
    return keys;
}

std::vector<FaceRecord> fontLoadVectorFonts() {
    std::vector<FaceRecord> records;
    for (const VctFontENTRY& entry : kVectorFonts) {
        // Only the first record takes its name from the resources. The others, and the first if
        // that text is empty, get "#" and the name from the table.
        std::string name = records.empty() ? utilLoadString(kFirstVectorFaceNameText) : "";
        if (name.empty()) name = "#" + txtCodesToMultiByte(entry.name);
        records.push_back({entry.key, entry.flags, name, utilFontPath(entry.file), nullptr, entry.firstCode,
                           entry.lastCode});
    }
    return records;
}

void InstallTables(std::span<FontFACE> faces) {
    std::vector<FaceRecord> cjkRecords = fontLoadVectorFonts();
    std::vector<FontRecord> westernRecords;
    for (FontFACE& face : faces) {
        const uint32_t flags = face.host->trueType ? kTrueTypeRecord : kOtherRecord;
        if (face.IsWestern()) {
            westernRecords.push_back({face.key, flags, face.fullName, &face, kScriptAscii | kScriptLatin1});
        } else {
            // A host face has no code range of its own; the two range fields carry a mark and,
            // added to it, the character set.
            const uint32_t lastCode =
                FaceRecord::kHostFaceMark + static_cast<uint32_t>(face.host->characterSet);
            cjkRecords.push_back(
                {face.key, flags, face.fullName, "", &face, FaceRecord::kHostFaceMark, lastCode});
        }
    }
    westernRecords.push_back({kDefaultFontKey, kTrueTypeRecord, utilLoadString(kDefaultFontNameText)});
    fontSetFaceTable(std::move(cjkRecords));
    fontSetFontTable(std::move(westernRecords));
}

}  // namespace

void fontInit() {
    // Withdraws the old hooks and tables first, as they point into the Registry that the next line
    // replaces. The new one also starts with empty measurement caches, which are keyed by face
    // address.
    fontExit();
    registry = std::make_unique<Registry>();
    registry->faces = ListFaces();
    txtDefaultFonts() = DefaultKeysAmong(registry->faces);
    fontSetHostHooks(&registry->hooks);
    InstallTables(registry->faces);
}

void fontExit() {
    fontSetHostHooks(nullptr);
    fontSetFaceTable({});
    fontSetFontTable({});
    txtDefaultFonts() = {};
    // Comes last, when neither the kernel's tables nor its hooks point into the Registry any more.
    // With no Registry, as on the first fontInit, this does nothing.
    registry.reset();
}

std::span<const FontFACE> fontFaces() {
    // The span ends its life with the Registry, so it must not be kept across fontInit or
    // fontExit.
    return registry ? std::span<const FontFACE>(registry->faces) : std::span<const FontFACE>();
}
