/*
 * Checks the script functions that deal with the play window itself: its place, the cursor,
 * printed text and the INPUT dialog. Said runs a script and gives back its notes, while the
 * picture, the print cursor and a dialog handler show what the user would see.
 */
#include "platform/fonts/plain_text.h"
#include "player/rig/play_test.h"

using namespace platform;

namespace {

class WindowBuiltins : public PlayTest {
protected:
    // Looks for one black pixel in the area, whose right and bottom edges do not belong to it.
    bool HasInk(const Rect& area) const {
        const Bitmap picture = Picture();
        for (int32_t y = area.top; y < area.bottom; ++y) {
            for (int32_t x = area.left; x < area.right; ++x) {
                if (picture.Pixel({x, y}) == kBlack) return true;
            }
        }
        return false;
    }
};

TEST_F(WindowBuiltins, WindowAndCursorAreMovedAndMeasured) {
    // The four numbers are edges, not a size: 10 + 20 + 310 + 220 = 560, and the play area is 300
    // by 200.
    EXPECT_EQ(Said(title.Page("A"), R"(DIM a AS INTEGER, b AS INTEGER, c AS DOUBLE, d AS INTEGER
                                       SetWindowPos(10, 20, 310, 220)
                                       GetWindowPos(a, b, c, d)
                                       SayNumber(a + b + c + d)
                                       GetPlaySize(a, b)
                                       SayNumber(a * 1000 + b)
                                       SetCursorPos(5, 6)
                                       GetCursorPos(a, b)
                                       SayNumber(a * 10 + b))"),
              "560 300200 56");
    // Scripts count the cursor from the window's corner: 10 + 5 and 20 + 6 on the screen.
    EXPECT_EQ(CursorPosition(), (Point{15, 26}));
}

TEST_F(WindowBuiltins, PrintGoesOnWhereItStoppedAndWrapsAtTheBottom) {
    title.Window({300, 60});
    Said(title.Page("A").OnKey('P', Program("PRINT\nPRINT\nPRINT \" \";")),
         "PRINT \"MMMM\";\nPRINT \"MMMM\"");
    // Ink beyond the width of seven letters proves that the second four follow the first on the
    // same row.
    EXPECT_TRUE(HasInk({platform::MeasureText("MMMMMMM").width, 0, 300, 16}));
    EXPECT_FALSE(HasInk({0, 20, 300, 60}));
    EXPECT_EQ(Window().printCursor.x, 0);
    // Two empty rows lead past the bottom of the 60 pixels, so printing starts at the top again;
    // the semicolon then keeps the cursor behind the space.
    Key('P');
    EXPECT_EQ(Window().printCursor.y, 0);
    EXPECT_GT(Window().printCursor.x, 0);
}

TEST_F(WindowBuiltins, InputShowsARowForEachItemAndMasksSecrets) {
    std::string rows;
    DialogResult answer = DialogResult::Ok;
    display.onDialog = [&](Dialog& dialog) {
        rows.clear();
        for (DialogControl& control : dialog.controls) {
            if (!control.visible) continue;
            EXPECT_LT(control.rect.bottom, dialog.clientSize.height);
            if (control.kind != DialogControl::Kind::Button)
                rows += std::to_string(control.id) + "=" + control.text + " ";
        }
        EXPECT_LT(dialog.clientSize.height, 150);
        dialog.Control(101)->text = "12";
        dialog.Control(203)->text = "secret";
        return answer;
    };
    // OK stores 12 and gives state 1, so 12 * 10 + 1 = 121 follows the word.
    EXPECT_EQ(Said(title.Page("A"), R"(DIM n AS INTEGER, word AS STRING
                                       n = 7
                                       INPUT n, "Password****", word
                                       Say(word + Trim(Str(n * 10 + GetInputState()))))"),
              "secret121");
    EXPECT_EQ(rows, "101=7 102=Password 203= ");
    // The handler holds answer by reference. F1 runs the script again; it still types the same
    // texts, but Cancel drops them, leaving 7 * 10 + 0.
    answer = DialogResult::Cancel;
    Key(VK_F1);
    EXPECT_EQ(TakeNotes(), "70");
}

}  // namespace
