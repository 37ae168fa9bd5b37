/*
 * Opens picture files as mapped bytes with their time of change, and finds the type that belongs
 * to an extension. A file is tried at its own path first; then, depending on the search, the base
 * folder is tried or a preview takes its place. The base folder is shared state that stays until
 * ldrSetBaseDir is called again.
 */
#include "draw/picture/picture_file.h"

#include <charconv>

#include "core/util/paths.h"
#include "core/util/texts.h"
#include "draw/picture/preview_reader.h"
#include "platform/files/directory.h"
#include "platform/text/gbk.h"

namespace {

// Two lists of equal length: patterns such as "*.tif;*.tiff", and each one's type plus 1.
constexpr int kExtensionListId = 8352;
constexpr int kTypeListId = 8368;

std::string baseFolder;

std::optional<PictureFile> OpenExactly(std::string_view path) {
    auto contents = platform::MappedFile::Open(path);
    const auto info = platform::GetFileInfo(path);
    if (!contents || !info) return std::nullopt;
    return PictureFile{std::string(path), std::move(*contents), info->modified};
}

std::optional<PictureFile> OpenCurrentPreview(const PictureFile& image) {
    auto preview = OpenExactly(imgPreviewName(image.path));
    // A preview of equal age still counts as current; an older or unusable one is passed over.
    if (preview && imgCompareFileTimes(*preview, image) >= 0 && prvIsUsable(preview->Bytes())) return preview;
    return std::nullopt;
}

}  // namespace

std::optional<PictureType> imgLookupFileType(std::string_view extension) {
    // A lone dot would be found in every pattern that has an extension.
    if (extension.size() < 2) return std::nullopt;
    const std::string wanted = platform::ToLower(extension);
    const std::vector<std::string> patterns = utilLoadStringList(kExtensionListId);
    const std::vector<std::string> types = utilLoadStringList(kTypeListId);
    for (size_t i = 0; i < std::min(patterns.size(), types.size()); ++i) {
        // The search starts behind the star of the first pattern.
        if (patterns[i].find(wanted, 1) == std::string::npos) continue;
        int32_t number = 0;
        std::from_chars(types[i].data(), types[i].data() + types[i].size(), number);
        // Text that is no number leaves 0, and the search goes on. A stored 1 means type 0, Tiff.
        if (number > 0) return static_cast<PictureType>(number - 1);
    }
    return std::nullopt;
}

void ldrSetBaseDir(std::string_view path) {
    baseFolder = utilFolderOf(path);
}

std::optional<PictureFile> ldrOpenFile(std::string_view path) {
    auto file = OpenExactly(path);
    if (file || baseFolder.empty()) return file;
    // Swaps the folder part of the path for the base folder. The two are joined without a
    // separator, so utilFolderOf has to leave it on the folder.
    return OpenExactly(baseFolder + std::string(path.substr(utilFolderOf(path).size())));
}

std::optional<PictureFile> imgOpenFile(std::string_view path, PictureType& type, ImageSearch search) {
    if (search == ImageSearch::BaseFolder) return ldrOpenFile(path);
    // The image itself must exist; a preview without its image is not opened.
    auto image = OpenExactly(path);
    auto preview = image ? OpenCurrentPreview(*image) : std::nullopt;
    if (!preview) return image;
    type = PictureType::Preview;
    return preview;
}

int64_t imgCompareFileTimes(const PictureFile& a, const PictureFile& b) {
    constexpr int64_t kStepMilliseconds = 2000;
    // Times of 2000 and 3999 both fall in step 1 and are equal, while 4000 is in step 2 and newer.
    // Rounding down keeps the steps even for times before 1970.
    return FloorDiv(a.modified, kStepMilliseconds) - FloorDiv(b.modified, kStepMilliseconds);
}

std::string imgPreviewName(std::string_view imagePath) {
    std::string name(imagePath);
    const size_t dot = name.rfind('.');
    // A dot within the folder part starts no extension: "a.b/c" becomes "a.b/c.prv".
    if (dot == name.npos || dot < utilFolderOf(name).size()) return name + ".prv";

    const size_t extensionLength = name.size() - dot - 1;
    if (extensionLength == 0) return name + "prv";
    // Drops the second letter of a longer extension to make room for the underscore: "a.tiff"
    // becomes "a._tff", while "a.ps" keeps both letters as "a._ps".
    if (extensionLength > 2) name.erase(dot + 2, 1);
    return name.insert(dot + 1, "_");
}
