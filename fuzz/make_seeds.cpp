// make_fuzz_seeds PROGRAM_FOLDER SEED_FOLDER: writes the first inputs of each fuzz target, one folder a
// target, with the program's own writers. The larger font and driver files are taken from the program
// folder, where the build has made them.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/object/archive.h"
#include "draw/picture/picture_file.h"
#include "draw/support/preview_file.h"
#include "driver_writer/driver_writer.h"
#include "platform/ui/keys.h"
#include "rich_text/rich_text.h"
#include "sample_media/flc_writer.h"
#include "title_builder/title_builder.h"
#include "tool_main.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using namespace title_builder;

// Ties the writers below to the two folders of the command line: seeds go to a folder named after
// their target, and ready-made files come from the program folder. Reading and writing both throw
// on failure, so a seed cannot go missing unnoticed.
class SeedFolder {
public:
    SeedFolder(fs::path programFolder, fs::path seeds)
        : programFolder_(std::move(programFolder)), seeds_(std::move(seeds)) {}

    void Write(std::string_view target, std::string_view name, ByteSpan bytes) const {
        const fs::path folder = seeds_ / target;
        fs::create_directories(folder);
        std::ofstream file(folder / name, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushed before the check because the stream buffers: an error that first showed in the
        // destructor would be lost.
        if (!file.flush()) throw std::runtime_error("cannot write " + (folder / name).string());
    }
    void Write(std::string_view target, std::string_view name, std::string_view text) const {
        // The length comes from the view and not from a terminator, so a text with a zero byte
        // inside is written whole.
        Write(target, name, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    }
    // With the byte that chooses the kind of file in front.
    void WriteChosen(std::string_view target, std::string_view name, uint8_t choice, ByteSpan bytes) const {
        // The fuzz target takes this byte off again with SplitChoice, and the rest is the file as
        // its reader expects it.
        Bytes chosen{choice};
        chosen.insert(chosen.end(), bytes.begin(), bytes.end());
        Write(target, name, chosen);
    }
    void WriteChosen(std::string_view target, std::string_view name, uint8_t choice,
                     std::string_view text) const {
        WriteChosen(target, name, choice, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    }
    Bytes ProgramFile(std::string_view name) const {
        std::ifstream file(programFolder_ / name, std::ios::binary);
        // Only a file that cannot be opened throws; an empty one gives no bytes.
        if (!file) throw std::runtime_error("cannot read " + (programFolder_ / name).string());
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    fs::path programFolder_;
    fs::path seeds_;
};

// One story with many kinds of markup, used twice: serialised by itself as a rich_text seed, and
// inside a text frame of the title seeds.
rich_text::Story SomeStory() {
    using namespace rich_text;
    Story story;
    story.Paragraph(Bold("Hello") + ", " + Pinyin("世界") + "。 " + Italic("slanted") + " " + Hot(7, "hot"));
    story.Paragraph(Formula(R"(x=\frac{-b\pm\sqrt{b^2-4ac}}{2a})") + " and " +
                    Formula(R"(\int_0^\infty e^{-x^2}dx)"));
    story.Columns(2, 10).Paragraph(Superscript("up") + Subscript("down") + Underlined(" lines ") + Fill());
    story.Paragraph(
        DisplayFormula(R"(R=\left(\matrix{{\cos\theta}&{-\sin\theta}\cr{\sin\theta}&{\cos\theta}}\right))"));
    story.Paragraph(Stacked(2, "ab cd") + Annotated("base", "above", "below") + Zhuyin("中文"));
    return story;
}

void WriteRichTexts(const SeedFolder& seeds) {
    // Runs the text through the archive into memory, so the seed holds the serialised form and not
    // the characters alone.
    const auto write = [&](std::string_view name, StringINFO& text) {
        ByteWriter bytes;
        ScriptARCHIVE archive(bytes);
        text.Serialize(archive);
        seeds.Write("rich_text", name, bytes.View());
    };
    rich_text::Story story = SomeStory();
    write("story", story.text);
    rich_text::Story plain(rich_text::Text("plain text\nwith a break\tand a tab"));
    write("plain", plain.text);
}

// Builds one small title whose two pages link to each other, with shapes, programs, keys and a
// timer, and saves it once. Both title seeds come from that one save.
void WriteTitles(const SeedFolder& seeds) {
    TitleBuilder title;
    title.Window({640, 480}).Caption("Fuzz");
    title.GlobalScript(
        "PUBLIC FUNCTION Twice(BYVAL n AS INTEGER) AS INTEGER\n    Twice = n * 2\nEND FUNCTION\n");
    title.MenuItem(0, "&Next", Link(LinkType::NextPage));
    PageBuilder first = title.Page("First");
    first.Rectangle("box", {20, 20, 160, 120}).Brush(kRed).OnPress(Link(LinkType::NextPage));
    // The press calls Twice from the global script above, so the page's program depends on the
    // title's declarations.
    first.Ellipse("ball", {180, 20, 300, 120})
        .Brush(kBlue)
        .OnPress(Program("x = Twice(3)\nSetCaption(Str(x))"));
    // Offset names its object by string, so "ball" has to match the ellipse above.
    first.Button("button", {320, 20, 440, 60}, "Go").OnRelease(Offset("ball", {10, 5}));
    rich_text::AddTextFrame(first, "story", {20, 140, 400, 400}, SomeStory());
    first.OnKey(platform::VK_RIGHT, Link(LinkType::NextPage));
    first.OnTime(5, 3, Program("SetCaption(\"tick\")"));
    PageBuilder second = title.Page("Second").Enter({.mode = 3, .during = 2});
    second.Polygon("shape", {{10, 10}, {200, 40}, {60, 300}})
        .Brush(kGreen)
        .OnPress(Link(LinkType::PreviousPage));
    // The rectangle of the inner page erases "shape", which belongs to the page around it.
    second.SubPage("Inner").Rectangle("inner", {300, 300, 400, 400}).Brush(kYellow).OnPress(Erase("shape"));
    second.OnKey(platform::VK_HOME, Link(LinkType::GotoPage, "First"));

    const TitleFiles files = title.Save();
    // Choice 0 goes with the runtime file and 1 with the bare content; these numbers have to agree
    // with the order of the title target's own table.
    seeds.WriteChosen("title", "runtime", 0, files.AsRuntimeFile());
    seeds.WriteChosen("title", "content", 1, files.content);
}

void WriteScripts(const SeedFolder& seeds) {
    using namespace std::literals;
    // The sv suffix matters for "global", which has a zero byte between its declarations and its
    // statements: a view made from a plain literal would end at that byte and lose the statements.
    constexpr std::string_view kPrograms[][2] = {
        {"loops"sv,
         "DIM a(10) AS INTEGER\nFOR i = 1 TO 10\n  a(i) = i * i\nNEXT i\nWHILE j < 5\n  j = j + 1\nWEND\n"
         "PRINT a(3); j\n"sv},
        {"strings"sv,
         "s$ = \"abc\" + Mid(\"hello\", 2, 3) + Str(12.5)\nIF s$ LIKE \"a*\" THEN PRINT Len(s$)\n"
         "SELECT CASE Left(s$, 1)\nCASE \"a\": PRINT \"yes\"\nCASE ELSE: PRINT \"no\"\nEND SELECT\n"sv},
        {"global"sv,
         "PUBLIC FUNCTION Twice(BYVAL n AS INTEGER) AS INTEGER\n  Twice = n * 2\nEND FUNCTION\n"
         "PUBLIC total AS DOUBLE\n"
         "\0total = Twice(21)\nPRINT total\nON ERROR GOTO fail\nx = 1 / 0\nfail:\nPRINT \"done\"\n"sv},
        {"files"sv,
         "OPEN \"C:\\a.txt\" FOR OUTPUT AS #1\nPRINT #1, \"line\"\nCLOSE #1\nPRINT Date(); Time()\n"sv},
    };
    for (const auto& [name, text] : kPrograms) seeds.Write("script", name, text);
}

void WriteAnimations(const SeedFolder& seeds) {
    constexpr Size kSize{12, 6};
    const platform::Color colors[] = {{255, 0, 255}, {10, 200, 30}, {250, 250, 0}};
    std::vector<sample_media::Bytes> pictures;
    for (int frame = 0; frame < 3; ++frame) {
        auto& picture = pictures.emplace_back();
        // Each picture has runs of another length: pixel 5 is 5 / 2 = 2 in the first and 5 / 4 = 1
        // in the third. The remainder by 3 keeps every index within the three colours.
        for (int pixel = 0; pixel < kSize.width * kSize.height; ++pixel)
            picture.push_back(static_cast<uint8_t>((pixel / (frame + 2)) % 3));
    }
    sample_media::FlcAnimation animation = sample_media::FlcOfPictures(kSize, colors, pictures);
    seeds.Write("flc", "small.flc", animation.Encode());
    // The same pictures are encoded a second time with only this flag changed, which gives a seed
    // of the other format.
    animation.fli = true;
    seeds.Write("flc", "small.fli", animation.Encode());
}

void WriteFontsAndDrivers(const SeedFolder& seeds) {
    // The values follow the order of kUses in FuzzFont, UseFace and then UseDotFonts. If one order
    // changes, the other must too, or seeds reach the wrong reader.
    enum : uint8_t { kFace, kDotFonts };
    seeds.WriteChosen("font", "symbols.vct", kFace, seeds.ProgramFile("font/usyms.vct"));
    seeds.WriteChosen("font", "westfont.dot", kDotFonts, seeds.ProgramFile("westfont.dot"));

    // Likewise the order of kUses in FuzzDriver: UseCodePage, then UseHyphenation.
    enum : uint8_t { kCodePage, kHyphenation };
    seeds.WriteChosen("driver", "gbk.drv", kCodePage, seeds.ProgramFile("gbk.drv"));
    seeds.WriteChosen("driver", "english.hyp", kHyphenation, seeds.ProgramFile("english.hyp"));
    DriverWriter small(DriverKind::Hyphenation);
    const uint8_t patterns[] = {2, 3, '.', 'a', '1', 'b', 0, 'c', '2', 'd', 0, 0};
    // Appended before the interface record is begun, because the record has to hold the table's
    // address.
    const auto table = small.Append(patterns);
    small.BeginInterfaceRecord();
    // UseHyphenation reads two 32-bit values from the record: it skips this first one and takes
    // the second as the address of the patterns.
    small.Image().U32(0);
    small.WriteAddress(table);
    seeds.WriteChosen("driver", "small.hyp", kHyphenation, small.Finish(16));
}

void WritePreviews(const SeedFolder& seeds) {
    // Three pixels of 3 bytes make the 9 bytes of a row, and two rows make 18. The sizes are given
    // by hand, so they must be changed together.
    PreviewFile colour{.size = {3, 2}, .bytesPerRow = 9, .rows = Bytes(18, 0x80)};
    seeds.Write("preview", "rgb", colour.Write());
    // One byte a pixel here: 4 x 2 gives the 8 bytes of rows, and none is above 2, the last of the
    // three palette colours given.
    PreviewFile indexed{.size = {4, 2},
                        .format = 2,
                        .bytesPerRow = 4,
                        .paletteBytes = 1024,
                        .palette = {0xFF0000, 0x00FF00, 0x0000FF},
                        .rows = {0, 1, 2, 1, 2, 1, 0, 0}};
    seeds.Write("preview", "indexed", indexed.Write());
    PreviewFile outlined = colour;
    // The outline runs round the four corners of the 3 x 2 picture; it is set on a copy, so the
    // two seeds differ in nothing else.
    outlined.outline = {{0, 0}, {3, 0}, {3, 2}, {0, 2}};
    seeds.Write("preview", "outlined", outlined.Write());
}

// The small images that the ffmpeg program has made in SEED_FOLDER/images, behind the byte of their type.
void WriteImages(const SeedFolder& seeds, const fs::path& made) {
    constexpr std::pair<std::string_view, PictureType> kTypes[] = {
        {".tif", PictureType::Tiff}, {".jpg", PictureType::Jpeg}, {".bmp", PictureType::Bmp},
        {".pcx", PictureType::Pcx},  {".gif", PictureType::Gif},  {".tga", PictureType::Tga},
        {".png", PictureType::Png},
    };
    // The iterator throws if the folder does not exist, so the images have to be made before this
    // tool runs.
    for (const fs::directory_entry& image : fs::directory_iterator(made)) {
        const std::string extension = image.path().extension().string();
        const auto type =
            std::ranges::find(kTypes, extension, &std::pair<std::string_view, PictureType>::first);
        // The extension must match exactly, lower case included: "a.jpg" is taken, while "a.JPG"
        // or a text file is passed over without a message.
        if (type == std::end(kTypes)) continue;
        std::ifstream file(image.path(), std::ios::binary);
        const Bytes bytes{std::istreambuf_iterator<char>(file), {}};
        // The byte is the value of the PictureType itself and not the place in kTypes, so the rows
        // of that table may stand in any order.
        seeds.WriteChosen("image", image.path().filename().string(), static_cast<uint8_t>(type->second),
                          bytes);
    }
}

void WriteTables(const SeedFolder& seeds) {
    // The table mixes ordinary lines with odd ones: a key that stands both before the first
    // section and, in other case, inside [Common], a line with no equals sign, and a key and value
    // of bytes above 0x7F.
    seeds.Write(
        "table", "kxinit.tbl",
        "; the start-up table\nSetupTitleFile=first\n[Common]\nsetuptitlefile = show\nNeedSetupImage=true\n"
        "SetupImageFile=logo.bmp\nSetupSoundFile=logo.wav\nSetupPauseTime=30\nSourceInstallPath=D:\\\n"
        "[Other]\nkey without value\n\xA1\xA1 = \xB0\xA1\n");
}

void WriteVectors(const SeedFolder& seeds) {
    enum : uint8_t { kEps, kPlotter };
    // The literal is broken after \xFD on purpose: a hex escape takes in every hex digit that
    // follows, so the 7 that begins the next piece would become part of it. The string is also
    // built from a plain literal, so a zero byte in it would cut it short.
    const std::string plotter =
        "\x1B%0BIN;IP0,0,2032,1016;SC0,20,0,10;SP1;PU1,6;RR3,3;SP5;PA8,5;CI3;"
        "SP3;PU12,1;PM0;PD19,1,19,9,12,9;PM1;PU14,3;PD17,3,17,7,14,7;PM2;FP;SP6;PU1,1;PD;AR1,0,-180;PR1,3;"
        "LT2;PW0.5;PD5,5,9,9;LBtext\x03;WU1;PW0.2,3;LT-3,2,1;PU2,2;PD;BZ3,4,5,0,6,2;BR1,1,2,-1,3,0;"
        "PU10,5;EW3,30,120,10;WG-2,0,90;SI0.3,0.4;DI0,1;DT*,0;LBtwo\r\nlines*DT;SR1,2;LO15;LB\xC5t\x03;"
        "\x1B*b4WPD1,\x1B(s1p10h4099T"
        "PE<=\xC5\xC3<\xC1\xBF:\xC7>\xC3?|\xC0_\xFD"
        "7O]`_\r\n_H~;";
    seeds.WriteChosen("vector", "plot.plt", kPlotter, plotter);
    // The filled shape spans x from 10 to 70 and y from 20 to 60, just the bounding box that the
    // header declares.
    const std::string postScript =
        "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 10 20 70 60\n%%EndComments\n"
        "newpath 10 20 moveto 70 60 lineto 10 60 lineto closepath 0.5 setgray fill\n"
        "1 0 0 setrgbcolor 2 setlinewidth 20 30 moveto 60 50 lineto stroke\nshowpage\n%%EOF\n";
    seeds.WriteChosen("vector", "plain.eps", kEps, postScript);
}

}  // namespace

int main(int argc, char** argv) {
    return RunTool("make_fuzz_seeds", "PROGRAM_FOLDER SEED_FOLDER", 2, argc, argv,
                   [](std::span<char*> folders) {
                       const SeedFolder seeds(folders[0], folders[1]);
                       // Reads from "images" and writes to "image", so the seeds do not land in
                       // the folder being listed.
                       WriteImages(seeds, fs::path(folders[1]) / "images");
                       WriteRichTexts(seeds);
                       WriteTitles(seeds);
                       WriteScripts(seeds);
                       WriteAnimations(seeds);
                       WriteFontsAndDrivers(seeds);
                       WritePreviews(seeds);
                       WriteTables(seeds);
                       WriteVectors(seeds);
                   });
}
