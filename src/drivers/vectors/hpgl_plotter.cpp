#include "drivers/vectors/hpgl_plotter.h"

#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

#include "drivers/vectors/hpgl_line_types.h"
#include "drivers/vectors/hpgl_polyline.h"
#include "drivers/vectors/hpgl_scanner.h"
#include "platform/base/bytes.h"

namespace {

// In the file's current units. Turning about a centre is then a multiplication.
using Position = std::complex<double>;

constexpr size_t kMaxPoints = 1 << 20;
constexpr double kFarthest = 1 << 22;  // Plotter units: a hundred metres.

constexpr DeviceColor kPenColors[] = {0xFFFFFF, 0x000000, 0xFF0000, 0x00FF00,
                                      0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF};
constexpr size_t kPens = std::size(kPenColors);

// Degrees.
constexpr double kFullTurn = 360;
constexpr double kDefaultChord = 5, kFinestChord = 0.5, kCoarsestChord = 180;

constexpr double kPercent = 100;
constexpr double kPlotterUnitsPerCentimetre = 10 * kPlotterUnitsPerMillimetre;

// Pen widths are in millimetres, or in percent of the diagonal from P1 to P2.
enum class WidthUnit { Millimetres = 0, Percent = 1 };
constexpr double kDefaultPenWidths[] = {0.35, 0.1};

// SI gives the width of a character's body and the height of its capitals in centimetres; SR in percent
// of the distance from P1 to P2 across and up.
constexpr Position kDefaultCharacterSize{0.187, 0.269};
constexpr Position kDefaultRelativeSize{0.75, 1.5};

constexpr int kPreviousLineType = 99;
constexpr double kLargestPattern = 1000;  // Beyond any that is given a meaning.
constexpr double kShortestPattern = 1;    // Plotter units.

constexpr char kDefaultLabelEnd = '\x03';

Position PairAt(const HpglInstruction& instruction, size_t index) {
    return {instruction.NumberOr(index, 0), instruction.NumberOr(index + 1, 0)};
}

double Radians(double degrees) {
    return 2 * std::numbers::pi * degrees / kFullTurn;
}

// Higher numbers go round the pens other than white, however large they are.
size_t PenNumbered(double number) {
    const double pen = std::trunc(std::abs(number));
    return pen == 0 ? 0 : static_cast<size_t>(std::fmod(pen - 1, kPens - 1)) + 1;
}

// The user's units: `min` lies on the scaling point `p1`, and `max` on `p2`.
struct Scaling {
    Position p1{0, 0}, p2{11880, 8400};  // An A4 sheet.
    std::optional<std::pair<Position, Position>> minAndMax;

    Point ToPlotter(Position at) const {
        if (minAndMax) {
            const auto [min, max] = *minAndMax;
            at = p1 + Position((at - min).real() * (p2 - p1).real() / (max - min).real(),
                               (at - min).imag() * (p2 - p1).imag() / (max - min).imag());
        }
        const auto unit = [](double value) {
            return Truncate32(std::round(std::clamp(value, -kFarthest, kFarthest)));
        };
        return {unit(at.real()), unit(at.imag())};
    }

    Position FromPlotter(Point point) const {
        const Position at{static_cast<double>(point.x), static_cast<double>(point.y)};
        if (!minAndMax || p2.real() == p1.real() || p2.imag() == p1.imag()) return at;
        const auto [min, max] = *minAndMax;
        return min + Position((at - p1).real() * (max - min).real() / (p2 - p1).real(),
                              (at - p1).imag() * (max - min).imag() / (p2 - p1).imag());
    }

    double Diagonal() const { return std::abs(p2 - p1); }
};

// What the pen draws in one go, with the points at which the pieces that the file asked for end.
struct Outline {
    PointPath path;  // In plotter units.
    std::vector<size_t> pieceEnds;

    void EndPiece() {
        if (path.Size() > 0 && (pieceEnds.empty() || pieceEnds.back() + 1 < path.Size()))
            pieceEnds.push_back(path.Size() - 1);
    }
};

class Plotter {
public:
    void Run(const HpglInstruction& instruction);
    std::vector<PlottedItem> Finish();

private:
    using Args = const HpglInstruction&;
    enum class From { Origin, Pen };
    enum class Paint { Edge, Fill };

