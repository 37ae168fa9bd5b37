/*
 * Builds driver files in memory, loads them and checks the loaded image, or the error that a
 * refused file leaves behind. An image is a head of 256 bytes followed by a body. Relocation slots
 * and a chain of links name the words that the loader turns from offsets into addresses, with the
 * body beginning at kBase.
 */
#include "raster/driver/driver_loader.h"

#include <gtest/gtest.h>

#include "driver_writer/driver_writer.h"
#include "raster/driver/last_error.h"

namespace {

using platform::AsBytes;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kBase = DriverImage::kBase;
constexpr DriverKind kKind = DriverKind::Hyphenation;

// A file laid out by hand: a head that points to offset 260, and the given words from offset 256.
struct HandMadeFile {
    uint32_t signature = 0x57CA48CC;
    uint32_t imageBytes = 272;
    uint32_t zeroFill = 8;
    uint32_t firstLink = 0;
    std::vector<uint32_t> relocations = {128};
    std::vector<uint32_t> words = {1, 2, 3, 4};

    Bytes Write() const {
        ByteWriter file;
        file.U32(signature).Text("Hdrv").U32(imageBytes).U32(zeroFill).U32(relocations.size()).U32(firstLink);
        for (uint32_t slot : relocations) file.U32(slot);
        // The image starts here, and slots and links count from this point: the word 260 sits at
        // offset 128, and the zeros run on to 256.
        file.Zeros(128).U32(260).Zeros(124);
        for (uint32_t word : words) file.U32(word);
        return file.Take();
    }
};

TEST(DriverLoader, RelocatesHeadBodyAndFixUpChain) {
    // Slots 128 and 256 hold plain offsets. The chain starts at 260, where the high half names the
    // next link, 264, and the low half the target, 256; at 264 the high half is 0 and ends it.
    // Offset 268 becomes kBase + 12.
    const HandMadeFile file{
        .firstLink = 260, .relocations = {128, 256}, .words = {268, 264 << 16 | 256, 272, 0xCAFE}};
    const auto driver = gkLoadDriver(file.Write(), kKind, {.extraBytes = 4});
    ASSERT_TRUE(driver);

    ByteReader body = driver->At(kBase);
    // The three zero words after the file's own four are 8 bytes of zeroFill and the 4 extra ones,
    // which makes the body 28 bytes long.
    for (uint32_t word : {kBase + 12, kBase, kBase + 16, 0xCAFEu, 0u, 0u, 0u}) EXPECT_EQ(body.U32(), word);
    EXPECT_TRUE(body.AtEnd());
    EXPECT_EQ(driver->InterfaceRecord().U32(), kBase);
    EXPECT_THROW(driver->At(0), DamagedData);
    EXPECT_THROW(driver->At(kBase + 29), DamagedData);
}

TEST(DriverLoader, CanSkipTheHead) {
    const auto driver = gkLoadDriver(HandMadeFile{}.Write(), kKind, {.keepHead = false});
    ASSERT_TRUE(driver);
    EXPECT_TRUE(driver->Head().empty());
    EXPECT_EQ(driver->At(kBase).U32(), 1u);
}

TEST(DriverLoader, RefusesDamagedFiles) {
    // A relocated word takes four bytes, so slot 269 would end at 273 in an image of 272. The loop
    // goes from 256 to 260 and back, and the loader has to notice it to finish at all.
    const std::pair<const char*, HandMadeFile> cases[] = {
        {"signature", {.signature = 1}},
        {"short file", {.imageBytes = 276}},
        {"image shorter than its head", {.imageBytes = 200}},
        {"relocation across the end", {.relocations = {269}}},
        {"link outside", {.firstLink = 272}},
        {"chain that loops", {.firstLink = 256, .words = {260 << 16, 256 << 16, 0, 0}}},
    };
    for (const auto& [what, file] : cases) {
        // Clears what the case before left, so that BadFormat has to come from this load.
        gkSetLastError(KernelError::None, "");
        EXPECT_FALSE(gkLoadDriver(file.Write(), kKind)) << what;
        EXPECT_EQ(gkLastError(), KernelError::BadFormat) << what;
    }
}

TEST(DriverLoader, SaysWhyItFailed) {
    EXPECT_FALSE(gkLoadDriver(HandMadeFile{}.Write(), DriverKind::CodePage));
    EXPECT_EQ(gkLastErrorText(), "Illegal device driver format!");

    EXPECT_FALSE(gkLoadDriver(HandMadeFile{.zeroFill = 0xFFFFFFFF}.Write(), kKind));
    EXPECT_EQ(gkLastError(), KernelError::OutOfMemory);
    EXPECT_EQ(gkLastErrorText(), "Not Enough Memory!");

    EXPECT_FALSE(gkLoadDriver("absent.hyp", kKind));
    EXPECT_EQ(gkLastError(), KernelError::OpenFailed);
    EXPECT_EQ(gkLastErrorText(), "Unable to open file absent.hyp!");
}

TEST(DriverLoader, FollowsTheAddressesOfAWrittenDriver) {
    DriverWriter writer(kKind);
    const auto table = writer.Append(AsBytes("table"));
    writer.BeginInterfaceRecord();
    writer.Image().U32(5);
    writer.WriteAddress(table);

    const auto driver = gkLoadDriver(writer.Finish(), kKind);
    ASSERT_TRUE(driver);
    ByteReader record = driver->InterfaceRecord();
    const uint32_t length = record.U32();
    EXPECT_EQ(driver->At(record.U32()).Text(length), "table");
}

}  // namespace
