#include "typeset/text/stored_text.h"

#include <gtest/gtest.h>

#include "typeset/codes/attribute_encoder.h"

namespace {

using Bytes = std::vector<uint8_t>;

StringINFO Loaded(const Bytes& bytes) {
    ByteReader reader(bytes);
    ScriptARCHIVE archive(reader);
    StringINFO text;
    text.Serialize(archive);
    return text;
}

Bytes TwoSections() {
    ByteWriter bytes;
    bytes.U16('T').Zeros(14).U32(2);
    bytes.U32(0x10).U32(3).U32(12).U32(0).U32(1);
    bytes.U32(1).U32(0).U32(0).U32(0);
    bytes.U32(0x01).U32(2).U32(0).U32(0).U32(0x400000).U32(10).U32(1);
    bytes.U32(0).U32(2).U32(1).U32(0).U16(0x0404).U16(0).U16('A');
    return bytes.Take();
}

TEST(StoredText, IsReadAndWrittenBackAsItWas) {
    StringINFO text = Loaded(TwoSections());
    EXPECT_EQ(text.Name(), u"T");
    EXPECT_EQ(text.sections[1].GetBalancing(), Balancing::Centred);
    EXPECT_EQ(text.FindParagraph({2, 0})->Prefix(), (CodeString{0x0404, 0}));
    EXPECT_EQ(text.FindParagraph({2, 0})->Text(), u"A");
    EXPECT_EQ(text.FindParagraph({2, 1}), nullptr);

    ByteWriter writer;
    ScriptARCHIVE archive(writer);
    text.Serialize(archive);
    EXPECT_EQ(writer.Take(), TwoSections());
}

TEST(StoredText, CountsBeyondTheFileAreDamage) {
    for (const size_t count : {16, 36, 44, 48, 60}) {
        EXPECT_THROW(Loaded(ByteWriter().Bytes(TwoSections()).Patch(count, 0xFFFFFFFF).Take()), DamagedData)
            << count;
    }
}

TEST(StoredText, ColumnsShareTheWidth) {
    using Columns = std::vector<LineInterval>;
    const StringINFO text = Loaded(TwoSections());
    EXPECT_EQ(text.sections[0].GetColumnExtent({0, 124}), (Columns{{0, 33}, {45, 78}, {90, 124}}));
    EXPECT_EQ(text.sections[1].GetColumnExtent({10, 120}), (Columns{{10, 35}, {45, 120}}));
    EXPECT_EQ(text.sections[0].GetColumnExtent({0, 24}), (Columns{{0, 24}})) << "the gaps leave no room";
    EXPECT_EQ(ParaSECTION{.columnCount = 0}.GetColumnExtent({0, 24}), (Columns{{0, 24}}));
}

TEST(Paragraph, ObjectsFollowTheirElements) {
    const CodeString element = InlineObjectTag().Encode();
    ParaGRAPH paragraph(1, u"a" + element + u"b" + element);
    for (const size_t at : {1, 12}) paragraph.SetObjectAt(at, std::make_unique<TxtInlineGMF>());
    const TxtInlineOBJ* second = paragraph.ObjectAt(12);
    const ParaGRAPH copy = paragraph;

    paragraph.ReplaceCodes(0, 11, u"xyz");
    EXPECT_EQ(paragraph.Text(), u"xyzb" + element);
    EXPECT_EQ(paragraph.ObjectAt(1), nullptr);
    EXPECT_EQ(paragraph.ObjectAt(4), second);
    EXPECT_NE(copy.ObjectAt(12), nullptr);
    EXPECT_NE(copy.ObjectAt(12), second);
}

TEST(Paragraph, AStoredAddressGivesNoObjectButAStoredDrawingDoes) {
    ParaGRAPH stored(1, CodeString{18, 6, 0, 32, 0, 0, 0x1234, 0x0040, 6, 18});
    auto drawing = std::make_unique<TxtInlineGMF>();
    drawing->size = {30, 20};
    stored.SetObjectAt(0, std::move(drawing));
    ByteWriter writer;
    ScriptARCHIVE storing(writer);
    stored.Serialize(storing);
    txtStoreInlineObjects(storing, stored);
    EXPECT_EQ(writer.Size(), 16u + 20 + 44);

    ByteReader reader(writer.View());
    ScriptARCHIVE loading(reader);
    ParaGRAPH loaded;
    loaded.Serialize(loading);
    EXPECT_EQ(loaded.ObjectAt(0), nullptr);
    txtLoadInlineObjects(loading, loaded);
    EXPECT_EQ(loaded.ObjectAt(0)->GetExtent(true).size, (Size{20, 30}));
}

TEST(Paragraph, ASpotColourIsReplacedInPlace) {
    const auto spot = [](uint16_t key) { return txtEncodeColor({ColorRecordFlag::Spot, {key}}, 1); };
    const ColorRECORD plain = {.rgb = {1, 2, 3}};
    ParaGRAPH paragraph(1, spot(5) + spot(6));
    paragraph.SetPrefix(CodeString{0x0404, 11} + spot(6));
    paragraph.ReplaceSpotColor(6, plain);
    EXPECT_TRUE(paragraph.Text().starts_with(spot(5)));
    EXPECT_EQ(txtDecodeAttr(paragraph.Text().substr(13))->color, plain);
    EXPECT_EQ(txtDecodeAttr(paragraph.Prefix().substr(2))->color, plain);
}

}  // namespace
