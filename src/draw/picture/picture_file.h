// Picture files: their types, and how they are found and opened.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file.h"

// Titles store these numbers, and may store any other.
enum class PictureType : int32_t {
    Preview = -1,

    // Read by an image reader.
    Tiff = 0,
    Jpeg,
    Bmp,
    Pcx,
    Gif,
    Tga,
    Gem,
    Png,

    // Files that are no pictures.
    FirstOther = 100,
    LastOther = 102,

    // Drawn by a vector importer.
    Eps = 0x10000,
    Dxf,
    Hpgl2,
    AdiPlot,
};

constexpr bool IsVectorType(PictureType type) {
    return type >= PictureType::Eps;
}

enum class PictureStatus {
    Ok = 0,
    NoDriver = 1,
    CannotOpen = -1,
    BadFormat = -2,
    NoRoom = -3,     // Out of memory, or the device has no use for the picture.
    Declined = -44,  // The importer leaves the file to its embedded preview.
};

// By the lists of the UI resource library. The extension comes with its dot.
std::optional<PictureType> imgLookupFileType(std::string_view extension);

struct PictureFile {
    std::string path;  // Of the file that was found.
    platform::MappedFile contents;
    int64_t modified = 0;  // Milliseconds since 1970.

    ByteSpan Bytes() const { return contents.Bytes(); }
};

// Files that are not where their path says are looked for in the folder of this path; an empty path,
// or one without a folder, ends that.
void ldrSetBaseDir(std::string_view path);

// Opens the path, or else the file of the same name in the base folder.
std::optional<PictureFile> ldrOpenFile(std::string_view path);

enum class ImageSearch {
    BaseFolder,  // As ldrOpenFile does.
    Preview,     // Only at the path, but a current preview file stands in for the image.
};

// `type` becomes Preview when a preview is opened.
std::optional<PictureFile> imgOpenFile(std::string_view path, PictureType& type, ImageSearch search);

// Positive when `a` is newer. Old disks keep times in steps of two seconds, and so does this.
int64_t imgCompareFileTimes(const PictureFile& a, const PictureFile& b);

// Where the preview of an image file would be: "a.bmp" has "a._bp".
std::string imgPreviewName(std::string_view imagePath);
