/*
 * Checks how objects described by a property table are stored, loaded, copied and reached by name
 * from scripts. Sample has a row of each type, and FullSample and kFullBytes are the same object
 * in memory and as bytes, so tests compare one with the other or damage the bytes at known
 * offsets. Stored and Load send an object through ScriptARCHIVE in either direction. Loading
 * creates list items and switch contents by class code, so the classes must be installed first.
 * The last tests check that such installations end with their scope.
 */
#include "core/object/script_base.h"

#include <gtest/gtest.h>

#include "core/object/archive.h"
#include "platform/resources/resource_library.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The smallest object with a property: it takes eight bytes, the value and an empty count of user
// properties. The default of 7 tells a newly made leaf from one that was loaded.
struct Leaf : ScriptBASE {
    static constexpr ClassCode kClassCode{117};
    const PropertyTable& GetPropTable() const override {
        static const PropertyTable table = {{"Value", &Leaf::value}};
        return table;
    }

    int32_t value = 7;
};

// One row of every type.
struct Sample : ScriptBASE {
    static constexpr ClassCode kClassCode{118};
    const PropertyTable& GetPropTable() const override {
        // The order of the rows is the order of the bytes in a file. Late exists only in files
        // from format 1.13 on, and _Left can also be found by the text of resource string 900.
        static const PropertyTable table = {
            {"_Left", &Sample::left, {.nameId = 900}},
            {"Late", &Sample::late, Since(1, 13)},
            {"Real", &Sample::real},
            {"Text", &Sample::text},
            {"Numbers", &Sample::numbers},
            {"Words", &Sample::words},
            {"Leaves", &Sample::leaves},
            {"Switch", &Sample::held},
            {"Optional", &Sample::optional},
            {"Required", &Sample::required},
        };
        return table;
    }

    int32_t left = 0;
    int32_t late = 5;
    double real = 0;
    std::string text;
    IntList numbers;
    StringList words;
    ScriptArrayOf<Leaf> leaves;
    // Starts with a class code but no object.
    ScriptSWITCH held{Leaf::kClassCode};
    std::unique_ptr<Leaf> optional;
    Leaf required;
};

Sample FullSample() {
    Sample sample;
    sample.left = -2;
    sample.late = 6;
    sample.real = 1.0;
    sample.text = "abc";
    sample.numbers = {3};
    sample.words = {""};
    sample.leaves.Add().value = 8;
    sample.held.Emplace<Leaf>().value = 9;
    sample.optional = std::make_unique<Leaf>();
    sample.required.value = 10;
    return sample;
}

// clang-format off
const Bytes kFullBytes = {
    0xFE, 0xFF, 0xFF, 0xFF,                                // _Left
    6, 0, 0, 0,                                            // Late
    0, 0, 0, 0, 0, 0, 0xF0, 0x3F,                          // Real
    3, 0, 0, 0, 'a', 'b', 'c', 0,                          // Text
    1, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0,                    // Numbers
    1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0,                 // Words
    1, 0, 0, 0, 117, 0, 1, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0,  // Leaves
    117, 0, 9, 0, 0, 0, 0, 0, 0, 0,                        // Switch
    1, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0,                    // Optional
    1, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0,                   // Required
    0, 0, 0, 0,                                            // no user properties
};
// clang-format on
constexpr size_t kTextAt = 16, kNumbersCountAt = 28, kLeavesClassAt = 53, kSwitchAt = 67;

// The object isn't const because TransferObject serves loading as well as storing.
Bytes Stored(ScriptBASE& object) {
    ByteWriter writer;
    ScriptARCHIVE(writer).TransferObject(object);
    return writer.Take();
}

void Load(ScriptBASE& object, ByteSpan bytes, FormatVersion version = kCurrentFormat) {
    ByteReader reader(bytes);
    ScriptARCHIVE(reader, version).TransferObject(object);
    // A load that leaves bytes over has misread some row, even if the values look right.
    EXPECT_TRUE(reader.AtEnd());
}

struct Properties : testing::Test {
    Properties() {
        ScriptBASE::InstallClass<Leaf>();
        ScriptBASE::InstallClass<Sample>();
    }

    Sample sample;
};

TEST_F(Properties, AreStoredLoadedAndCopiedInRowOrder) {
    Sample full = FullSample();
    EXPECT_EQ(Stored(full), kFullBytes);

    Load(sample, kFullBytes);
    const auto copy = CopyOfObject(sample);
    // Changing the source after the copy shows that the copy has leaves of its own; its bytes then
    // prove the load and the copy together.
    sample.leaves[0].value = sample.held.As<Leaf>()->value = sample.optional->value = 0;
    EXPECT_EQ(Stored(*copy), kFullBytes);
}

