/*
 * Checks the script functions that read and change objects, and the table by which the player
 * finds its functions. The object tests build a page, let Said run a script on it and compare what
 * the script noted through Say and SayNumber, then look at pixels to see that the screen followed.
 * Wrong variable kinds are checked through the error messages instead. The last test needs no
 * title: it asks a bare MySystemCONTEXT for each id and name.
 */
#include "core/util/texts.h"
#include "platform/text/gbk.h"
#include "player/rig/play_test.h"

namespace {

using ObjectBuiltins = PlayTest;

// "ok" is added first and so is object 1, the box object 2, and 2.9 counts as 2. The first colour
// change gives 1, setting blue again gives 2, and both a Caption on a box and the name "BOX" in
// the wrong case give 0. The last note is the caption OK with left 100 + right 150 = 250.
TEST_F(ObjectBuiltins, PropertiesAreReadAndChangedByNameOrNumber) {
    auto page = title.Page("A").OnKey('U', Program(R"(SetProp("box", "BrushColor1", COLOR_GREEN, 0)
                                                      SetCenterPos("box", 350, 350, 0)
                                                      UpdateChange())"));
    page.Button("ok", {0, 0, 80, 30}, "OK");
    Box(page, "box", kRed);
    EXPECT_EQ(Said(page, R"(DIM n AS INTEGER, d AS DOUBLE, s AS STRING
                            SayNumber(SetProp("box", "BrushColor1", RGB(0, 0, 255), 1))
                            SayNumber(SetProp(2.9, "BrushColor1", COLOR_BLUE, 1))
                            SayNumber(SetProp("box", "Caption", "x", 1) + SetProp("BOX", "_Left", 1, 1))
                            SetProp(2, "_Right", 150, 1)
                            GetProp("box", "_Left", n)
                            GetProp("box", "_Right", d)
                            GetProp(ObjectNo("ok"), "Caption", s)
                            Say(s + Trim(Str(n + d))))"),
              "1 2 0 OK250");
    // With its right edge at 150 the box still covers x = 120 but no longer x = 180.
    EXPECT_EQ(Pixel({120, 150}), kBlue);
    EXPECT_EQ(Pixel({180, 150}), kWhite);
    // The script on U passes 0 as the last argument and calls UpdateChange once at the end; the
    // calls above pass 1 and do without it.
    Key('U');
    EXPECT_EQ(Pixel({120, 150}), kWhite);
    EXPECT_EQ(Pixel({350, 350}), kGreen);
}

TEST_F(ObjectBuiltins, PolygonNodesAreEdited) {
    auto page = title.Page("A");
    page.Polygon("shape", {{100, 100}, {200, 100}, {-3, 50}, {100, 200}}).NoPen().Brush(kRed);
    // Nodes count from 1, so node 3 is {-3, 50} and gives -150. Reading node 5 of 4 and deleting
    // node 0 both give 0 and change nothing. One deletion and one insertion leave 4 nodes.
    EXPECT_EQ(Said(page, R"(DIM x AS INTEGER, y AS DOUBLE, c AS INTEGER
                            GetPolyNode("shape", 3, x, y, c)
                            SayNumber(x * y)
                            SayNumber(GetPolyNode("shape", 5, x, y, c) + DeletePolyNode("shape", 0, 1))
                            DeletePolyNode("shape", 3, 1)
                            InsertPolyNode("shape", 3, 0, 0, 0, 1)
                            SetPolyNode("shape", 3, 200, 200, 0, 1)
                            SayNumber(PolyNodeCount("shape")))"),
              "-150 0 4");
    // Node 3 at {200, 200} completes the square from 100 to 200. Had it stayed at {0, 0}, where it
    // was inserted, the shape would reach over {90, 90}.
    EXPECT_EQ(Pixel({190, 190}), kRed);
    EXPECT_EQ(Pixel({90, 90}), kWhite);
}

TEST_F(ObjectBuiltins, VariablesOfTheWrongKindAreErrors) {
    auto page = title.Page("A").OnKey('M', Program("DIM n AS INTEGER\nMoveObject(1, 1, 100, 1, 0, n)"));
    Box(page, "box", kRed);
    // The two calls fail differently: strings where numbers are to be stored are a type mismatch,
    // while a plain integer in place of the array of places is a bad argument.
    Said(page, "DIM s AS STRING\nGetCenterPos(1, s, s)");
    EXPECT_THAT(TakeMessages(), HasSubstr(utilLoadString(ScriptMessageId(ScriptStatus::TypeMismatch))));
    Key('M');
    EXPECT_THAT(TakeMessages(), HasSubstr(utilLoadString(ScriptMessageId(ScriptStatus::BadArgument))));
}

// The position in the list is the id less kFirstBuiltinId, so a new function has to be entered at
// its own place. A name too many does not compile, and one too few leaves an empty name at the end
// that fails the comparison.
TEST(PlayerHost, HasEveryBuiltinAtItsId) {
    // clang-format off
    const std::string_view names[kBuiltinCount] = {
        "Abs", "Atn", "Cos", "Exp", "Fix", "Int", "Log", "Sgn", "Sin", "Sqr", "Tan", "Randomize", "Rnd",
        "InStr", "Str", "StrComp", "StrConv", "Chr", "LCase", "UCase", "LTrim", "RTrim", "Trim", "Repeat",
        "Space", "Asc", "Left", "Right", "Mid", "Len", "Val", "LineCount", "GetLine",
        "GetYear", "GetMonth", "GetDay", "GetHour", "GetMinute", "GetSecond", "GetMilliSecond",
        "GetPlaySecond", "WeekDay",
        "GotoNextPage", "GotoPrevPage", "GotoNamedPage", "PopupNamedPage", "EraseNamedPage",
        "ReturnFromPage", "NextSubPage", "PrevSubPage", "SelectSubPage", "ExitPlaying", "PlayOtherTitle",
        "ExecuteProgram", "InternetWWW", "GetCurPageName", "GetLastSubPageName",
        "OffsetObject", "FlashObject", "AppearObject", "EraseObject", "MoveObject", "Delay", "SendCommand",
        "BeginConcurrence", "ConcurrenceStep", "IsConcurrenceEnd",
        "RGB", "ObjectNo", "SetProp", "GetProp", "GetCenterPos", "SetCenterPos", "ChangeText",
        "ChangeTextByFormu", "SearchText", "GetParaText", "UpdateChange", "PolyNodeCount", "GetPolyNode",
        "SetPolyNode", "DeletePolyNode", "InsertPolyNode",
        "FileOpen", "FileClose", "FileInput", "FilePrint", "FileLineInput", "FileGet", "FilePut",
        "FileReset", "FileSeek", "FileLoc", "FileSize", "DirFirst", "DirNext", "GetDir", "ChDir",
        "FileAttr", "GetFileName",
        "ChangeMediaFile", "StartPlayMedia", "EndPlayMedia", "GetMediaLength", "GetMediaPos", "SeekMedia",
        "PauseMedia", "ContinueMedia", "PlaySimpleSound",
        "GetCaption", "SetCaption", "GetWindowPos", "SetWindowPos", "GetCursorPos", "SetCursorPos",
        "GetPlaySize", "GetWindowHandle", "GetLastKey", "IsKeyDown", "GetInputState"};
    // clang-format on
    const MySystemCONTEXT host;
    for (int32_t row = 0; row < kBuiltinCount; ++row) {
        const FuncDECLARE* function = host.GetFuncDeclare(kFirstBuiltinId + row);
        // Has to stop the test, as the next line reads through the pointer.
        ASSERT_NE(function, nullptr) << row;
        EXPECT_EQ(function->name, names[row]);
        // Lookup is given the name in capitals, while the declaration keeps the mixed spelling.
        EXPECT_EQ(host.LookupFunction(platform::ToUpper(names[row])), kFirstBuiltinId + row);
    }
    // The first id past the table must give null, so a function added without a name in the list
    // shows up here.
    EXPECT_EQ(host.GetFuncDeclare(kFirstBuiltinId + kBuiltinCount), nullptr);
}

}  // namespace
