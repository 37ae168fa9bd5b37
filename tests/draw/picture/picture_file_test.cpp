/*
 * Follows a picture file from its name to its pixels: how the preview's name is formed, where a
 * file is looked for, when a preview replaces the image, and what PreviewReader delivers from it.
 * Files are written into temporary folders, with PreviewFile producing the previews, both sound
 * and broken.
 */
#include "draw/picture/picture_file.h"

#include <gtest/gtest.h>

#include "draw/picture/preview_reader.h"
#include "draw/support/preview_file.h"
#include "support/files.h"

namespace {

using namespace std::chrono_literals;

TEST(PictureFile, NamesItsPreview) {
    // An underscore goes in front of the extension, and its second letter is dropped if there are
    // three or more: bmp gives _bp, but tf gives _tf. A dot in a folder name starts no extension.
    const std::pair<const char*, const char*> cases[] = {
        {"a.bmp", "a._bp"}, {"a.jpeg", "a._jeg"},       {"a.b", "a._b"}, {"a.tf", "a._tf"}, {"a.", "a.prv"},
        {"a", "a.prv"},     {"v1.0\\a", "v1.0\\a.prv"},
    };
    for (const auto& [image, preview] : cases) EXPECT_EQ(imgPreviewName(image), preview);
}

TEST(PictureFile, IsLookedForInTheBaseFolder) {
    const TempFolder folder;
    WriteHostFile(folder / "a.bmp", "found");
    EXPECT_FALSE(ldrOpenFile("D:\\old\\a.bmp"));

    // The last part of the base path is a file pattern and is dropped; what counts is the folder
    // before it.
    ldrSetBaseDir((folder / "*.*").string());
    for (const char* path : {"D:\\old\\a.bmp", "a.bmp"}) {
        EXPECT_EQ(ldrOpenFile(path).value().path, (folder / "a.bmp").string());
        PictureType type = PictureType::Bmp;
        // A search for previews does not fall back on the base folder, although ldrOpenFile has
        // just found the image there.
        EXPECT_FALSE(imgOpenFile(path, type, ImageSearch::Preview));
    }
    EXPECT_FALSE(ldrOpenFile(""));
    ldrSetBaseDir("");
}

TEST(PictureFile, GivesWayOnlyToASoundAndCurrentPreview) {
    // Each broken case changes one field of a sound preview. At 3 bytes a pixel, a width of 2
    // needs 6 bytes and bytesPerRow says 3; a height of 2 needs 6 bytes of rows and 3 are written.
    // Equal file times count as current.
    const struct {
        const char* what;
        PreviewFile preview;
        bool used = false;
        std::chrono::seconds newerBy = 0s;
        ImageSearch search = ImageSearch::Preview;
    } cases[] = {
        {"current", {}, true},
        {"older", {}, false, -2s},
        {"not asked for", {}, false, 10s, ImageSearch::BaseFolder},
        {"with an outline", {.signature = "?=B2"}},
        {"no such format", {.format = 0x103}},
        {"negative width", {.size = {-1, 1}}},
        {"rows shorter than the width", {.size = {2, 1}}},
        {"rows missing", {.size = {1, 2}}},
    };
    for (const auto& c : cases) {
        const TempFolder folder;
        WriteHostFile(folder / "a.bmp", "image");
        WriteHostFile(folder / "a._bp", c.preview.Write());
        // Set after both files are written, because writing changes the time.
        last_write_time(folder / "a._bp", last_write_time(folder / "a.bmp") + c.newerBy);

        PictureType type = PictureType::Bmp;
        const auto file = imgOpenFile((folder / "a.bmp").string(), type, c.search);
        EXPECT_EQ(type, c.used ? PictureType::Preview : PictureType::Bmp) << c.what;
        EXPECT_EQ(platform::AsText(file.value().Bytes()) != "image", c.used) << c.what;
    }
}

TEST(PreviewReader, DeliversPaletteBandsAndOutline) {
    // The palette claims 2000 bytes, more than the 1024 that lie between header and rows. Each
    // row's one byte is its own number, so a band's last byte names its last row.
    const auto file = PreviewFile{.signature = "?=B2",
                                  .size = {1, 10},
                                  .format = 2,
                                  .bytesPerRow = 1,
                                  .paletteBytes = 2000,
                                  .palette = {0, 0x123456},
                                  .rows = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
                                  .outline = {{0x800000, 0x400000}}}
                          .Write();
    PreviewReader reader;
    ASSERT_EQ(reader.Open(file), PictureStatus::Ok);
    EXPECT_EQ(reader.Header().palette[1], 0x123456u);
    // Outline points are fractions of 0x1000000: half of 100 and a quarter of 200 both give 50.
    EXPECT_EQ(reader.ReadOutline({100, 200}).points, (std::vector<Point>{{50, 50}}));

    uint8_t buffer[4];
    // The rows asked for are cut to 0 to 9, and a buffer of 4 bytes takes four rows at a time,
    // leaving two for the last band.
    reader.SetRows({0, -3, 0, 99}, buffer);
    for (auto [first, last] : {std::pair{0, 3}, {4, 7}, {8, 9}}) {
        const ImageBand band = reader.ReadBand().value();
        EXPECT_EQ(band.box, (Box{0, first, 0, last}));
        EXPECT_EQ(band.pixels.back(), last);
    }
    EXPECT_FALSE(reader.ReadBand());
}

}  // namespace
