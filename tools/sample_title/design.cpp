/*
 * Supplies the common look of the sample title: a grid of cells, text styles, plates, buttons,
 * cards and the script behind them. Rectangles come from Cell and the functions that divide an
 * area, and go to the builders, which stack up: Say fills a story, Label frames it, Plate adds a
 * ground and FlatButton adds the actions. Hover colours are changed by the script function Tint,
 * which DesignScript defines, so titles with clickable plates need that script.
 */
#include "sample_title/design.h"

#include <cmath>
#include <numbers>

namespace sample_title {
namespace {

constexpr int kGridCells = 6;
constexpr int32_t kGutter = 14;
constexpr int32_t kCardPadding = 14;
constexpr int32_t kCardHeading = 26;

// The name goes between quotes as it is, so it must not contain a quote itself.
Action Tint(std::string_view object, uint32_t color) {
    return Program("Tint(\"" + std::string(object) + "\", " + std::to_string(color) + ")");
}

}  // namespace

Rect Cell(int column, int row, int columns, int rows) {
    const auto single = [](int x, int y) {
        return Row(Column(kContent, x, kGridCells, kGutter), y, kGridCells, kGutter);
    };
    // Joins the first and last cell of the span, which takes in the gutters between them.
    return single(column, row).United(single(column + columns - 1, row + rows - 1));
}

Rect Column(const Rect& area, int index, int count, int32_t gap) {
    // Multiplies before dividing, so rounding does not add up and the last column ends exactly at
    // the right edge. A width of 100 with a gap of 10 in 3 columns gives 0 to 26, 36 to 63 and 73
    // to 100.
    const auto edge = [&](int i) { return area.left + i * (area.Width() + gap) / count; };
    return {edge(index), area.top, edge(index + 1) - gap, area.bottom};
}

Rect Row(const Rect& area, int index, int count, int32_t gap) {
    const auto edge = [&](int i) { return area.top + i * (area.Height() + gap) / count; };
    return {area.left, edge(index), area.right, edge(index + 1) - gap};
}

Rect Top(const Rect& area, int32_t height) {
    return {area.left, area.top, area.right, area.top + height};
}

Rect Bottom(const Rect& area, int32_t height) {
    return {area.left, area.bottom - height, area.right, area.bottom};
}

Rect Around(Point center, Size size) {
    // With an odd size the spare pixel falls to the right and below.
    return Rect::At(center - Point{size.width / 2, size.height / 2}, size);
}

std::string Joined(const Phrase& phrase) {
    return std::string(phrase.english) + " " + std::string(phrase.chinese);
}

Text Both(const Phrase& phrase) {
    return Joined(phrase);
}

Text Strong(const Text& text) {
    // Chinese and Western characters have separate fonts, so both must be set.
    return CjkFont(kHei, WesternFont(kSansBold, text));
}

ParagraphBuilder Say(Story& story, const Text& text, const Type& type) {
    // These are the paragraph's own values, to which attributes inside `text` return. The handle
    // is good only until the story gets another paragraph.
    return story.Paragraph(text)
        .Fonts(kSong, kSans)
        .Size(type.size)
        .Ink(type.ink)
        .Align(type.alignment)
        .Set(SmallField::HyphenLanguage, 0);
}

ObjectBuilder<ShapeRECT> Block(Objects page, std::string_view name, const Rect& box, Color color) {
    return page.Rectangle(name, box).NoPen().Brush(color);
}

TextFrame TextBlock(Objects page, const Rect& box, const Story& story, std::string_view name) {
    return AddTextFrame(page, name, box, story).NoPen().Fill(FillKind::None);
}

TextFrame Label(Objects page, const Rect& box, const Text& text, const Type& type, std::string_view name) {
    Story story;
    Say(story, text, type);
    return TextBlock(page, box, story, name);
}

TextFrame Plate(Objects page, std::string_view name, const Rect& box, const Text& text, const Type& type,
                Color ground) {
    const TextFrame plate = Label(page, box, text, type, name).Fill(FillKind::Solid, ground);
    // Centres a single line: a box 40 high with size 16 gets a margin of 12. Further lines would
    // run on downwards from there.
    plate->frameInfo.marginTop = (box.Height() - type.size) / 2;
    return plate;
}

void MakeClickable(const TextFrame& plate, Color hover, const Action& action) {
    // The colour to restore is read now, so the plate must have its ground already; a later change
    // of fill is not picked up. The script finds the plate by name, so it needs one.
    plate.OnRelease(action)
        .On(&ObjectSCRIPT::cursorEnter, Tint(plate.Node().name, hover.Bgr()))
        .On(&ObjectSCRIPT::cursorOuter, Tint(plate.Node().name, plate->GetBrushColor1()))
        .Cursor(kHandCursor);
}

TextFrame FlatButton(Objects page, std::string_view name, const Rect& box, const Phrase& caption,
                     const Action& action) {
    const TextFrame button =
        Plate(page, name, box, Both(caption), {.ink = kWhite, .alignment = LineAlignment::Centred}, kTeal);
    MakeClickable(button, kNavy, action);
    return button;
}

Rect Card(Objects page, const Rect& box, const Phrase& heading) {
    page.Rectangle({}, box).Pen(kHairline).Brush(kWhite);
    // Gives back the room below the heading. For a card of 200 by 120 at the origin that is 14 to
    // 186 across and 40 to 106 down.
    Rect inside = box.Inflated(-kCardPadding, -kCardPadding);
    Label(page, Top(inside, kCardHeading - 6),
          Strong(heading.english) + "  " + Colored(kMuted, heading.chinese));
    inside.top += kCardHeading;
    return inside;
}

ObjectBuilder<ShapeIMAGE> Balloon(Objects page, std::string_view name, const Rect& box) {
    return page.Image(name, box, "balloon.tga").With([](ShapeIMAGE& image) {
        image.transparent = 1;
        image.transColor = kKeyColor.Bgr();
    });
}

std::vector<Point> StarPoints(Point center, int32_t radius) {
    constexpr int kCorners = 10;
    constexpr double kInnerShare = 0.45;
    std::vector<Point> points;
    for (int corner = 0; corner < kCorners; ++corner) {
        // Corner 0 points straight up, and the corners go round clockwise, points and notches in
        // turn. With radius 100 the first two lie at (0, -100) and (26, -36) from the centre.
        const double angle = 2 * std::numbers::pi * corner / kCorners;
        const double reach = corner % 2 ? radius * kInnerShare : radius;
        points.push_back(center + Point{Truncate32(std::round(reach * std::sin(angle))),
                                        Truncate32(std::round(-reach * std::cos(angle)))});
    }
    return points;
}

void FadeIn(PageBuilder page, int32_t during) {
    constexpr int32_t kWholeArea = 1;
    page.Enter({.mode = kWholeArea, .during = during, .fade = true});
    page.Script().background = 1;  // The page before stays in view meanwhile.
}

std::string DesignScript() {
    constexpr std::pair<std::string_view, Color> kColors[] = {
        {"navy", kNavy},   {"paper", kPaper}, {"hairline", kHairline},
        {"coral", kCoral}, {"teal", kTeal},   {"gold", kGold},
    };
    std::string script;
    // Each colour becomes a public script variable in the same BGR order that Tint is given.
    for (const auto& [name, color] : kColors) {
        script += "PUBLIC " + std::string(name) + " AS INTEGER\n";
        script += std::string(name) + " = " + std::to_string(color.Bgr()) + "\n";
    }
    return script + R"(
PUBLIC FUNCTION Tint(object$, colour%)
  SetProp(object, "BrushColor1", colour, TRUE)
END FUNCTION
PUBLIC FUNCTION Write(frame$, text$)
  ChangeText(frame, 1, 1, 1000, text, TRUE)
END FUNCTION
)";
}

Action Call(std::string_view function, std::initializer_list<std::string_view> arguments) {
    // Every argument is passed as a quoted string, so none may contain a quote: Call("Write",
    // {"note", "Hi"}) runs Write("note", "Hi").
    std::string list;
    for (const std::string_view argument : arguments)
        list += (list.empty() ? "\"" : ", \"") + std::string(argument) + "\"";
    return Program(std::string(function) + "(" + list + ")");
}

}  // namespace sample_title
