// The entry points, and the drawing of a formula's marks.

#include "typeset/formula/formula.h"

#include <cmath>

#include "raster/font/font_settings.h"
#include "typeset/formula/layout.h"
#include "typeset/output/output_context.h"

namespace {

// Both entry points lay out through here, so a formula is drawn with the extents it was measured
// with. Only the face key is given; the Western key keeps its default and is chosen per character.
FmlBOX LayOut(const TypesetSTATUS& state, CodeView text) {
    return fmlMeasure(fmlParse(text), {state, state.CharWidth(), state.CharHeight(), {state.Font().faceKey}});
}

// As fontGlyphMargins has it: 128ths of the glyph's natural size.
Point StretchFor(char16_t code, const TextState& font) {
    // A cell of 300 by 200 gives 300 * 128 / 200 - 128 = 64, half the natural size more. `shorter`
    // is a divisor and must not be 0.
    const auto excess = [](int32_t longer, int32_t shorter) {
        return std::max(longer * 128 / shorter - 128, 0);
    };
    switch (fmlStretchOf(code)) {
        case FmlStretch::Horizontal: return {excess(font.charWidth, font.charHeight), 0};
        case FmlStretch::Vertical: return {0, excess(font.charHeight, font.charWidth)};
        // The negative sign is what sets this stretch apart from the plain vertical one.
        case FmlStretch::VerticalAroundMiddle: return {0, -excess(font.charHeight, font.charWidth)};
        default: return {};
    }
}

// The root of the determinant is the mean scale of both axes, so 4 and 9 without rotation give 6.
// The absolute value lets mirrored matrices pass.
double PenScaleOf(const DeviceCONTEXT& device) {
    const DeviceMatrix matrix = device.GetTransform();
    return std::sqrt(std::abs(1.0 * matrix.a * matrix.d - 1.0 * matrix.b * matrix.c));
}

// Lives for one formula and keeps references to the context and the state, which must outlast it.
class Painter {
public:
    Painter(TxtOutputCONTEXT& context, const TypesetSTATUS& state)
        : context_(context), state_(state), ink_{WriteMode::Copy, context.TextColor(state)} {}

    void fmlDraw(const FmlBOX& box) {
        for (const FmlMark& mark : box.marks) {
            if (const auto* glyph = std::get_if<FmlGlyph>(&mark)) fmlDrawChar(*glyph);
            if (const auto* stroke = std::get_if<FmlStroke>(&mark)) DrawStroke(*stroke);
            if (const auto* dot = std::get_if<FmlDot>(&mark)) DrawDot(*dot);
        }
    }

private:
    struct TextSettings {
        TextState font;
        int quarterTurns = 0;

        bool operator==(const TextSettings&) const = default;
    };

    void fmlDrawChar(const FmlGlyph& glyph) {
        if (glyph.cell.Empty()) return;
        // Used as an index into `corners`, so the count of turns must not be negative.
        const int turns = glyph.quarterTurns % 4;
        const Size cell = glyph.cell.Extent();
        // With an odd number of turns the glyph lies on its side, so its width has to come from
        // the height of the cell.
        const TextState font = fmlCharFont(glyph.code, glyph.fonts,
                                           turns % 2 == 0 ? cell : Size{cell.height, cell.width}, state_);
        Apply({font, turns});

        // The glyph turns about its drawing point, which so goes round the corners of the cell.
        const Box box = Box::Covering(context_.plane.ToDevice(glyph.cell));
        const Point corners[] = {box.First(), {box.x2, box.y1}, box.Last(), {box.x1, box.y2}};
        fontGlyphMargins = StretchFor(glyph.code, font);
        context_.Device.DrawChar(corners[turns], glyph.code);
        // The margins are shared with drawing outside this class; left set, they would stretch
        // later text too.
        fontGlyphMargins = {};
    }

    void Apply(const TextSettings& settings) {
        // Stores the new settings and compares the old in one step. `applied_` starts empty, which
        // equals no settings, so the first glyph sets the device up.
        if (std::exchange(applied_, settings) == settings) return;
        txtApplyPlainText(context_, settings.font, ink_.color);
        if (settings.quarterTurns != 0)
            context_.Device.SetTextMatrix(kFullTurn - settings.quarterTurns * kQuarterTurn, 0);
    }

    void DrawStroke(const FmlStroke& stroke) {
        // The pen width is in the formula's units and is brought to the device's scale here, as
        // the points are below.
        const int32_t width = txtClampCharSize(Truncate32(stroke.penWidth * PenScaleOf(context_.Device)));
        const Pen pen{.width = width, .ink = ink_};
        std::vector<Point> points = stroke.points;
        for (Point& point : points) point = context_.plane.ToDevice(point);
        if (points.size() == 2) {
            context_.Device.DrawLine(points[0], points[1], pen);
        } else {
            context_.Device.StrokePath({points}, pen, /*closed=*/false);
        }
    }

    void DrawDot(const FmlDot& dot) {
        if (dot.area.Empty()) return;
        context_.Device.DrawEllipse(Box::Covering(context_.plane.ToDevice(dot.area)), nullptr, {}, {}, ink_);
    }

    TxtOutputCONTEXT& context_;
    const TypesetSTATUS& state_;
    Ink ink_;
    std::optional<TextSettings> applied_;
};

}  // namespace

FormulaExtent fmlMeasureItem(const TypesetSTATUS& state, CodeView text) {
    const FmlBOX box = LayOut(state, text);
    return {box.width, box.ascent, box.depth};
}

void fmlDrawItem(TxtOutputCONTEXT& context, const TypesetSTATUS& state, Point at, CodeView text) {
    FmlBOX box = LayOut(state, text);
    // The layout starts from the origin, so the marks must be moved before the painter turns them
    // onto the device.
    box.Move(at);
    Painter(context, state).fmlDraw(box);
}
