/*
 * Tests how a title is saved, opened and searched. Titles come from a builder, from fixtures or
 * from bytes laid out by hand; they are written to a temporary folder, opened, and judged by a
 * text outline of the page tree, by the settings read and by the message boxes shown. Damage is
 * made by overwriting single words, by cutting files short or by building trees that are too deep.
 * The message strings are set to their own ids, so a test sees which message came and for which
 * page. Taking the messages also clears them, so each check covers only what happened since the
 * one before.
 */
#include "model/document/document.h"

#include <gtest/gtest.h>

#include "core/object/archive.h"
#include "model/document/title_header.h"
#include "platform/files/path.h"
#include "platform/resources/resource_library.h"
#include "platform/ui/headless/headless_display.h"
#include "support/files.h"
#include "title_builder/title_builder.h"
#include "typeset/typesetter.h"

namespace {

using namespace title_builder;
using Bytes = std::vector<uint8_t>;
using Texts = std::vector<std::string>;

// Byte offsets from the start of a file. The first is overwritten to make a content or runtime
// file look newer, the second to enter the page list's position once it is known.
constexpr size_t kMinorVersionAt = 132;
constexpr size_t kPageTableAt = 136;

// "page(object group(member))[sub-page]"
std::string Outline(const ObjectLIST& objects) {
    // An empty list gives no text at all, so a group that has lost its members reads "group" and
    // not "group()".
    std::string text;
    for (const ObjectNODE& node : objects)
        text += (text.empty() ? "" : " ") + node.name + Outline(node.Children());
    return text.empty() ? "" : '(' + text + ')';
}
std::string Outline(const PageLIST& pages) {
    std::string text;
    for (const PageNODE& page : pages) {
        // Objects come before sub-pages, each in brackets of their own, so the outline shows in
        // which of the two lists a node was found.
        text += (text.empty() ? "" : " ") + page.name + Outline(page.Children());
        if (!page.SubPages().Empty()) text += '[' + Outline(page.SubPages()) + ']';
    }
    return text;
}

// The writer's Patch goes by the type of the value, so the uint32_t here makes it four bytes.
void Patch(Bytes& bytes, size_t position, uint32_t value) {
    bytes = ByteWriter().Bytes(bytes).Patch(position, value).Take();
}

// Where the positions in the index record of the node of that name lie.
enum class Field { Content, ChildList, SubPageList };
size_t FieldAt(const Bytes& index, const std::string& name, Field field) {
    // A name is stored as its length, its text and a zero byte, and the positions follow directly.
    // For "a" that is 4 + 1 + 1 = 6 bytes, so Content is 6 bytes after the match, ChildList 10 and
    // SubPageList 14. Searching with the length keeps the name from matching the end of a longer
    // one. The name must occur in the index, and the first match counts.
    const ByteWriter stored = ByteWriter().U32(name.size()).Text(name).U8(0);
    return platform::AsText(index).find(platform::AsText(stored.View())) + stored.Size() +
           4 * static_cast<int>(field);
}

// Each test starts with the same small title and with no document. Every opening replaces the
// document, also when it fails, so pointers into the previous one do not survive it.
struct Document : testing::Test {
    Document() {
        platform::ResourceLibrary library;
        for (const int id : {4105, 4108, 4176, 8883, 61697}) library.strings[id] = std::to_string(id);
        // These messages name a page, so they come out as "4110 one"; those of the loop above are
        // the bare number.
        for (const int id : {4106, 4107, 4109, 4110}) library.strings[id] = std::to_string(id) + " %s";
        platform::SetResourceLibrary(std::move(library));

        // Nine nodes in all, with a group and sub-pages two levels deep, so that damage can be
        // placed at different depths. The progress test counts on this number and order.
        auto first = title.Page("one");
        first.Rectangle("a", {0, 0, 10, 10}).OnPress(Program("x = 1") + Offset("a", {1, 2}));
        first.Group("group").Members().Line("member", {0, 0}, {5, 5});
        first.SubPage("sub").SubPage("deep").Ellipse("b", {0, 0, 10, 10});
        title.Page("two").Button("c", {0, 0, 50, 20}, "确定");
    }

    // The document is given paths in the platform's form, while WriteHostFile takes the host's own
    // path. Tests must not mix the two.
    std::string PathOf(std::string_view name) const { return platform::SystemPath((folder / name).string()); }

