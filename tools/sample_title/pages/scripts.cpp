// A game whose state outlasts its page, the INPUT dialog, and PRINT.
#include "sample_title/tour.h"

namespace sample_title {
namespace {

// Shows what scripts can do: a game of lamps, a listing of part of its own source, an input
// dialog, and a table printed to the window. The state of the game is in public variables of
// kScript, and the lamps on the page are only a picture of it, redrawn by ShowLamps. The script
// writes the board size out as 5, 21 and 25, so this constant cannot change alone.
constexpr int kBoardSide = 5;

// Lamps count from 1, row by row. Cross leaves out neighbours beyond an edge: Cross(7) flips 7, 2,
// 12, 6 and 8, but Cross(1) only 1, 6 and 2. Shuffle presses one lamp in each row of a dark board,
// since 5 * i - Int(Rnd(1) * 5) gives 6 to 10 for i = 2; the same presses undo it, so the game can
// be solved. The three calls at the end prepare the first board likewise.
constexpr std::string_view kScript = R"(
PUBLIC lit(25) AS INTEGER, moves AS INTEGER
FUNCTION Flip(n%)
  lit(n) = NOT lit(n)
END FUNCTION
FUNCTION Cross(n%)
  Flip(n)
  IF n > 5 THEN Flip(n - 5)
  IF n < 21 THEN Flip(n + 5)
  IF n MOD 5 <> 1 THEN Flip(n - 1)
  IF n MOD 5 <> 0 THEN Flip(n + 1)
END FUNCTION
PUBLIC FUNCTION ShowLamps()
  burning% = 0
  FOR i% = 1 TO 25
    IF lit(i) THEN colour% = gold ELSE colour = navy
    SetProp("lamp" + Str(i), "BrushColor1", colour, FALSE)
    burning = burning + lit(i)
  NEXT
  UpdateChange()
  IF burning THEN state$ = "Moves 步数: " ELSE state = "Solved 完成: "
  Write("score", state + Str(moves))
END FUNCTION
PUBLIC FUNCTION Press(n%)
  Cross(n)
  moves = moves + 1
  ShowLamps()
END FUNCTION
PUBLIC FUNCTION Shuffle()
  FOR i% = 1 TO 25
    lit(i) = FALSE
  NEXT
  FOR i = 1 TO 5
    Cross(5 * i - Int(Rnd(1) * 5))
  NEXT
  moves = 0
  ShowLamps()
END FUNCTION
Cross(7)
Cross(13)
Cross(19)
)";

// A passage of the global script, as the page shows it.
std::string_view Excerpt(std::string_view from, std::string_view upTo) {
    // `from` must occur in the script, because substr throws when find gives npos. A missing
    // `upTo` merely yields the rest. The result points into kScript and copies nothing.
    const std::string_view rest = kScript.substr(kScript.find(from));
    return rest.substr(0, rest.find(upTo));
}

void AddGame(PageBuilder page) {
    constexpr int32_t kBoard = 200, kGap = 5;
    const Rect room = Card(page, Cell(0, 0, 3, 4), {"Lights out", "熄灯游戏"});
    const Rect board = Around(Top(room, kBoard).Center(), {kBoard, kBoard});
    // Names and calls count from 1 as the script does: i = 6 is lamp7, in the second column of the
    // second row.
    for (int i = 0; i < kBoardSide * kBoardSide; ++i) {
        const std::string number = std::to_string(i + 1);
        const Rect lamp =
            Row(Column(board, i % kBoardSide, kBoardSide, kGap), i / kBoardSide, kBoardSide, kGap);
        Block(page, "lamp" + number, lamp, kNavy)
            .OnRelease(Program("Press(" + number + ")"))
            .Cursor(kHandCursor);
    }
    const Rect controls = Bottom(room, kControlHeight);
    Label(page, Top(controls, 18).Moved({0, -22}), "Put every light out. 熄灭所有的灯。", kCaption);
    Plate(page, "score", Column(controls, 0, 2, 6), " ", {.alignment = LineAlignment::Centred}, kPaper);
    FlatButton(page, "shuffle", Column(controls, 1, 2, 6), {"New", "新局"}, Program("Shuffle()"));
    // The lamps are created dark, so they are coloured from the script's state whenever the page
    // opens, also when a game is under way.
    page.OnTime(0, 0, Program("ShowLamps()"));
}

void AddListing(PageBuilder page) {
    const Rect box = Cell(0, 4, 3, 2);
    Story story;
    Say(story, Excerpt("FUNCTION Cross", "\nPUBLIC"), {.size = 12, .ink = kMist})
        .Fonts(kSong, kMonospace)
        .LineSpacing(0.45);
    SetMargins(*TextBlock(page, box, story).Fill(FillKind::Solid, kNavy), 14);
}

void AddInput(PageBuilder page) {
    const Rect room = Card(page, Cell(3, 0, 3, 2), {"INPUT", "输入"});
    Label(page, Top(room, 56), "A script can ask in a dialog.\n脚本可以用对话框提问。", {.size = 14},
          "greeting");
    FlatButton(page, "ask", Column(Bottom(room, kControlHeight), 0, 2, 6), {"Ask me", "问我"},
               Program(R"basic(
DIM name$, age%
INPUT "Your name 你的名字", name, "Your age 你的年龄", age
IF GetInputState() THEN
  hello$ = "Hello 你好, " + name + "!"
  Write("greeting", hello + Chr(13) + "That makes " + Str(age * 365) + " days 天.")
END IF)basic"));
}

// PRINT begins at the window's top left, so line ends and tabs lead it to the card. Tabs up to the right
// edge then send it back to where it began, for the next time.
void AddPrint(PageBuilder page) {
    const Rect room = Card(page, Cell(3, 2, 3, 4), {"PRINT", "输出"});
    Label(page, Top(room, 36), "It writes straight into the window.\n它直接写到窗口上。", kNote);
    // The table is built as one string and printed once. The product carries the factorial from
    // row to row, so n = 3 gives 3, 9, 8 and 6. The final semicolon holds back the line end.
    FlatButton(page, "print", Column(Bottom(room, kControlHeight), 0, 2, 6), {"Print", "输出"},
               Program(R"basic(
t$ = Chr(9)
row$ = Chr(10) + Repeat(8, t)
sheet$ = Repeat(21, Chr(10)) + row + "n" + t + "n^2" + t + "2^n" + t + "n!"
product% = 1
FOR n% = 1 TO 9
  product = product * n
  sheet = sheet + row + Str(n) + t + Str(n ^ 2) + t + Str(2 ^ n) + t + Str(product)
NEXT
PRINT sheet + t + t;)basic"));
}

void FillIn(PageBuilder page) {
    AddGame(page);
    AddListing(page);
    AddInput(page);
    AddPrint(page);
}

}  // namespace

Chapter ScriptsChapter() {
    return {{"Scripts", "脚本"}, {"A game in a small BASIC", "用脚本写成的小游戏"}, FillIn, kScript};
}

}  // namespace sample_title
