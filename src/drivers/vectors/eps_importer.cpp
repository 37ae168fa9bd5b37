/*
 * Finds the bounding box comment in the PostScript section, or in the whole file when it has no
 * binary header, and keeps the box in header_ as the extent at 72 units an inch.
 */
#include "drivers/vectors/eps_importer.h"

#include <charconv>

#include "draw/table/table_file.h"
#include "drivers/vectors/eps_sections.h"

namespace {

constexpr int32_t kPointsPerInch = 72;
constexpr std::string_view kBoundingBoxComment = "%%BoundingBox:";

// left bottom right top
std::optional<Box> ReadExtent(std::string_view text) {
    int32_t edges[4];
    for (int32_t& edge : edges) {
        text = textSkipBlanks(text);
        double number = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
        if (error != std::errc{}) return std::nullopt;
        edge = Truncate32(number);
        text = {end, text.end()};
    }
    const auto [left, bottom, right, top] = edges;
    if (right <= left || top <= bottom) return std::nullopt;
    // Right and top are exclusive and y grows upward: "0 0 612 792" becomes {0, 791, 611, 0}, its
    // corners the first and last points inside.
    return Box{left, top - 1, right - 1, bottom};
}

// The first comment may say "(atend)"; the last one then has the numbers.
std::optional<Box> FindExtent(std::string_view postScript) {
    // With a single comment both searches give the same place, so one that fails to parse is
    // merely tried twice.
    for (const size_t comment :
         {postScript.find(kBoundingBoxComment), postScript.rfind(kBoundingBoxComment)}) {
        if (comment == postScript.npos) break;
        if (const auto extent = ReadExtent(postScript.substr(comment + kBoundingBoxComment.size())))
            return extent;
    }
    return std::nullopt;
}

}  // namespace

PictureStatus EpsImporter::Open(const PictureFile& file, std::optional<SeparationMode>) try {
    const auto sections = ReadEpsSections(file.Bytes());
    const auto extent = FindExtent(platform::AsText(sections ? sections->postScript : file.Bytes()));
    if (!extent) return PictureStatus::BadFormat;
    header_ = {*extent, kPointsPerInch, {kPointsPerInch, kPointsPerInch}};
    // The extent already stands in header_ when the status says Declined.
    return PictureStatus::Declined;
} catch (const DamagedData&) {
    return PictureStatus::BadFormat;
}
