/*
 * Checks the classes of the file format by printing a fresh object of each class as text and
 * comparing it with a table of expected rows. The same table drives a round trip, in which rows
 * get distinct values, the object is written and read back, and the values are looked up by name.
 * Smaller tests cover the points of a move path and the localized names of classes and rows. Tests
 * that create objects by class code install the model's classes first.
 */
#include "model/classes.h"

#include <gtest/gtest.h>

#include <map>

#include "core/object/archive.h"
#include "model/title/title_script.h"
#include "platform/resources/resource_library.h"

namespace {

// A default object as text: "Name=value" for each row, with the format's minor version after a late
// one. Objects show their class code, and whatever is absent a dash.
std::string Describe(const ScriptBASE& object) {
    std::string text;
    object.ForEachProp([&](const PropertyROW& row) {
        // The row hands over one of several slot types. The form is chosen at compile time,
        // because the members used in one branch do not exist on the other types.
        const auto show = [&]<class Slot>(const Slot& slot) -> std::string {
            if constexpr (std::is_same_v<Slot, IntegerSlot>) {
                return std::to_string(slot.Get());
            } else if constexpr (std::is_same_v<Slot, double*>) {
                return std::to_string(*slot);
            } else if constexpr (std::is_same_v<Slot, std::string*>) {
                return '\'' + *slot + '\'';
            } else if constexpr (std::is_same_v<Slot, ObjectSlot>) {
                // The code comes from the row, so it is known even when no object is there: "#129"
                // is a fill that is present, "-#105" a sound that is absent.
                return (slot.held ? "#" : "-#") + std::to_string(static_cast<int>(row.Type()));
            } else if constexpr (std::is_same_v<Slot, ScriptSWITCH*>) {
                // Here the code comes from the switch itself, not from the row, and the question
                // mark keeps the two apart.
                return "?" + std::to_string(static_cast<int>(slot->Code()));
            } else {
                // Only the length of a list is shown. "[0]" is a list that is present but empty,
                // "-[]" one that is absent, and the format tells these two apart.
                return slot->IsPresent() ? '[' + std::to_string(slot->size()) + ']' : "-[]";
            }
        };
        text += std::string(row.Name()) + '=' + std::visit(show, row.In(object));
        // The minor version is the low 16 bits, so 0x10002 prints as "@2". A row whose version is
        // 0 gets no mark.
        if (row.Since() != 0) text += '@' + std::to_string(row.Since() & 0xFFFF);
        text += ' ';
    });
    return text;
}

// The recursion ends only at 0, so times must not be negative.
std::string Repeated(int times, const std::string& text) {
    return times == 0 ? "" : text + Repeated(times - 1, text);
}

// These strings are runs of rows that several classes share. Each ends in a space, as Describe
// writes one after every row, so they can be joined in any order.
const std::string kMotion = "PathMode=0 MovePath=-#114 Fade=0 Mode=0 BlockRate=2 NeedSound=0 Sound=-#105 ";
const std::string kFeedback = "Order=0 ProgramText='' EffectScript=-#116 LinkScript=-#117 ";
const std::string kSoundStart =
    "ControlType=0 Times=1 SoundType=0 SoundFile='' StartTime=0 EndTime=0 StartTrack=1 EndTrack=1 ";
const std::string kSoundEnd = "HasCondition=0 ExpCondition='' Iconic=0 ";
const std::string kStyle = "PenColor=0 PenLineType=1 BrushColor1=16776960 BrushColor2=0 BrushPattern=0 ";
// The fill is present by default here. Classes 301, 303 and 304 start without one and therefore
// spell out "Fill=-#129" themselves.
const std::string kBounds = "Fill=#129 _Left=0 _Top=0 _Right=0 _Bottom=0 ";
const std::string kBox = kStyle + kBounds;
// The angles are a quarter and three quarters of pi as std::to_string prints them, with six
// decimals. A smaller difference would not show.
const std::string kPie = kBox + "StartAng=0.785398 EndAng=2.356194 ";
const std::string kPath = "Path=[0] End=0 CurveFlag=[0]@5 ";
const std::string kAnimation =
    kBox +
    "FileName='' StartFrame=0 EndFrame=0 FrameRate=100 Transparent=0 HoldEndFrame=0 HoldFrame=0 Times=0 "
    "State=0 NeedSound=0 Sound=-#105 TransColor=0@2 HideImage=0@9 CanOverlay=0@9 UseOldSize=0@14 ";

// Expected text by class code. A code without an entry, such as 124 or 130, is one for which the
// factory must return null, so a new class needs its entry here.
const std::map<int, std::string> kClasses = {
    {100, ""},
    {101, "Level=0 ID=0 String='' HotKey=0 Feedback=#118 "},
    {102, "MenuItems=-[] "},
    {103, "Feedback=-#118 "},
    {104,
     "BorderStyle=0 HasCaption=1 CaptionStr='' HasMinBox=0 HasMaxBox=0 HasVScrollBar=0 HasHScrollBar=0 "
     "PosInScreen=0 SizeOption=2 InitCX=1020 InitCY=745 DefBackColor=16777215@7 "},
    {105, kSoundStart + "NoBreak=0 " + kSoundEnd + "IconFile='' "},
    {106, kMotion},
    {107, kMotion + "StartTime=0 During=0 "},
    {108, kMotion + "FlashMode=0 FlashColor=42008575 LimitTime=0 HoldTime=30 "},
    {109, kMotion + "StartTime=0 During=0 "},
    {110, "ObjectName='' OffDx=0 OffDy=0 "},
    {111, "ObjectName='' BringToTop=0@3 "},
    {112, "ObjectName='' "},
    {113, "ObjectName='' Mode=0 During=20 Times=4 FlashColor=42008575 "},
    {114, "ObjectName='' Mode=3 Times=1 Foreground=0 Speed=200 Path=-[] CurveFlag=-[] "},
    {115, "Switch=?110 "},
    {116, "Effects=-[] NeedSound=0 Concurrent=0 Sound=-#105 "},
    {117,
     "Type=0 PageName='' GotoState=0 TitleName=''@1 NewWindow=0@1 ProgramName=''@6 bWaitForEnd=0@13 "
     "WWWAddress='http://'@10 "},
    {118, kFeedback},
    {119, kFeedback + "Key=0 OnlyOnce=0@11 Remember=''@11 UseKeyDown=0@15 "},
    {120, "RangeMode=0 MoveRange=-#114 DragFeedback=-#118 DropFeedback=-#118 "},
    {121, kFeedback + "StartTime=0 Period=0 "},
    {122, "UseSystem=1 Protect=1 Colors=[256] "},
    {123, "History=0 Note=0 BookMark=0 NextPrev=0 AddInMenu=0 AddInToolbar=0 "},
    {125,
     "Background=0 BackColor=0 EnterOption=0 EnterScript=#107 ExitOption=0 ExitScript=#107 AfterEnter=0 "
     "HoldTime=0 AutoLink=-#117 BackSound=-#105 PageCaption='' Navigation=1 CursorNo=0 LBUp=-#118 "
     "LBDbClk=-#118 " +
         Repeated(4, "_________=-#118 ") + "KeyActions=-[] TimeActions=-[] CommandActions=-[] " +
         Repeated(9, "_________=-#118 ")},
    {126,
     "EnterScript=#107 HoldScript=#108 ExitScript=#109 InterActCondition='' CursorIndex=0 LBDown=-#118 "
     "LBUp=-#118 LBDbClk=-#118 RBDown=-#118 RBUp=-#118 RBDbClk=-#118 CursorEnter=-#118 CursorOuter=-#118 "
     "DragDrop=-#120 BeforeEnter=-#118 AfterExit=-#118 Reserved1=-#118 Reserved2=-#118 Reserved3=-#118 "
     "Reserved4=-#118 Reserved5=-#118 Reserved6=-#118 Reserved7=-#118 Reserved8=-#118 "},
    {127, "Flag=0 RowOffset=0 ColOffset=0 OX=0 OY=0 W=0 H=0 "},
    {128, "Pos=0 Color=0 "},
    {129, "Type=1 WriteMode=3 PatternNo=0 Cell=#127 ImageType=0 Name='' CustomColor=-[] Angle=0 OX=0 OY=0 "},
    {131, kFeedback + "Command='' "},
    {132, "DelayTime=10 "},
    {133, "PageName='' Command='' bToOtherTitle=0 TitleName='' "},
    {301, kStyle + "Fill=-#129 "},
    {302, kBox},
    {303, kStyle + "Fill=-#129 _X1=0 _Y1=0 _X2=0 _Y2=0 End=0 "},
    {304, kStyle + "Fill=-#129 " + kPath},
    {305, kBox + "_Round=0 "},
    {306, kPie},
    {307, kStyle + "Fill=#129 " + kPath},
    {308, kBox},
    {309, kPie},
    {322, kBox + "FileName='' DispAttr=1 Transparent=0 TransColor=16777215 "},
    {323, kBox + kSoundStart + "BreakOnAct=0 " + kSoundEnd + "SoundStates=0 OnIconFile='' OffIconFile='' "},
    {324, kAnimation},
    {325, kAnimation},
    {326, "PenColor=0 PenLineType=1 BrushColor1=12632256 BrushColor2=0 BrushPattern=0 " + kBounds +
              "ButtonType=0 CurState=0 Caption='Button' UseImage=0 UpImageFile='' DownImageFile='' "},
    {327, "PenColor=0 PenLineType=1 BrushColor1=12632256 BrushColor2=12632256 BrushPattern=0 " + kBounds +
              "OuterWidth=8 MidWidth=24 InnerWidth=8 HasBorder=1 Style=0 FrameColor1=12632256 "
              "FrameColor2=12632256 "
              "OuterFill=#129 "},
};

// The rows, their order, defaults and versions are the file format.
TEST(Classes, TheFactoryMakesExactlyTheClassesOfTheFormat) {
    InstallModelClasses();
    for (uint16_t code = 0; code < 400; ++code) {
        const auto object = ScriptBASE::CreateObject(ClassCode{code});
        // Asserted before the table is read, since at() would throw for a code that has no entry.
        // Codes that are rightly null are skipped after it.
        ASSERT_EQ(object != nullptr, kClasses.contains(code)) << code;
        if (!object) continue;
        EXPECT_EQ(Describe(*object), kClasses.at(code)) << code;
    }
    // The title's settings have no code in the table, so they are made directly and compared here.
    EXPECT_EQ(
        Describe(TitleSCRIPT()),
        "TitleCaption='Untitle' Author='noname' PaletteUse=#122 ReadUse=#123 WindowsStyle=#104 Menus=-[] "
        "SpeedBar=-[] MainDir='' ImageDir='' SoundDir='' AnimDir='' VideoDir='' " +
            Repeated(6, "________=-#100 "));
}

// Two rows on one member would lose a value.
TEST(Classes, EveryValueHasAMemberOfItsOwnAndSurvivesTheFile) {
    InstallModelClasses();
    for (const auto& [number, rows] : kClasses) {
        const ClassCode code{static_cast<uint16_t>(number)};
        const auto object = ScriptBASE::CreateObject(code);
        // The keys are views of the rows' names, so the rows have to outlive this map.
        std::map<std::string_view, int> given;
        object->ForEachProp([&](const PropertyROW& row) {
            // The number grows with each row that took a value: 1000, 1001 and so on. If two rows
            // shared a member, the second would overwrite the first, and the first name would read
            // back 1001 instead of 1000.
            const int value = 1000 + static_cast<int>(given.size());
            // The text is tried only when the row does not take the number. Rows that take neither
            // stay out of the map and are not checked after loading.
            if (object->SetPropInt(row.Name(), value) == SetResult::Changed ||
                object->SetPropString(row.Name(), std::to_string(value)) == SetResult::Changed) {
                given[row.Name()] = value;
            }
        });

        ByteWriter writer;
        ScriptARCHIVE(writer).TransferObject(*object);
        ByteReader reader(writer.View());
        ScriptARCHIVE archive(reader);
        const auto loaded = ScriptBASE::LoadUpgradedObject(archive, code);
        for (const auto& [name, value] : given) {
            // The map does not record which setter worked, so a match through either getter will
            // do.
            EXPECT_TRUE(loaded->GetPropInt(name) == value ||
                        loaded->GetPropString(name) == std::to_string(value))
                << number << ' ' << name;
        }
    }
}

TEST(Classes, AMoveHasAsManyPointsAsCurveFlags) {
    SimpleMOVE move;
    // Six numbers are three points. Without flags all three count; otherwise the smaller number
    // wins, so 2 flags give 2 points and 9 flags still give 3.
    move.path = {1, 2, 3, 4, 5, 6};
    for (const auto& [flags, points] : {std::pair{0, 3u}, {2, 2u}, {3, 3u}, {9, 3u}}) {
        move.curveFlag = std::vector<int32_t>(flags);
        EXPECT_EQ(move.Vertices().size(), points) << flags;
    }
}

TEST(Classes, LocalizedNamesLeadToTheirOwnRowsInBothLibraries) {
    InstallModelClasses();
    for (const char* library : {"run_eng.dll", "run_chn.dll"}) {
        ASSERT_TRUE(platform::UseResourceLibrary(library));
        for (uint16_t code = 301; code <= 327; ++code) {
            const auto object = ScriptBASE::CreateObject(ClassCode{code});
            if (!object) continue;
            EXPECT_NE(classInfoLoadName(ClassCode{code}).value(), "") << code;
            object->ForEachProp([&](const PropertyROW& row) {
                // A row whose name id is 0 has no localized name to look up.
                if (row.NameId() == 0) return;
                // Addresses are compared, not names. If two rows of a class had the same localized
                // name, the search would return one row for both and the other would fail here.
                EXPECT_EQ(object->FindProp(platform::LoadString(row.NameId())), &row) << row.Name();
            });
        }
    }
    // The loop has left the second library in use, and this name is still the plain one. An
    // unknown code gives no name, yet it does give an image id.
    EXPECT_EQ(classInfoName(ClassCode::Video), "DrawVIDEO");
    EXPECT_FALSE(classInfoName(ClassCode{999}));
    EXPECT_EQ(classInfoImageId(ClassCode{999}), 160);
}

}  // namespace
