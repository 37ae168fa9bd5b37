// A gallery of all transitions. Each has two sub-pages: one that enters by it, and one whose object does.
#include "sample_title/tour.h"

namespace sample_title {
namespace {

// By id.
constexpr Phrase kEffects[] = {
    {"At once", "直接显示"},
    {"Fade", "淡入"},
    {"Wipe right", "左到右拉开"},
    {"Stretch right", "左到右展开"},
    {"Wipe left", "右到左拉开"},
    {"Stretch left", "右到左展开"},
    {"Wipe down", "上到下拉开"},
    {"Stretch down", "上到下展开"},
    {"Wipe up", "下到上拉开"},
    {"Stretch up", "下到上展开"},
    {"Close vertically", "垂直关闭"},
    {"Open vertically", "垂直打开"},
    {"Close horizontally", "水平关闭"},
    {"Open horizontally", "水平打开"},
    {"Shrinking box", "矩形缩小"},
    {"Growing box", "矩形扩大"},
    {"Rounded box", "圆角矩形扩大"},
    {"Cross", "十字渐开"},
    {"Wipe down left", "右上到左下"},
    {"Wipe up right", "左下到右上"},
    {"Wipe down right", "左上到右下"},
    {"Wipe up left", "右下到左上"},
    {"Fan, top left", "左上扇形"},
    {"Centre fan 1", "中心扇形一"},
    {"One-way fan 1", "单向扇形一"},
    {"Crack", "裂痕"},
    {"Clockwise spiral", "顺时针旋转"},
    {"Pinwheel 1", "风车一"},
    {"Blades 1", "多角旋转一"},
    {"Line by line", "逐行显示"},
    {"Column by column", "逐列显示"},
    {"Upright blinds", "纵向百叶窗"},
    {"Level blinds", "横向百叶窗"},
    {"Bricks", "格状显示"},
    {"Dissolve", "随机格状"},
    {"Interleaved rows", "横向交叉"},
    {"Interleaved columns", "纵向交叉"},
    {"Comet right", "彗尾左到右"},
    {"Comet left", "彗尾右到左"},
    {"Comet down", "彗尾上到下"},
    {"Comet up", "彗尾下到上"},
    {"Comet down right", "彗尾左上到右下"},
    {"Comet up left", "彗尾右下到左上"},
    {"Comet up right", "彗尾左下到右上"},
    {"Comet down left", "彗尾右上到左下"},
    {"Star", "五角星"},
    {"Saltire", "叉形"},
    {"Diamond", "菱形一"},
    {"Three diamonds", "菱形二"},
    {"Draped curtain", "开幕一"},
    {"Parting curtain", "开幕二"},
    {"Zoom", "由远及近"},
    {"Sliding corners", "四角拼接一"},
    {"Meeting corners", "四角拼接二"},
    {"Doors", "左右关门"},
    {"Page turn right", "左至右翻页"},
    {"Page turn down", "上至下翻页"},
    {"Corner turn", "斜向翻页"},
    {"Whirling blocks", "多块旋转"},
    {"Fanning blocks", "分块旋转"},
    {"Flying blocks", "分块顺序出现"},
    {"Vibration", "振动"},
    {"Wiping glass 1", "擦玻璃一"},
    {"Wiping glass 2", "擦玻璃二"},
    {"Card flip", "翻牌"},
    {"Push right", "左到右平推"},
    {"Push left", "右到左平推"},
    {"Push down", "上到下平推"},
    {"Push up", "下到上平推"},
    {"Push down right", "左上到右下平推"},
    {"Push up left", "右下到左上平推"},
    {"Push down left", "右上到左下平推"},
    {"Push up right", "左下到右上平推"},
    {"Fan, top right", "右上扇形"},
    {"Fan, bottom left", "左下扇形"},
    {"Fan, bottom right", "右下扇形"},
    {"Centre fan 2", "中心扇形二"},
    {"One-way fan 2", "单向扇形二"},
    {"Anticlockwise spiral", "逆时针旋转"},
    {"Pinwheel 2", "风车二"},
    {"Blades 2", "多角旋转二"},
    {"After a pause", "稍后显示"},
};

// The index of "Fade" in kEffects; it has to follow if the table is reordered.
constexpr int32_t kFadeEffect = 1;
// Used for both the entry and the exit of a trial.
constexpr int32_t kDuration = 10;
constexpr int32_t kStay = 15;  // long enough to look at the object between its entry and its exit

// Becomes part of the title's global script, so wholePage is shared by all the actions of the
// gallery. ShowChoice sets the two radio buttons, named "object" and "page", to opposite states.
// Try puts together the name of a sub-page: with wholePage set, id 7 opens "page 7", otherwise
// "object 7". These names have to match the ones that AddObjectTrial and AddPageTrial give.
constexpr std::string_view kScript = R"(
PUBLIC wholePage AS INTEGER
PUBLIC FUNCTION ShowChoice()
  SetProp("object", "CurState", NOT wholePage, TRUE)
  SetProp("page", "CurState", wholePage, TRUE)
END FUNCTION
PUBLIC FUNCTION Try(id$)
  IF wholePage THEN PopupNamedPage("page " + id, 0) ELSE SelectSubPage("object " + id, 0)
END FUNCTION
)";

// The id is used as the mode itself, so a name's position in kEffects decides which transition it
// stands for. Id 1 gives mode 1 with fade set; id 2 gives mode 2 without it.
Transition TransitionOf(int32_t id) {
    return {.mode = id, .during = kDuration, .fade = id == kFadeEffect};
}

std::string NameOf(int32_t id) {
    return std::to_string(id) + "   " + Joined(kEffects[id]);
}

// Adds the sub-page that Try selects when the object is to be shown. Its balloon appears in the
// middle of the stage, stays for kStay and leaves by the same transition.
void AddObjectTrial(PageBuilder gallery, const Rect& stage, int32_t id) {
    constexpr int32_t kEachObjectByItself = 2;
    const PageBuilder page = gallery.SubPage("object " + std::to_string(id));
    // Leaves the entry to the objects, so that the balloon's own transition is the one to be seen.
    page.Script().enterOption = kEachObjectByItself;
    const auto balloon = Balloon(page, "balloon", Around(stage.Center(), {150, 200}));
    // Enter and Exit return a builder for the same balloon, so the hold script reached at the end
    // of the chain belongs to it too.
    HoldSCRIPT& hold = balloon.Enter(TransitionOf(id)).Exit(TransitionOf(id)).Script().holdScript;
    // Turns the limit on; holdTime then says how long the balloon stays before its exit.
    hold.limitTime = 1;
    hold.holdTime = kStay;
}

// Adds the sub-page that Try pops up when the whole page is to be shown. A picture covers the
// window, so the transition is seen over its full area, and the page returns by itself after
// kStay.
void AddPageTrial(PageBuilder gallery, int32_t id) {
    PageBuilder page =
        gallery.SubPage("page " + std::to_string(id)).Enter(TransitionOf(id)).Exit(TransitionOf(id));
    page.Image({}, Rect::Of(kWindow), "morning.jpg");
    Label(page, {48, 48, kWindow.width, 90}, Strong(NameOf(id)), {.size = 28, .ink = kWhite});

    PageSCRIPT& script = page.Script();
    script.navigation = 0;
    script.afterEnter = 1;  // The automatic link follows.
    script.holdTime = kStay;
    // The link is owned by the script and has to be created before its type can be set.
    script.autoLink = std::make_unique<LinkSCRIPT>();
    script.autoLink->type = LinkType::Return;
}

// The line is split into five columns and only the last two are used, which puts the buttons at
// its right end.
void AddChoice(PageBuilder page, const Rect& line) {
    const auto add = [&](std::string_view name, int column, const Phrase& caption, const char* choice) {
        // Sets the variable first and then calls ShowChoice, which reads it and updates both
        // buttons, including the one that was not clicked.
        const Action choose = Program(std::string(choice) + "\nShowChoice()");
        page.Button(name, Column(line, column, 5), Joined(caption), ButtonType::Radio)
            .Pen(kNavy)
            .Cursor(kHandCursor)
            .On(&ObjectSCRIPT::rbUp, choose)
            .On(&ObjectSCRIPT::rbDbClk, choose);
    };
    add("object", 3, {"Object", "对象"}, "wholePage = FALSE");
    add("page", 4, {"Page", "整页"}, "wholePage = TRUE");
    // Runs as the page starts. wholePage outlives a visit to the page, so the buttons have to be
    // set from it again.
    page.OnTime(0, 0, Program("ShowChoice()"));
}

void FillIn(PageBuilder page) {
    // 14 times 6 gives 84 places for the 82 effects. With more than 84, the row index would go
    // past the last row.
    constexpr int kColumns = 14, kRows = 6;
    constexpr int32_t kGap = 4;
    const Rect stage = Cell(0, 0, 6, 3), card = Cell(0, 3, 6, 3);
    page.Image("stage", stage, "night.png");
    // The object called "name" first holds this hint; pointing at a key replaces the text through
    // the Write call added below.
    Label(page, Top(stage.Inflated(-14, -14), 40), "Point at a number, and click.\n指向一个数字并单击。",
          {.ink = kWhite}, "name");

    const Rect room = Card(page, card, {"Try one", "试一试"});
    // Moved up by 29, out of the room that Card returned, so that the keys can use all of that
    // room.
    AddChoice(page, Top(room, 20).Moved({0, -29}));
    for (int32_t id = 0; id < std::ssize(kEffects); ++id) {
        const std::string number = std::to_string(id), name = "effect " + number;
        // The keys fill the rows from left to right. Id 15, for example, gets column 1 and row 1,
        // the second place of the second row.
        const Rect box = Row(Column(room, id % kColumns, kColumns, kGap), id / kColumns, kRows, kGap);
        const TextFrame key =
            Plate(page, name, box, number, {.size = 12, .alignment = LineAlignment::Centred}, kPaper);
        // Has to come before the next line, which relies on the cursorEnter script being there.
        MakeClickable(key, kGold, Call("Try", {number}));
        // Appended, so that the program already there still runs; the newline keeps the two
        // statements apart. programText holds GBK, hence the conversion. The name stands inside a
        // quoted string of the script, so no entry of kEffects may contain a double quote.
        key.Script().cursorEnter->programText += Gbk("\nWrite(\"name\", \"" + NameOf(id) + "\")");
        AddObjectTrial(page, stage, id);
        AddPageTrial(page, id);
    }
}

}  // namespace

Chapter TransitionsChapter() {
    // The 82 is written out in both languages and has to be changed along with kEffects.
    return {{"Transitions", "过渡"}, {"82 ways to come and go", "八十二种出入方式"}, FillIn, kScript};
}

}  // namespace sample_title