    // IN, DF, IP, SC, SP
    void Initialize(Args);
    void SetDefaults(Args);
    void SetScalingPoints(Args args);
    void SetScale(Args args);
    void SelectPen(Args args);
    void UsePen(double number);
    // PW: [width [, pen]]; WU: [unit]
    void SetPenWidth(Args args);
    void SetWidthUnit(Args args);
    // LT: [pattern [, length [, mode]]]
    void SetLineType(Args args);
    // UL: [type [, lengths]]
    void DefineLineType(Args args);

    // PU, PD, PA, PR: x, y, ...
    template <bool down>
    void SetPen(Args args);
    template <From from>
    void Plot(Args args);
    // PE: flags and encoded numbers
    void PlotEncoded(Args args);
    // AA, AR: x, y, sweep [, chord]
    template <From from>
    void Arc(Args args);
    // CI: radius [, chord]
    void Circle(Args args);
    // BZ, BR: x1, y1, x2, y2, x3, y3, ...
    template <From from>
    void Bezier(Args args);
    // EA, ER, RA, RR: x, y
    template <From from, Paint paint>
    void Rectangle(Args args);
    // EW, WG: radius, start, sweep [, chord]
    template <Paint paint>
    void Wedge(Args args);
    // PM: 0 begins a polygon, 1 closes an outline of it, 2 ends it.
    void PolygonMode(Args args);
    // EP; FP: [rule]
    void EdgePolygon(Args) { AddFigure(polygon_, std::nullopt, true); }
    void FillPolygon(Args args) { AddFigure(polygon_, FillRuleFrom(args.NumberOr(0, 0) != 0), false); }

    // LB: text; DT: terminator [, mode]; SI, SR: [width, height]; DI: [run, rise]
    void Label(Args args);
    void SetLabelTerminator(Args args);
    template <bool relative>
    void SetCharacterSize(Args args);
    void SetDirection(Args args);
    // LO: [origin]
    void SetLabelOrigin(Args args);

    Position Resolve(Position pair, From from) const {
        return (from == From::Pen ? pen_.at : Position{}) + pair;
    }
    Point ToPlotter(Position at) const { return scaling_.ToPlotter(at); }
    Outline& Drawing() { return inPolygon_ ? polygon_ : stroke_; }
    void MoveThrough(Args args);
    void MoveTo(Position to, bool down, bool endsPiece = true);
    void CurveTo(Position control1, Position control2, Position end);
    void StartOutline();
    std::vector<Position> ArcPoints(Position center, Position from, double degrees, double chord);
    void Sweep(Position center, double degrees, double chord, bool down);
    void CloseOutline();
    void FinishStroke();
    void AddFigure(const Outline& outline, std::optional<FillRule> fill, bool closed);
    void AddLines(const Outline& outline, bool closed);
    void CountPoints(size_t count);

    DeviceColor PenColor() const { return kPenColors[pen_.pen]; }
    double PenWidth() const;
    Position CharacterSize() const;

    struct PenState {
        Position at;
        bool down = false;
        From moves = From::Origin;
        size_t pen = 1;
    } pen_;
    Scaling scaling_;
    struct PenWidths {
        WidthUnit unit = WidthUnit::Millimetres;
        std::array<double, kPens> widths;

        explicit PenWidths(WidthUnit in = WidthUnit::Millimetres) : unit(in) {
            widths.fill(kDefaultPenWidths[static_cast<size_t>(in)]);
        }
    } penWidths_;
    LineType lineType_, previousLineType_;
    LinePatterns linePatterns_;
    struct LabelState {
        Position size = kDefaultCharacterSize;
        bool relativeSize = false;
        Position direction{1, 0};
        char terminator = kDefaultLabelEnd;
        bool printsTerminator = false;
        int origin = kLabelOriginAtStart;
    } label_;

    Outline stroke_;
    Outline polygon_;
    bool inPolygon_ = false;
    std::optional<Point> outlineStart_;  // Of the run of lines that the pen is drawing.

