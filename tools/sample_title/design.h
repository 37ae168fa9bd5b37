// The look of the sample title: its palette, grid and type, and the few parts that all pages are made of.
#pragma once

#include "rich_text/rich_text.h"

namespace sample_title {

using namespace rich_text;
using namespace title_builder;
using platform::Color, platform::kWhite;

// ---- Palette

inline constexpr Color kNavy{27, 42, 65};
inline constexpr Color kSlate{52, 72, 102};
inline constexpr Color kMuted{98, 108, 124};
inline constexpr Color kMist{184, 196, 212};
inline constexpr Color kPaper{247, 244, 238};
inline constexpr Color kHairline{221, 215, 203};
inline constexpr Color kCoral{217, 88, 59};
inline constexpr Color kTeal{38, 132, 140};
inline constexpr Color kGold{233, 180, 76};
// Behind the balloon and the ball in their files.
inline constexpr Color kKeyColor{255, 0, 255};

// ---- Grid: six columns and six rows beside the side bar and below the heading.

inline constexpr Size kWindow{800, 600};
inline constexpr int32_t kBarWidth = 176;
inline constexpr Rect kContent{204, 104, 772, 576};
inline constexpr int32_t kControlHeight = 26;

Rect Cell(int column, int row, int columns, int rows);
// One of `count` equal parts of an area, from the left or from the top.
Rect Column(const Rect& area, int index, int count, int32_t gap = 0);
Rect Row(const Rect& area, int index, int count, int32_t gap = 0);
Rect Top(const Rect& area, int32_t height);
Rect Bottom(const Rect& area, int32_t height);
Rect Around(Point center, Size size);

// ---- Type

struct Phrase {
    std::string_view english;
    std::string_view chinese;
};
std::string Joined(const Phrase& phrase);
Text Both(const Phrase& phrase);
Text Strong(const Text& text);

struct Type {
    int32_t size = 13;
    Color ink = kNavy;
    LineAlignment alignment = LineAlignment::Left;
};
inline constexpr Type kNote{.size = 12, .ink = kMuted};
inline constexpr Type kCaption{.size = 12, .ink = kMuted, .alignment = LineAlignment::Centred};

// In the faces of the interface: sans-serif and Song, without hyphens.
ParagraphBuilder Say(Story& story, const Text& text, const Type& type = {});

// ---- Parts

using TextFrame = ObjectBuilder<ShapeTxtFRAME>;

ObjectBuilder<ShapeRECT> Block(Objects page, std::string_view name, const Rect& box, Color color);
// Text without a ground. Only what actions refer to needs a name.
TextFrame TextBlock(Objects page, const Rect& box, const Story& story, std::string_view name = {});
TextFrame Label(Objects page, const Rect& box, const Text& text, const Type& type = {},
                std::string_view name = {});
// One line of text, halfway down a coloured ground.
TextFrame Plate(Objects page, std::string_view name, const Rect& box, const Text& text, const Type& type,
                Color ground);
// It takes on the `hover` colour under the cursor.
void MakeClickable(const TextFrame& plate, Color hover, const Action& action);
TextFrame FlatButton(Objects page, std::string_view name, const Rect& box, const Phrase& caption,
                     const Action& action);
// A white panel with a heading. Gives the room inside.
Rect Card(Objects page, const Rect& box, const Phrase& heading);
ObjectBuilder<ShapeIMAGE> Balloon(Objects page, std::string_view name, const Rect& box);

std::vector<Point> StarPoints(Point center, int32_t radius);
void FadeIn(PageBuilder page, int32_t during);

// The numbers of the player's cursors.
enum Cursor : int32_t { kHandCursor = 1, kMoveCursor = 5 };

// ---- Scripts

// Defines the palette as `navy`, `paper`, `hairline`, `coral`, `teal` and `gold`, and two functions:
// Tint(object$, colour) and Write(frame$, text$).
std::string DesignScript();
// A call of a function whose arguments are all strings.
Action Call(std::string_view function, std::initializer_list<std::string_view> arguments);

}  // namespace sample_title