TEST_F(Properties, AbsentValuesReplaceHeldOnes) {
    // All zeros: every list, object and switch is absent. Only the required object comes back.
    const Bytes absent(4 + 4 + 8 + 5 + 3 * 4 + 2 + 2 * 4 + 4);
    // Starts full, so that whatever is empty afterwards was emptied by the load. The required leaf
    // goes from 10 back to its default of 7.
    Sample loaded = FullSample();
    Load(loaded, absent);
    Sample copied = FullSample();
    copied.Copy(loaded);
    for (const Sample* each : {&loaded, &copied}) {
        EXPECT_FALSE(each->numbers.IsPresent() || each->words.IsPresent() || each->leaves.IsPresent());
        EXPECT_FALSE(each->held.Object() || each->optional);
        EXPECT_EQ(each->required.value, 7);
    }
}

TEST_F(Properties, ASwitchWithOnlyItsDefaultCodeIsStoredAsEmpty) {
    Sample loaded;
    Load(loaded, Stored(*CopyOfObject(sample)));
    // The new object began with Leaf's code, so None can only have come from the stored bytes.
    EXPECT_EQ(loaded.held.Code(), ClassCode::None);
}

TEST_F(Properties, RowsNewerThanTheFileKeepTheirDefaults) {
    Bytes old = kFullBytes;
    // Bytes 4 to 7 are Late, which a file of format 1.12 doesn't have. Real follows directly and
    // would be misread if the row were not skipped.
    old.erase(old.begin() + 4, old.begin() + 8);
    Load(sample, old, MakeFormatVersion(1, 12));
    EXPECT_EQ(sample.late, 5);
    EXPECT_EQ(sample.real, 1.0);
}

TEST_F(Properties, AZeroByteEndsAString) {
    Bytes bytes = kFullBytes;
    // This overwrites the b. The stored length stays 3, so the rows after the text are still read
    // from their right places.
    bytes[kTextAt + 5] = 0;
    Load(sample, bytes);
    EXPECT_EQ(sample.text, "a");
}

TEST_F(Properties, AShortReadIsError8010) {
    // Cuts the data at every length, from nothing to one byte short, so that the end falls inside
    // each kind of row.
    for (size_t size = 0; size < kFullBytes.size(); ++size) {
        try {
            Load(sample, ByteSpan(kFullBytes).first(size));
            ADD_FAILURE() << size;
        } catch (const ShortTransfer& error) {
            EXPECT_EQ(error.Number(), 0x8010);
        }
    }
}

TEST_F(Properties, ImpossibleCountsAndClassesAreDamage) {
    // 0xFF in the highest byte of a count asks for far more items than the data could hold: the 1
    // of Numbers becomes 0xFF000001.
    const std::pair<size_t, uint8_t> patches[] = {
        {kTextAt + 3, 0xFF},        {kNumbersCountAt + 3, 0xFF},
        {kLeavesClassAt + 5, 0xFF}, {kLeavesClassAt, 200},  // unknown
        {kLeavesClassAt, 100},                              // known, but no leaf
        {kSwitchAt, 200},
    };
    for (const auto& [position, value] : patches) {
        Bytes bytes = kFullBytes;
        bytes[position] = value;
        EXPECT_THROW(Load(sample, bytes), DamagedData) << position;
    }
}

