// font_maker SOURCE_FONTS UNICODE_DATA PROGRAM_FOLDER

#include <cstdio>
#include <fstream>
#include <future>
#include <stdexcept>

#include "font_maker/makers.h"
#include "raster/font/dot_format.h"
#include "tool_main.h"

namespace {

void Save(const std::string& path, const FileBytes& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

void MakeAll(const std::string& fonts, const std::string& unicode, const std::string& output) {
    std::vector<std::future<void>> jobs;
    const auto start = [&](std::string_view name, auto make, auto... arguments) {
        const std::string path = output + "/" + std::string(name);
        jobs.push_back(std::async(std::launch::async, [=] { Save(path, make(arguments...)); }));
    };

    for (int size : kDotFontHeights) start("unifont." + std::to_string(size), MakeUnifont, fonts, size);
    start("westfont.dot", MakeWesternDotFonts, fonts);
    start("westfont.vct", MakeWesternFonts, fonts);
    start("spc.vct", MakeSpecialFace, fonts);
    start("font/cjkss.vct", MakeIdeographFace, fonts, CjkStyle::Song);
    start("font/usyms.vct", MakeSymbolFace, fonts, CjkStyle::Song);
    start("font/cjkh.vct", MakeIdeographFace, fonts, CjkStyle::Hei);
    start("font/usymh.vct", MakeSymbolFace, fonts, CjkStyle::Hei);
    for (size_t table = 0; table < kConversionTableNames.size(); ++table) {
        start(kConversionTableNames[table], MakeConversionTable, unicode, static_cast<IdeographForms>(table));
    }
    for (std::future<void>& job : jobs) job.get();
}

}  // namespace

int main(int argc, char** argv) {
    return RunTool("font_maker", "SOURCE_FONTS UNICODE_DATA PROGRAM_FOLDER", 3, argc, argv,
                   [](std::span<char*> paths) { MakeAll(paths[0], paths[1], paths[2]); });
}
