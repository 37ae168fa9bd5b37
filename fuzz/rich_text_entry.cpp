// The stored text of a text frame, with its formulas and pictures: loaded, laid out and drawn.
//
//   input    a text as a title file stores it
#include "core/object/archive.h"
#include "core/util/paths.h"
#include "draw/device/screen.h"
#include "draw/device/win_dc.h"
#include "fuzz_targets.h"
#include "raster/codes/code_page.h"
#include "raster/font/font_files.h"
#include "typeset/fonts/font_registry.h"
#include "typeset/frame/text_frame.h"
#include "typeset/typesetter.h"

namespace fuzz {
namespace {

// Narrow enough that most paragraphs break, and short enough that some text is left over.
constexpr Rect kFramePlace{0, 0, 120, 90};

// What a title's text needs, as the application starts and stops it around a title.
class TextServices {
public:
    TextServices() {
        static const bool opened = fontOpenAll() && cpLoadDriver(utilProgramPath("gbk.drv"));
        (void)opened;
        fontInit();
        txtStartTypesetter();
        InstallTypesetClasses();
    }
    ~TextServices() {
        txtStopTypesetter();
        fontExit();
    }
    TextServices(const TextServices&) = delete;
    TextServices& operator=(const TextServices&) = delete;
};

std::optional<StringINFO> LoadText(ByteSpan input) {
    ByteReader reader(input);
    ScriptARCHIVE archive(reader);
    StringINFO text;
    try {
        text.Serialize(archive);
    } catch (const DamagedData&) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

void FuzzRichText(ByteSpan input) {
    const TextServices services;
    std::optional<StringINFO> text = LoadText(input);
    if (!text) return;
    ShapeTxtFRAME frame(kFramePlace);
    frame.SetText(std::move(*text));
    platform::Bitmap surface = platform::Bitmap::Create(kFramePlace.Extent()).value();
    WinDC device{platform::Canvas(surface)};
    frame.Draw(device, DrawPass::Color, EditMarks::Hidden);
    frame.Draw(device, DrawPass::Mask, EditMarks::Shown);
}

}  // namespace fuzz