TEST_F(Properties, NestingWithoutEndIsDamage) {
    ByteWriter endless;
    // Each round stores a Sample up to its switch and then class 118, so the switch holds another
    // Sample, 100,000 deep. Every byte is valid by itself; loading has to stop at some depth
    // before the recursion uses up the stack.
    for (int i = 0; i < 100'000; ++i) endless.Bytes(ByteSpan(kFullBytes).first(kSwitchAt)).U16(118);
    EXPECT_THROW(Load(sample, endless.View()), DamagedData);
}

TEST_F(Properties, ScriptsSeeGeometryInPixels) {
    sample.left = 80;
    // One pixel is 8 stored units, so 80 already is 10 pixels and nothing changes. Names are found
    // whatever their case.
    EXPECT_EQ(sample.SetPropInt("_Left", 10), SetResult::Unchanged);
    EXPECT_EQ(sample.SetPropInt("_LEFT", 11), SetResult::Changed);
    EXPECT_EQ(sample.left, 88);
    EXPECT_EQ(sample.SetPropDouble("_left", -1.5), SetResult::Changed);
    EXPECT_EQ(sample.left, -12);
    // -12 units are -1.5 pixels, which an integer read cuts towards zero.
    EXPECT_EQ(sample.GetPropInt("_left"), -1);
    EXPECT_EQ(sample.GetPropDouble("_left"), -1.5);
    sample.SetPropDouble("_Left", 1e300);
    // A number too large for the field stops at its limit instead of overflowing.
    EXPECT_EQ(sample.left, INT32_MAX);
}

TEST_F(Properties, IntegersAndRealsConvert) {
    // Late already holds 5 and 5.5 is stored as 5 again, yet the answer is Changed.
    EXPECT_EQ(sample.SetPropDouble("Late", 5.5), SetResult::Changed);
    EXPECT_EQ(sample.late, 5);
    EXPECT_EQ(sample.SetPropInt("Real", 45), SetResult::Changed);
    EXPECT_EQ(sample.SetPropDouble("Real", 45.0), SetResult::Unchanged);
    sample.real = -2.9;
    EXPECT_EQ(sample.GetPropInt("Real"), -2);
}

TEST_F(Properties, AWrongNameOrTypeFindsNothing) {
    EXPECT_EQ(sample.SetPropString("Late", "x"), SetResult::NoSuchProperty);
    EXPECT_EQ(sample.SetPropInt("Text", 1), SetResult::NoSuchProperty);
    // Null would clear a list of integers, but Words holds strings, so the row doesn't match.
    EXPECT_EQ(sample.SetPropIntList("Words", nullptr), SetResult::NoSuchProperty);
    EXPECT_FALSE(sample.GetPropDouble("Missing"));
    EXPECT_FALSE(sample.GetPropString(""));
    // The row exists, but it holds a Leaf and is asked for as a Sample.
    EXPECT_FALSE(sample.GetPropObject("Optional", Sample::kClassCode));
}

TEST_F(Properties, TextsListsAndObjectsAreSetByCopy) {
    EXPECT_EQ(sample.SetPropString("text", "a"), SetResult::Changed);
    EXPECT_EQ(sample.SetPropString("text", "a"), SetResult::Unchanged);
    EXPECT_EQ(sample.GetPropString("text"), "a");

    // A property that is found but absent gives a null pointer, unlike a wrong name, which gives
    // no value at all.
    EXPECT_EQ(sample.GetPropIntList("Numbers").value(), nullptr);
    const std::vector<int32_t> numbers = {1, 2};
    sample.SetPropIntList("Numbers", &numbers);
    // Reading hands out the property's own list, not a copy.
    EXPECT_EQ(sample.GetPropIntList("Numbers").value(), &sample.numbers);
    EXPECT_EQ(sample.numbers.size(), 2u);
    sample.SetPropIntList("Numbers", nullptr);
    EXPECT_FALSE(sample.numbers.IsPresent());

    Leaf leaf;
    leaf.value = 3;
    sample.SetPropObject("Optional", &leaf, Leaf::kClassCode);
    // Here the property is set from its own object, so the value must be copied before the old
    // object is deleted.
    sample.SetPropObject("Optional", sample.GetPropObject("Optional", Leaf::kClassCode).value(),
                         Leaf::kClassCode);
    EXPECT_EQ(sample.optional->value, 3);
    sample.SetPropObject("Optional", nullptr, Leaf::kClassCode);
    EXPECT_FALSE(sample.optional);
}

TEST_F(Properties, ALocalizedNameFindsItsRow) {
    platform::SetResourceLibrary({.strings = {{900, "\xD7\xF3X"}}});
    sample.left = 16;
    EXPECT_EQ(sample.GetPropInt("\xD7\xF3X"), 2);
    // The localized name must match in case, unlike the built-in one.
    EXPECT_FALSE(sample.GetPropInt("\xD7\xF3x"));
}

}  // namespace

namespace {

// Tests run one after another in one program, as they stand here: what the first installs, the second
// must not find, just as when each runs alone.
TEST(Factory, AClassThatATestInstallsIsItsOwn) {
    // Tests before this one installed Leaf too, so null shows that their installations were
    // undone.
    EXPECT_EQ(ScriptBASE::CreateObject(Leaf::kClassCode), nullptr);
    ScriptBASE::InstallClass<Leaf>();
    EXPECT_NE(ScriptBASE::CreateObject(Leaf::kClassCode), nullptr);
}

TEST(Factory, AndIsGoneForTheNext) {
    EXPECT_EQ(ScriptBASE::CreateObject(Leaf::kClassCode), nullptr);
    {
        const ScriptBASE::ClassScope scope;
        ScriptBASE::InstallClass<Sample>();
        EXPECT_NE(ScriptBASE::CreateObject(Sample::kClassCode), nullptr);
    }
    EXPECT_EQ(ScriptBASE::CreateObject(Sample::kClassCode), nullptr);
    // Ending the scope takes away only what was installed within it; the base class stays.
    EXPECT_NE(ScriptBASE::CreateObject(ClassCode::Base), nullptr);
}

}  // namespace
