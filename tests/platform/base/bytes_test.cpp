/*
 * Checks the layout that the byte writer and reader share, and that steps past the end throw.
 */
#include "platform/base/bytes.h"

#include <gmock/gmock.h>

namespace {

TEST(Bytes, NumbersAreLittleEndianAndFieldsArePadded) {
    ByteWriter out;
    out.U16(0x0102).I32(-2).PaddedText("ab", 3).Patch<uint8_t>(1, 9);
    EXPECT_THAT(out.Take(), testing::ElementsAre(2, 9, 0xFE, 0xFF, 0xFF, 0xFF, 'a', 'b', 0));

    const uint8_t bytes[] = {0x34, 0x12, 'h', 'i', 0, 'x'};
    ByteReader in(bytes);
    EXPECT_EQ(in.U16(), 0x1234);
    EXPECT_EQ(in.PaddedText(4), "hi");
    EXPECT_TRUE(in.AtEnd());
}

TEST(Bytes, NoStepLeavesTheData) {
    const uint8_t bytes[] = {1, 2, 3};
    ByteReader in(bytes);
    EXPECT_THROW(in.U32(), DamagedData);
    EXPECT_THROW(in.Seek(4), DamagedData);
    EXPECT_THROW(in.Skip(SIZE_MAX), DamagedData);
    // The product wraps round to 0, so checking it alone would let this pass.
    EXPECT_THROW(in.Require(SIZE_MAX / 2 + 1, 2), DamagedData);
    // The failed steps have not moved the position from 0.
    EXPECT_EQ(in.U8(), 1);
}

}  // namespace