    // Only the content file's path is handed over. The index is found beside it under the same
    // stem, so both files have to be written first.
    bool Open(const TitleFiles& files) {
        WriteHostFile(folder / "t.kxl", files.content);
        WriteHostFile(folder / "t.idx", files.index);
        return document.emplace().OpenContentFile(PathOf("t.kxl"));
    }
    bool OpenRuntime(ByteSpan file) {
        WriteHostFile(folder / "t.kxr", file);
        return document.emplace().OpenRuntimeFile(PathOf("t.kxr"));
    }

    Texts TakeMessages() {
        Texts texts;
        // The exchange empties the display's list, so a message is reported once. A test that
        // skips this call leaves its messages to the next check.
        for (const auto& box : std::exchange(display.messageBoxes, {})) texts.push_back(box.text);
        return texts;
    }

    platform::HeadlessDisplay display;
    TempFolder folder;
    TitleBuilder title;
    // Declared last and so destroyed first, while the folder and the display still exist.
    std::optional<VelmoraDoc> document;
};

// The outline of the fixture's title when nothing is lost.
constexpr std::string_view kWhole = "one(a group(member))[sub[deep(b)]] two(c)";

enum class TextFrames { Absent, Present };

// What the titles of the other writer hold: the same title, but for its text frame.
void ExpectReferenceTitle(const VelmoraDoc& document, TextFrames textFrames) {
    const WindowSTYLE& window = document.titleScript.windowsStyle;
    EXPECT_EQ((std::array{window.initCX, window.initCY, window.hasCaption, window.posInScreen}),
              (std::array{640, 480, 0, 1}));

    const PageNODE& page = *document.GetCurrentPage();
    // The lookups below use their results without a null check, so the outline has to match first.
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_EQ(page.name + Outline(page.Children()),
              "Shapes(box ball card slice bow arrow wave roof pair(bevel ok) later)");
    // The codes run parallel to the names above: "box" is 302, "ball" 308, the group "pair" 301
    // and "later" 302 again.
    std::vector<int> kinds;
    for (const ObjectNODE& node : page.Children()) kinds.push_back(static_cast<int>(node.Kind()));
    EXPECT_EQ(kinds, (std::vector{302, 308, 305, 306, 309, 303, 304, 307, 301, 302}));

    // Colours are stored with red in the low byte.
    const struct {
        std::string name;
        Rect bounds;
        uint32_t color;
    } boxes[] = {
        {"box", {20, 20, 120, 100}, 0x0000FF},
        {"ball", {140, 20, 220, 100}, 0x00FF00},
        {"card", {280, 20, 380, 100}, 0xFF0000},
    };
    for (const auto& [name, bounds, color] : boxes) {
        const DrawOBJ& shape = *page.FindChild(name)->GetDrawOBJ();
        EXPECT_EQ(shape.GetBoundRect(), bounds) << name;
        EXPECT_EQ(shape.brushColor1, color) << name;
    }
    EXPECT_EQ(page.FindChild("box")->script.lbDown->linkScript->type, LinkType::NextPage);
    const auto* offset =
        page.FindChild("ball")->script.lbDown->effectScript->effects[0].action.As<SimpleOFFSET>();
    EXPECT_EQ(offset->offDx, 30);
    EXPECT_EQ(page.FindChild("card")->GetDrawOBJ()->GetPropInt("_Round"), 40);
    const auto* wave = page.FindChild("wave")->ItemAs<ShapePolyLINE>();
    // A freshly read wave has one curve flag for each point.
    EXPECT_EQ(wave->curveFlag.size(), wave->PointCount());
    const ObjectNODE& ok = *page.FindChild("pair")->FindChild("ok");
    // The loaded caption is in GBK, so the literal is converted before the comparison.
    EXPECT_EQ(ok.ItemAs<ShapeBUTTON>()->caption, Gbk("确定"));
    EXPECT_EQ(ok.GetPathName(), "\\Shapes\\pair\\ok");
    EXPECT_EQ(page.FindChild("pair")->FindChild("bevel")->Kind(), ClassCode::Frame);
    // The group's own hit test must cover its members, here tried at the middle of the button.
    EXPECT_TRUE(
        page.FindChild("pair")->GetDrawOBJ()->ContainsPoint(ok.GetDrawOBJ()->GetBoundRect().Center()));
    EXPECT_EQ(page.FindChild("later")->stateMask, 2u);

    const PageNODE& words = *document.FindPage("Words");
    EXPECT_EQ(Outline(words.Children()), textFrames == TextFrames::Present ? "(back story)" : "(back)");
    EXPECT_EQ((std::array{words.GetItem().enterScript.mode, words.GetItem().enterScript.during}),
              (std::array{2, 5}));
    const KeyboardSCRIPT& escape = words.GetItem().keyActions[0];
    EXPECT_EQ(escape.key, 27u);
    EXPECT_EQ(escape.useKeyDown, 0);  // on the release
    EXPECT_EQ(escape.linkScript->type, LinkType::ExitPlaying);
    EXPECT_EQ(words.FindChild("back")->script.lbUp->programText, "ReturnFromPage()");
    if (textFrames == TextFrames::Present) {
        EXPECT_EQ(words.FindChild("story")->Kind(), ClassCode::TextFrame);
    }

    const ObjectNODE& sheet = *document.FindPageByPath(nullptr, "\\Words\\Note")->FindChild("sheet");
    EXPECT_EQ(sheet.GetDrawOBJ()->GetBoundRect(), (Rect{440, 20, 620, 200}));
    EXPECT_EQ(sheet.GetDrawOBJ()->brushColor1, 0x00FFFFu);
    EXPECT_EQ(sheet.script.lbDown->linkScript->type, LinkType::Return);
}

TEST_F(Document, ReadsAnOldTitleOfAnotherWriter) {
    VelmoraDoc old;
    ASSERT_TRUE(old.OpenContentFile(FixturePath("titles/old.kxl").string()));
    EXPECT_EQ(TakeMessages(), Texts{});
    // Major version 1 in the high half, minor 2 in the low one. That is before minor 12, so there
    // is no global script, and before minor 3, so the nodes are flagged as coming from an old
    // file.
    EXPECT_EQ(old.VersionRead(), 0x10002u);
    EXPECT_EQ(old.globalScript, "");
    ExpectReferenceTitle(old, TextFrames::Absent);
    EXPECT_EQ(old.FindPage("Words")->flags, LayoutFlag::FromOldFile);
}

TEST_F(Document, ReadsACurrentTitleOfAnotherWriterInBothArrangements) {
    // Has to come before the titles are opened, because the classes are needed while the objects
    // load.
    InstallTypesetClasses();
    VelmoraDoc pair;
    VelmoraDoc joined;
    ASSERT_TRUE(pair.OpenContentFile(FixturePath("titles/tour.kxl").string()));
    ASSERT_TRUE(joined.OpenRuntimeFile(FixturePath("titles/tour.kxr").string()));
    EXPECT_EQ(TakeMessages(), Texts{});
    for (const VelmoraDoc* each : {&pair, &joined}) {
        ExpectReferenceTitle(*each, TextFrames::Present);
        EXPECT_NE(each->globalScript.find("visits"), std::string::npos);
    }

    VelmoraDoc old;
    old.OpenContentFile(FixturePath("titles/old.kxl").string());
    // The old file stores whole units and the current one eighths. Equal bounds show that each was
    // read by the rule of its own version.
    for (const ObjectNODE& node : old.GetFirstPage()->Children()) {
        const DrawOBJ& inEighths = *pair.GetFirstPage()->FindChild(node.name)->GetDrawOBJ();
        EXPECT_EQ(node.GetDrawOBJ()->GetBoundRect(), inEighths.GetBoundRect()) << node.name;
    }
}

// A text frame's class is the typesetter's: without it, the text frame is left out.
TEST_F(Document, AnUnknownClassCostsOnlyItsObject) {
    VelmoraDoc tour;
    ASSERT_TRUE(tour.OpenRuntimeFile(FixturePath("titles/tour.kxr").string()));
    EXPECT_EQ(TakeMessages(), Texts{"4110 Words"});
    // Cut to the part from "Words" on, since the other page is not in question here.
    EXPECT_EQ(Outline(tour.pages).substr(Outline(tour.pages).find("Words")), "Words(back)[Note(sheet)]");
}

// The first page's block says that a move path follows, whose name would be 2 GiB long (see the
// fixtures' README). The page keeps its objects, and the page after it is whole.
TEST_F(Document, ADamagedPageCostsOnlyItsOwnSettings) {
    InstallTypesetClasses();
    VelmoraDoc tour;
    // The damaged content is paired with the intact index of the tour. Both are copied under one
    // stem because the index is looked for by the content file's name.
    copy_file(FixturePath("titles/damaged_page.kxl"), folder / "t.kxl");
    copy_file(FixturePath("titles/tour.idx"), folder / "t.idx");
    ASSERT_TRUE(tour.OpenContentFile(PathOf("t.kxl")));
    EXPECT_EQ(TakeMessages(), Texts{"4109 Shapes"});
    EXPECT_EQ(Outline(tour.pages),
              "Shapes(box ball card slice bow arrow wave roof pair(bevel ok) later) Words(back "
              "story)[Note(sheet)]");
    // Settings that could not be read are left at their defaults, so there is no move path at all
    // rather than half of one.
    const PageSCRIPT& blank = tour.GetFirstPage()->GetItem();
    EXPECT_EQ(blank.enterScript.movePath, nullptr);
    EXPECT_EQ(tour.FindPage("Words")->GetItem().enterScript.during, 5);
}

TEST_F(Document, WhatIsSavedLoadsBackEqual) {
    title.GlobalScript("DIM a").MenuItem(0, "文件").MenuItem(1, "Quit", Link(LinkType::ExitPlaying));
    title.Page(std::string(5000, 'n')).OnTime(1, 2, Move("a", {{0, 0}, {9, 9}}, 50)).Video("v", {}, "v.avi");
    // Opening sets mainDir to the folder of the file. The title gets that same value beforehand,
    // or the settings saved again would differ from the first save.
    title.Script().mainDir = PathOf("") + '\\';
    const TitleFiles files = title.Save();
    for (const bool joined : {false, true}) {
        ASSERT_TRUE(joined ? OpenRuntime(files.AsRuntimeFile()) : Open(files));
        EXPECT_EQ(document->pages.Tail()->GetFirstChild()->Kind(), ClassCode::Video);
        // Compared byte by byte, so a lost value, a changed order or a moved block would show,
        // whichever of the two arrangements was opened.
        const TitleFiles again = SaveTitle(*document);
        EXPECT_EQ(again.content, files.content);
        EXPECT_EQ(again.index, files.index);
    }
    EXPECT_EQ(TakeMessages(), Texts{});
}

TEST_F(Document, SavingOntoAnEarlierFileAddsOnlyChangedNodes) {
    const TitleFiles first = title.Save();
    // With nothing changed, saving onto the earlier content adds no bytes.
    EXPECT_EQ(SaveTitle(title.Document(), first.content).content, first.content);

    title.Document().GetFirstPage()->FindChild("group")->GetDrawOBJ()->Offset({7, 0});
    const TitleFiles second = SaveTitle(title.Document(), first.content);
    // Writing every node again behind the earlier content would come to about double the size. A
    // quarter leaves room for the changed group but not for that.
    EXPECT_LT(second.content.size(), first.content.size() * 5 / 4);
    ASSERT_TRUE(Open(second));
    EXPECT_EQ(document->GetFirstPage()->FindChild("group")->GetDrawOBJ()->GetBoundRect().left, 7);
}

TEST_F(Document, ReportsProgressForEveryNode) {
    std::string steps;
    const auto note = [&](const TitleLoadStep& step) {
        using enum TitleLoadStep::Stage;
        // Start adds the number of nodes, each node a space and its name, and the remaining stage
        // the full stop.
        steps += step.stage == Start  ? std::to_string(step.nodeTotal)
                 : step.stage == Node ? ' ' + step.node->name
                                      : ".";
    };
    document.emplace().OpenContentFile(title.WriteContentFile((folder / "t.kxl").string()), note);
    // The nodes of a list are all reported before the loader goes down into them: both pages come
    // first, then the objects of "one", its sub-pages, and last the object of "two".
    EXPECT_EQ(steps, "9 one two a group member sub deep b c.");
}

// One page with one line, in the layout that the files had in that version.
TitleFiles TitleOfVersion(uint32_t minor) {
    // Built from the bottom up, because a record holds the positions of its lists: the empty list
    // comes first, then the object's, then the page's.
    TitleFileHEADER header{.version = MakeFormatVersion(1, minor)};
    ByteWriter content, index;
    // Each archive writes into the same writer as the direct calls below, so the order of the
    // statements is the order of the bytes. The version makes the objects take the layout of that
    // time.
    ScriptARCHIVE blocks(content, header.version), texts(index, header.version);
    header.Write(TitleFileKind::Content, content);
    header.Write(TitleFileKind::Index, index);

    TitleSCRIPT settings;
    settings.videoDir = "films";
    texts.StoreString("");
    texts.TransferObject(settings);
    // The global script, stored like a name with length, text and zero byte. Files before minor 12
    // do not have it.
    if (minor >= 12) index.U32(1).Text("x").U8(0).Zeros(5);

    // A list is its count followed by its records, so a single 0 is an empty one. It serves both
    // as the line's children and as the page's sub-pages.
    const size_t emptyList = index.Size();
    index.U32(0);
    const auto listOfOne = [&](uint16_t kind, size_t childList, size_t lastWord) {
        const size_t position = index.Size();
        // The content position is wherever the content ends at this moment, so this must be called
        // before the node's block is written. The last word is the state mask for an object and
        // the position of the sub-page list for a page.
        index.U32(1).U16(kind).U32(1).Text("n").U8(0).U32(content.Size()).U32(childList).U32(lastWord);
        if (minor >= 3) index.U32(0);
        return position;
    };
    const size_t objects = listOfOne(303, emptyList, 5);
    // The line's drawing data, with end points (0, 0) and (80, 16). The node's script follows
    // directly in the same block.
    content.Zeros(6 * 4).I32(0).I32(0).I32(80).I32(16).Zeros(2 * 4);
    ObjectSCRIPT script;
    blocks.TransferObject(script);
    // The header was written before the page list had a position, so the position is filled in
    // now. The list is appended first, as the argument is evaluated before the call.
    index.Patch<uint32_t>(kPageTableAt, listOfOne(125, objects, emptyList));
    PageSCRIPT page;
    blocks.TransferObject(page);
    return {content.Take(), index.Take()};
}

TEST_F(Document, ReadsEveryVersion) {
    for (uint32_t minor = 0; minor <= 15; ++minor) {
        SCOPED_TRACE(minor);
        ASSERT_TRUE(Open(TitleOfVersion(minor)));
        ASSERT_EQ(Outline(document->pages), "n(n)");
        EXPECT_EQ(document->titleScript.videoDir, "films");
        EXPECT_EQ(document->globalScript, minor >= 12 ? "x" : "");
        const ObjectNODE& line = *document->GetFirstPage()->GetFirstChild();
        EXPECT_EQ(line.stateMask, 5u);
        EXPECT_EQ(line.flags.Has(LayoutFlag::FromOldFile), minor < 3);
        // The stored 80 is taken as it is before minor 4; from then on it means eighths, and 80 /
        // 8 = 10.
        EXPECT_EQ(line.GetDrawOBJ()->GetBoundRect().right, minor < 4 ? 80 : 10);
    }
}

TEST_F(Document, RefusesWhatItCannotRead) {
    const TitleFiles files = title.Save();
    TitleFiles newer = files;
    // One above the highest minor version that the test before this one opens.
    Patch(newer.content, kMinorVersionAt, 16);

    // Each of the six failing calls gives one message, in the order of the list below. With both
    // files missing it is 4105, and once only the index is there it is 61697, so a missing index
    // is reported before missing content.
    EXPECT_FALSE(document.emplace().OpenRuntimeFile(PathOf("t.kxr")));
    EXPECT_FALSE(document.emplace().OpenContentFile(PathOf("t.kxl")));
    WriteHostFile(folder / "t.idx", files.index);
    EXPECT_FALSE(document.emplace().OpenContentFile(PathOf("t.kxl")));
    EXPECT_FALSE(Open({Bytes(300), files.index}));
    EXPECT_FALSE(Open({files.content, Bytes()}));
    EXPECT_FALSE(Open(newer));
    EXPECT_EQ(TakeMessages(), (Texts{"4105", "4105", "61697", "4176", "4176", "8883"}));

    // A newer minor version stops only a content file. The same number in a runtime file lets it
    // open, with its tree complete.
    Bytes newerRuntime = files.AsRuntimeFile();
    Patch(newerRuntime, kMinorVersionAt, 16);
    EXPECT_TRUE(OpenRuntime(newerRuntime));
    EXPECT_EQ(Outline(document->pages), kWhole);
}

// Of this title, and of those of the other writer, which have a text frame too.
TEST_F(Document, ATitleCutAtAnyByteGivesAMessage) {
    InstallTypesetClasses();
    testing::internal::CaptureStderr();  // every message box is echoed there
    const auto writeAfresh = [&](const std::string& stem) {
        if (stem == "t") {
            title.WriteRuntimeFile((folder / "t.kxr").string());
            title.WriteContentFile((folder / "t.kxl").string());
            return;
        }
        for (const char* extension : {".kxr", ".kxl", ".idx"}) {
            const std::filesystem::path fixture = FixturePath("titles/" + stem + extension);
            // A stem may lack one of the files. Overwriting has to be asked for, since the copy
            // from the round before is still there, cut down to nothing.
            if (exists(fixture))
                copy_file(fixture, folder / fixture.filename().string(),
                          std::filesystem::copy_options::overwrite_existing);
        }
    };
    for (const std::string stem : {"t", "tour", "old"}) {
        for (const std::string extension : {".kxr", ".kxl", ".idx"}) {
            // All files of the stem are restored, so that only one of them is cut at a time.
            writeAfresh(stem);
            const std::filesystem::path cut = folder / (stem + extension);
            if (!exists(cut)) continue;
            const bool joined = extension == ".kxr";
            // An index is not opened itself: when it is the one being cut, the content file beside
            // it is opened.
            const std::string opened = PathOf(stem + (joined ? ".kxr" : ".kxl"));
            // The size is lowered before the body runs, so a file of 3 bytes is tried at 2, 1 and
            // 0. Since the sizes only fall, each cut can start from the one before.
            for (auto size = file_size(cut); size-- > 0;) {
                resize_file(cut, size);
                // The result is not looked at, because a damaged title may still open in part.
                // What counts is that a message came.
                joined ? VelmoraDoc().OpenRuntimeFile(opened) : VelmoraDoc().OpenContentFile(opened);
                EXPECT_FALSE(TakeMessages().empty()) << cut << ' ' << size;
            }
        }
    }
    // Ends the capture begun above and drops the text.
    testing::internal::GetCapturedStderr();
}

TEST_F(Document, DamageCostsOnlyThePageThatItIsOn) {
    // A caption other than the default shows whether the settings of page two were read.
    title.Document().FindPage("two")->GetItem().pageCaption = "second";
    const TitleFiles files = title.Save();
    const PageNODE& one = *title.Document().GetFirstPage();
    // The positions are taken after saving, as they have to be those of the files being damaged.
    const uint32_t topLevel = TitleFileHEADER::Read(files.index)->pageTablePosition;
    // A position of 1u << 31 lies far beyond the end of these small files. An object whose block
    // is lost is left out, a page keeps its place and its objects, and a lost list costs what was
    // in it. The last three cases point at real lists: "member" at the list it is in, "deep" at
    // the top level above it, and "two" at the objects of "one", which are already taken.
    const struct {
        std::string node;
        Field field;
        uint32_t value;
        std::string message;
        std::string outline;
    } cases[] = {
        {"member", Field::Content, 1u << 31, "4110 one", "one(a group)[sub[deep(b)]] two(c)"},
        {"a", Field::Content, 1u << 31, "4110 one", "one(group(member))[sub[deep(b)]] two(c)"},
        {"one", Field::Content, 1u << 31, "4109 one", std::string(kWhole)},
        {"two", Field::Content, 1u << 31, "4109 two", std::string(kWhole)},
        {"one", Field::SubPageList, 1u << 31, "4106 one", "one(a group(member)) two(c)"},
        // Two loops, and a list that is used twice.
        {"member", Field::ChildList, one.childListPosition, "4110 one", "one(a group)[sub[deep(b)]] two(c)"},
        {"deep", Field::SubPageList, topLevel, "4106 deep", std::string(kWhole)},
        {"two", Field::ChildList, one.childListPosition, "4107 two",
         "one(a group(member))[sub[deep(b)]] two"},
    };
    for (const auto& each : cases) {
        TitleFiles damaged = files;
        // Each case damages a fresh copy, and the field is looked up in the undamaged index.
        Patch(damaged.index, FieldAt(files.index, each.node, each.field), each.value);
        EXPECT_TRUE(Open(damaged));
        EXPECT_EQ(TakeMessages(), Texts{each.message});
        EXPECT_EQ(Outline(document->pages), each.outline);
        // Page two's settings go with its block alone.
        const bool blockLost = each.message == "4109 two";
        EXPECT_EQ(document->FindPage("two")->GetItem().pageCaption, blockLost ? "" : "second")
            << each.message;
    }

    TitleFiles pageAsObject = files;
    // Eight bytes before the content position of "c" is its kind: 2 bytes for the kind, 4 for the
    // name's length, 1 for the name and 1 for the zero. The low half of the new word makes it a
    // page, 125; the high half repeats the length 1, so the name stays readable.
    Patch(pageAsObject.index, FieldAt(files.index, "c", Field::Content) - 8, 1 << 16 | 125);
    Open(pageAsObject);
    EXPECT_EQ(TakeMessages(), Texts{"4110 two"});

    // A record that cannot be read ends its list, since only its end tells where the next one begins.
    TitleFiles longName = files;
    // With three letters the same distance leads to the length itself: 4 + 3 + 1 = 8.
    Patch(longName.index, FieldAt(files.index, "two", Field::Content) - 8, 1u << 31);
    EXPECT_TRUE(Open(longName));
    EXPECT_EQ(TakeMessages(), Texts{"4108"});
    EXPECT_EQ(Outline(document->pages), "one(a group(member))[sub[deep(b)]]");
}

TEST_F(Document, ShowsAtMostTenMessagesForAList) {
    // The factory has no class 321, so each of the 15 shapes is lost on loading. The title still
    // opens, and the messages end at ten.
    for (int i = 0; i < 15; ++i)
        title.Page("odd").Add<ShapeRECT>("r").Node().SetItem(ClassCode{321}, std::make_unique<ShapeRECT>());
    EXPECT_TRUE(Open(title.Save()));
    EXPECT_EQ(TakeMessages(), Texts(10, "4110 odd"));
}

TEST_F(Document, RefusesATreeWithoutEndAndBlocksThatMultiply) {
    Objects level = title.Page("nested");
    // Each group is put inside the previous one, which makes a chain 200 deep.
    for (int i = 0; i < 200; ++i) level = level.Group("g").Members();
    auto copies = title.Page("copies");
    const ObjectNODE& large =
        copies.Rectangle("large", {}).OnPress(Program(std::string(100'000, ' '))).Node();
    for (int i = 0; i < 50; ++i) copies.Rectangle("copy", {});
    const TitleFiles files = title.Save();

    // All 51 records now point at one block of over 100,000 bytes. A small file would thus unfold
    // to about 5 MB, which the loader stops with a single message for the page.
    for (ObjectNODE& node : copies.Node().Children()) node.contentPosition = large.contentPosition;
    // Saved onto the earlier content, so that unchanged nodes keep their positions, including the
    // ones just redirected.
    EXPECT_TRUE(Open(SaveTitle(title.Document(), files.content)));
    EXPECT_EQ(TakeMessages(), (Texts{"4110 nested", "4110 copies"}));
}

TEST_F(Document, FindsPagesByPath) {
    // The second byte of this character is a backslash.
    const PageNODE& odd = title.Page("昞").SubPage("s").Node();
    const VelmoraDoc& tree = title.Document();
    const PageNODE* one = tree.GetFirstPage();
    const auto find = [&](const PageNODE* start, std::string_view path) {
        const PageNODE* page = tree.FindPageByPath(start, path);
        return page ? page->GetPathName() : "none";
    };
    EXPECT_EQ(find(nullptr, "two"), "\\two");
    EXPECT_EQ(find(one, "\\two"), "\\two");
    EXPECT_EQ(find(nullptr, "\\one\\sub\\deep"), "\\one\\sub\\deep");
    EXPECT_EQ(find(one, "sub\\deep"), "\\one\\sub\\deep");
    // The bytes are a separator, the two bytes of the character, a separator and "s". Splitting at
    // every backslash would cut the character in half.
    EXPECT_EQ(find(nullptr, "\\\x95\\\\s"), odd.GetPathName());
    // From a start page, a path without a leading backslash is sought among that page's sub-pages,
    // so "two" is not found. Case matters, and neither an empty path nor a trailing backslash
    // leads anywhere.
    for (const char* missing : {"two", "SUB", "sub\\", "\\none\\sub", ""})
        EXPECT_EQ(find(one, missing), "none");
    // Without a start page such a path is good for a single top-level name, not for several steps.
    EXPECT_EQ(find(nullptr, "one\\sub"), "none");
}

TEST_F(Document, LooksForMediaInItsOwnFolderThenInTheFallback) {
    title.Script().soundDir = "sound";
    ASSERT_TRUE(Open(title.Save()));
    WriteHostFile(folder / "sound/here.wav", "x");
    const auto resolve = [&](std::string_view name) {
        return document->ResolveMediaPath(MediaFolder::Sound, name);
    };
    // A file that is not found still gets a path in the title's own folder as long as there is no
    // fallback.
    EXPECT_EQ(resolve("away.wav"), PathOf("sound/away.wav"));
    document->fallbackMediaFolder = "D:\\disc";
    // The fallback is used without the file existing there, and the sound folder is kept below it.
    EXPECT_EQ(resolve("away.wav"), "D:\\disc\\sound\\away.wav");
    EXPECT_EQ(resolve("here.wav"), PathOf("sound/here.wav"));
    // A name with a drive letter or a leading backslash is returned unchanged.
    EXPECT_EQ(resolve("E:x.wav"), "E:x.wav");
    EXPECT_EQ(resolve("\\x.wav"), "\\x.wav");
    // No image folder is set, so the name follows the fallback folder directly.
    EXPECT_EQ(document->ResolveMediaPath(MediaFolder::Image, "x.bmp"), "D:\\disc\\x.bmp");
}

TEST_F(Document, LongPathsAndNamesAreKeptWhole) {
    // Each part stays under the 255 characters that common file systems allow for one name, while
    // the whole path is well over 600. A buffer of fixed size anywhere on the way would cut it.
    const std::string deep =
        std::string(200, 'd') + '/' + std::string(200, 'e') + '/' + std::string(200, 'f');
    const std::string soundDir(250, 's');
    const std::string sound = std::string(240, 'w') + ".wav";
    title.Script().soundDir = soundDir;
    WriteHostFile(folder / (deep + '/' + soundDir + '/' + sound), "x");
    const TitleFiles files = title.Save();
    WriteHostFile(folder / (deep + "/t.kxl"), files.content);
    WriteHostFile(folder / (deep + "/t.idx"), files.index);

    VelmoraDoc opened;
    ASSERT_TRUE(opened.OpenContentFile(PathOf(deep + "/t.kxl")));
    // The main folder follows from where the file was opened and ends in a backslash.
    EXPECT_EQ(opened.titleScript.mainDir, PathOf(deep) + '\\');
    EXPECT_EQ(opened.ResolveMediaPath(MediaFolder::Sound, sound),
              PathOf(deep + '/' + soundDir + '/' + sound));
    EXPECT_EQ(opened.FindPage("one")->FindSubPage("sub")->GetPathName(), "\\one\\sub");
}

TEST_F(Document, AClonedPageIsIndependent) {
    PageNODE& source = *title.Document().GetFirstPage();
    source.FindChild("a")->stateMask = 5;
    source.flags = LayoutFlag::Selected;
    PageLIST copies;
    const PageNODE& copy = *copies.AddTail(source.ClonePage());
    // The source is changed after cloning, in a shape and deep inside a script, so anything still
    // shared would show up in the copy.
    source.FindChild("group")->GetDrawOBJ()->Offset({50, 50});
    source.FindChild("a")->script.lbDown->effectScript->effects[0].action.As<SimpleOFFSET>()->offDy = 0;

    EXPECT_EQ(Outline(copies), "one(a group(member))[sub[deep(b)]]");
    // The copy counts as changed and does not take over the selection.
    EXPECT_EQ(copy.flags, LayoutFlag::Changed);
    // The parent link must lead to the copy, or walking up from its sub-page would end in the
    // source's tree.
    EXPECT_EQ(copy.GetFirstSubPage()->ParentPage(), &copy);
    EXPECT_EQ(copy.FindChild("group")->GetDrawOBJ()->GetBoundRect(), (Rect{0, 0, 5, 5}));
    EXPECT_EQ(copy.GetChild(0)->stateMask, 5u);
    EXPECT_EQ(copy.GetChild(0)->script.lbDown->effectScript->effects[0].action.As<SimpleOFFSET>()->offDy, 2);

    // Also a node that has no drawing object yet keeps its kind.
    ObjectNODE bare;
    bare.SetItem(ClassCode::Rectangle, nullptr);
    EXPECT_EQ(bare.CloneObject()->Kind(), ClassCode::Rectangle);
}

}  // namespace