    std::vector<PlottedItem> items_;
    size_t points_ = 0;
};

void Plotter::Run(const HpglInstruction& instruction) {
    static constexpr std::pair<std::string_view, void (Plotter::*)(Args)> kInstructions[] = {
        {"IN", &Plotter::Initialize},
        {"DF", &Plotter::SetDefaults},
        {"IP", &Plotter::SetScalingPoints},
        {"SC", &Plotter::SetScale},
        {"SP", &Plotter::SelectPen},
        {"PW", &Plotter::SetPenWidth},
        {"WU", &Plotter::SetWidthUnit},
        {"LT", &Plotter::SetLineType},
        {"UL", &Plotter::DefineLineType},
        {"PU", &Plotter::SetPen<false>},
        {"PD", &Plotter::SetPen<true>},
        {"PA", &Plotter::Plot<From::Origin>},
        {"PR", &Plotter::Plot<From::Pen>},
        {"PE", &Plotter::PlotEncoded},
        {"AA", &Plotter::Arc<From::Origin>},
        {"AR", &Plotter::Arc<From::Pen>},
        {"CI", &Plotter::Circle},
        {"BZ", &Plotter::Bezier<From::Origin>},
        {"BR", &Plotter::Bezier<From::Pen>},
        {"EA", &Plotter::Rectangle<From::Origin, Paint::Edge>},
        {"ER", &Plotter::Rectangle<From::Pen, Paint::Edge>},
        {"RA", &Plotter::Rectangle<From::Origin, Paint::Fill>},
        {"RR", &Plotter::Rectangle<From::Pen, Paint::Fill>},
        {"EW", &Plotter::Wedge<Paint::Edge>},
        {"WG", &Plotter::Wedge<Paint::Fill>},
        {"PM", &Plotter::PolygonMode},
        {"EP", &Plotter::EdgePolygon},
        {"FP", &Plotter::FillPolygon},
        {"LB", &Plotter::Label},
        {"DT", &Plotter::SetLabelTerminator},
        {"SI", &Plotter::SetCharacterSize<false>},
        {"SR", &Plotter::SetCharacterSize<true>},
        {"DI", &Plotter::SetDirection},
        {"LO", &Plotter::SetLabelOrigin},
    };
    for (const auto& [mnemonic, carryOut] : kInstructions) {
        if (mnemonic == instruction.mnemonic) (this->*carryOut)(instruction);
    }
}

std::vector<PlottedItem> Plotter::Finish() {
    FinishStroke();
    return std::move(items_);
}

void Plotter::Initialize(Args args) {
    FinishStroke();
    pen_ = {};
    scaling_ = {};
    penWidths_ = PenWidths();
    inPolygon_ = false;
    SetDefaults(args);
}

void Plotter::SetDefaults(Args) {
    FinishStroke();
    pen_.moves = From::Origin;
    scaling_.minAndMax.reset();
    lineType_ = previousLineType_ = {};
    linePatterns_ = {};
    label_ = {};
}

void Plotter::SetScalingPoints(Args args) {
    const Scaling before = args.numbers.empty() ? Scaling{} : scaling_;
    scaling_.p1 = PairAt(args, 0);
    scaling_.p2 = args.numbers.size() >= 4 ? PairAt(args, 2) : scaling_.p1 + before.p2 - before.p1;
}

// SC: xMin, xMax, yMin, yMax
void Plotter::SetScale(Args args) {
    const Position x = PairAt(args, 0), y = PairAt(args, 2);
    scaling_.minAndMax.reset();
    if (x.real() != x.imag() && y.real() != y.imag())
        scaling_.minAndMax = {{x.real(), y.real()}, {x.imag(), y.imag()}};
}

void Plotter::SelectPen(Args args) {
    UsePen(args.NumberOr(0, 0));
}

void Plotter::UsePen(double number) {
    FinishStroke();
    pen_.pen = PenNumbered(number);
}

void Plotter::SetPenWidth(Args args) {
    FinishStroke();
    const double width = args.NumberOr(0, kDefaultPenWidths[static_cast<size_t>(penWidths_.unit)]);
    if (width < 0) return;
    if (args.numbers.size() >= 2) {
        penWidths_.widths[PenNumbered(args.numbers[1])] = width;
    } else {
        penWidths_.widths.fill(width);
    }
}

// Every pen takes the default width of the new unit.
void Plotter::SetWidthUnit(Args args) {
    FinishStroke();
    penWidths_ = PenWidths(args.NumberOr(0, 0) == 1 ? WidthUnit::Percent : WidthUnit::Millimetres);
}

// LT alone draws solid lines, keeping the line type for LT99 to bring back.
void Plotter::SetLineType(Args args) {
    FinishStroke();
    if (args.numbers.empty()) {
        if (lineType_.pattern) previousLineType_ = lineType_;
        lineType_.pattern.reset();
        return;
    }
    const double number = args.numbers[0];
    if (number == kPreviousLineType) {
        if (!lineType_.pattern) lineType_ = previousLineType_;
        return;
    }
    const int pattern = static_cast<int>(std::clamp(number, -kLargestPattern, kLargestPattern));
    if (pattern != 0 && linePatterns_.Of(pattern).empty()) return;
    lineType_.pattern = pattern;
    if (args.numbers.size() >= 2 && args.numbers[1] > 0) {
        lineType_.length = args.numbers[1];
        lineType_.inMillimetres = args.NumberOr(2, 0) == 1;
    }
}

// UL alone gives every type its own pattern back. Lines drawn so far keep theirs.
void Plotter::DefineLineType(Args args) {
    FinishStroke();
    if (args.numbers.empty()) {
        linePatterns_ = {};
        return;
    }
    const double number = std::clamp(args.numbers[0], -kLargestPattern, kLargestPattern);
    linePatterns_.Define(static_cast<int>(number), std::span(args.numbers).subspan(1));
}

template <bool down>
void Plotter::SetPen(Args args) {
    pen_.down = down;
    MoveThrough(args);
}

template <Plotter::From from>
void Plotter::Plot(Args args) {
    pen_.moves = from;
    MoveThrough(args);
}

// Each point is drawn to unless it is marked pen-up, and the pen is down afterwards. PA and PR keep
// their way of giving points.
void Plotter::PlotEncoded(Args args) {
    hpglDecodePolyline(args.text, [this](const EncodedStep& step) {
        if (const auto* pen = std::get_if<EncodedPen>(&step)) return UsePen(pen->number);
        const auto& point = std::get<EncodedPoint>(step);
        MoveTo(Resolve({point.x, point.y}, point.absolute ? From::Origin : From::Pen), !point.penUp);
    });
    pen_.down = true;
}

template <Plotter::From from>
void Plotter::Arc(Args args) {
    Sweep(Resolve(PairAt(args, 0), from), args.NumberOr(2, 0), args.NumberOr(3, kDefaultChord), pen_.down);
}

// Drawn whether the pen is up or down, and the pen stays at the centre. In a polygon it is an outline
// of its own.
void Plotter::Circle(Args args) {
    const Position center = pen_.at, start = center + args.NumberOr(0, 0);
    const double chord = args.NumberOr(1, kDefaultChord);
    if (inPolygon_) {
        MoveTo(start, false);
        Sweep(center, kFullTurn, chord, true);
        MoveTo(center, false);
        return;
    }
    Outline circle;
    circle.path.MoveTo(ToPlotter(start));
    for (Position at : ArcPoints(center, start, kFullTurn, chord)) circle.path.LineTo(ToPlotter(at));
    circle.EndPiece();
    AddFigure(circle, std::nullopt, true);
}

// Each curve starts at the pen; BR gives its three points from there.
template <Plotter::From from>
void Plotter::Bezier(Args args) {
    for (size_t i = 0; i + 5 < args.numbers.size(); i += 6) {
        const Position start = from == From::Pen ? pen_.at : Position{};
        CurveTo(start + PairAt(args, i), start + PairAt(args, i + 2), start + PairAt(args, i + 4));
    }
}

template <Plotter::From from, Plotter::Paint paint>
void Plotter::Rectangle(Args args) {
    const Point near = ToPlotter(pen_.at), far = ToPlotter(Resolve(PairAt(args, 0), from));
    Outline outline;
    outline.path.MoveTo(near);
    for (Point corner : {Point{far.x, near.y}, far, Point{near.x, far.y}, near}) {
        outline.path.LineTo(corner);
        outline.EndPiece();
    }
    AddFigure(outline, paint == Paint::Fill ? std::optional(FillRule::Alternate) : std::nullopt, true);
}

// From the centre at the pen out to the start angle, along the arc, and back. A negative radius starts
// on the other side.
template <Plotter::Paint paint>
void Plotter::Wedge(Args args) {
    const Position center = pen_.at;
    const Position start = center + args.NumberOr(0, 0) * std::polar(1.0, Radians(args.NumberOr(1, 0)));
    Outline wedge;
    wedge.path.MoveTo(ToPlotter(center));
    wedge.path.LineTo(ToPlotter(start));
    wedge.EndPiece();
    for (Position at : ArcPoints(center, start, args.NumberOr(2, 0), args.NumberOr(3, kDefaultChord)))
        wedge.path.LineTo(ToPlotter(at));
    wedge.EndPiece();
    wedge.path.LineTo(ToPlotter(center));
    wedge.EndPiece();
    AddFigure(wedge, paint == Paint::Fill ? std::optional(FillRule::Alternate) : std::nullopt, true);
}

void Plotter::PolygonMode(Args args) {
    constexpr double kBegin = 0, kEnd = 2;
    const double step = args.NumberOr(0, kBegin);
    if (step == kBegin) {
        FinishStroke();
        polygon_ = {};
        inPolygon_ = true;
    } else if (inPolygon_) {
        CloseOutline();
        inPolygon_ = step != kEnd;
    }
}

// Drawn whether the pen is up or down; the pen ends after the last character.
void Plotter::Label(Args args) {
    FinishStroke();
    std::string text = args.text;
    if (label_.printsTerminator) text += label_.terminator;
    const Position size = CharacterSize(), direction = label_.direction / std::abs(label_.direction);
    PlottedLabel label{.origin = ToPlotter(pen_.at),
                       .cos = direction.real(),
                       .sin = direction.imag(),
                       .width = size.real(),
                       .height = size.imag(),
                       .color = PenColor()};
    CountPoints(text.size() + 1);  // At most a character for each byte, before they are laid out.
    LaidOutLabel laidOut = hpglLayOutLabel(text, std::move(label), label_.origin);
    if (!laidOut.label.characters.empty()) items_.push_back(std::move(laidOut.label));
    pen_.at = scaling_.FromPlotter(laidOut.penAfter);
}

// The scanner has taken the terminator; mode 0 prints it too.
void Plotter::SetLabelTerminator(Args args) {
    label_.terminator = args.text.empty() ? kDefaultLabelEnd : args.text.front();
    label_.printsTerminator = args.NumberOr(0, 1) == 0;
}

template <bool relative>
void Plotter::SetCharacterSize(Args args) {
    label_.relativeSize = relative;
    label_.size = relative ? kDefaultRelativeSize : kDefaultCharacterSize;
    if (args.numbers.size() >= 2) label_.size = PairAt(args, 0);
}

// In plotter units, whatever the scale.
void Plotter::SetDirection(Args args) {
    const Position direction = args.numbers.size() >= 2 ? PairAt(args, 0) : Position{1, 0};
    if (direction != Position{}) label_.direction = direction;
}

// A number that is no origin changes nothing.
void Plotter::SetLabelOrigin(Args args) {
    const int origin = static_cast<int>(args.NumberOr(0, kLabelOriginAtStart));  // The scanner bounds it.
    if (hpglIsLabelOrigin(origin)) label_.origin = origin;
}

void Plotter::MoveThrough(Args args) {
    for (size_t i = 0; i + 1 < args.numbers.size(); i += 2)
        MoveTo(Resolve(PairAt(args, i), pen_.moves), pen_.down);
}

void Plotter::StartOutline() {
    if (!outlineStart_) Drawing().path.MoveTo(outlineStart_.emplace(ToPlotter(pen_.at)));
}

void Plotter::MoveTo(Position to, bool down, bool endsPiece) {
    CountPoints(1);
    if (!down) {
        CloseOutline();
    } else {
        StartOutline();
        Drawing().path.LineTo(ToPlotter(to));
        if (endsPiece) Drawing().EndPiece();
    }
    pen_.at = to;
}

void Plotter::CurveTo(Position control1, Position control2, Position end) {
    CountPoints(3);
    if (!pen_.down) {
        CloseOutline();
    } else {
        StartOutline();
        Drawing().path.CubicTo(ToPlotter(control1), ToPlotter(control2), ToPlotter(end));
        Drawing().EndPiece();
    }
    pen_.at = end;
}

// Anticlockwise, in straight chords of equal angles; without `from`.
std::vector<Position> Plotter::ArcPoints(Position center, Position from, double degrees, double chord) {
    degrees = std::clamp(degrees, -kFullTurn, kFullTurn);
    const int chords =
        std::ceil(std::abs(degrees) / std::clamp(std::abs(chord), kFinestChord, kCoarsestChord));
    CountPoints(chords);
    std::vector<Position> points;
    const Position radius = from - center;
    for (int i = 1; i <= chords; ++i)
        points.push_back(center + radius * std::polar(1.0, Radians(degrees) * i / chords));
    return points;
}

// From the pen, as one piece.
void Plotter::Sweep(Position center, double degrees, double chord, bool down) {
    const std::vector<Position> points = ArcPoints(center, pen_.at, degrees, chord);
    for (size_t i = 0; i < points.size(); ++i) MoveTo(points[i], down, i + 1 == points.size());
}

// Only the outlines of a polygon return to their start.
void Plotter::CloseOutline() {
    if (inPolygon_ && outlineStart_) {
        polygon_.path.LineTo(*outlineStart_);
        polygon_.EndPiece();
    }
    outlineStart_.reset();
}

void Plotter::FinishStroke() {
    CloseOutline();
    if (stroke_.path.Size() > 0) AddLines(std::exchange(stroke_, {}), false);
}

void Plotter::AddFigure(const Outline& outline, std::optional<FillRule> fill, bool closed) {
    FinishStroke();
    CountPoints(outline.path.Size());
    if (outline.path.Size() == 0) return;
    if (fill) {
        items_.push_back(PlottedFigure{.path = outline.path, .color = PenColor(), .fill = fill});
    } else {
        AddLines(outline, closed);
    }
}

// In the pen's width and the line type.
void Plotter::AddLines(const Outline& outline, bool closed) {
    PlottedFigure figure{.color = PenColor(), .penWidth = PenWidth()};
    const double patternLength = lineType_.inMillimetres ? lineType_.length * kPlotterUnitsPerMillimetre
                                                         : lineType_.length / kPercent * scaling_.Diagonal();
    if (!lineType_.pattern) {
        figure.path = outline.path;
        figure.closed = closed;
    } else {
        DashedPath dashed = hpglDashPath(
            outline.path, outline.pieceEnds, *lineType_.pattern, linePatterns_.Of(*lineType_.pattern),
            std::max(patternLength, kShortestPattern), [this](size_t count) { CountPoints(count); });
        figure.path = std::move(dashed.path);
        figure.dots = std::move(dashed.dots);
    }
    if (figure.path.Size() > 0 || !figure.dots.empty()) items_.push_back(std::move(figure));
}

void Plotter::CountPoints(size_t count) {
    points_ += count;
    if (points_ > kMaxPoints) throw DamagedData("too many points");
}

double Plotter::PenWidth() const {
    const double width = penWidths_.widths[pen_.pen];
    return penWidths_.unit == WidthUnit::Millimetres ? width * kPlotterUnitsPerMillimetre
                                                     : width / kPercent * scaling_.Diagonal();
}

// In plotter units.
Position Plotter::CharacterSize() const {
    const Position size = label_.size;
    if (!label_.relativeSize)
        return Position{std::abs(size.real()), std::abs(size.imag())} * kPlotterUnitsPerCentimetre;
    const Position span = scaling_.p2 - scaling_.p1;
    return {std::abs(size.real() * span.real()) / kPercent, std::abs(size.imag() * span.imag()) / kPercent};
}

}  // namespace

std::vector<PlottedItem> PlotHpgl(std::string_view text) {
    Plotter plotter;
    HpglScanner scanner(text);
    while (const auto instruction = scanner.Next()) plotter.Run(*instruction);
    return plotter.Finish();
}
