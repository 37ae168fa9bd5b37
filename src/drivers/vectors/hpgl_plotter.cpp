#include "drivers/vectors/hpgl_plotter.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

#include "drivers/vectors/hpgl_scanner.h"
#include "platform/base/bytes.h"

namespace {

// In the file's current units. Turning about a centre is then a multiplication.
using Position = std::complex<double>;

constexpr size_t kMaxPoints = 1 << 20;
constexpr double kFarthest = 1 << 22;  // Plotter units: a hundred metres.

constexpr DeviceColor kPenColors[] = {0xFFFFFF, 0x000000, 0xFF0000, 0x00FF00,
                                      0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF};

// Degrees.
constexpr double kFullTurn = 360;
constexpr double kDefaultChord = 5, kFinestChord = 0.5, kCoarsestChord = 180;

Position PairAt(const HpglInstruction& instruction, size_t index) {
    return {instruction.NumberOr(index, 0), instruction.NumberOr(index + 1, 0)};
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
};

class Plotter {
public:
    void Run(const HpglInstruction& instruction);
    std::vector<PlottedFigure> Finish();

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

    // PU, PD, PA, PR: x, y, ...
    template <bool down>
    void SetPen(Args args);
    template <From from>
    void Plot(Args args);
    // AA, AR: x, y, sweep [, chord]
    template <From from>
    void Arc(Args args);
    // CI: radius [, chord]
    void Circle(Args args);
    // EA, ER, RA, RR: x, y
    template <From from, Paint paint>
    void Rectangle(Args args);
    // PM: 0 begins a polygon, 1 closes an outline of it, 2 ends it.
    void PolygonMode(Args args);
    // EP; FP: [rule]
    void EdgePolygon(Args) { AddFigure(polygon_, std::nullopt); }
    void FillPolygon(Args args) { AddFigure(polygon_, FillRuleFrom(args.NumberOr(0, 0) != 0)); }

    Position Resolve(Position pair, From from) const { return from == From::Pen ? pen_.at + pair : pair; }
    void MoveThrough(Args args);
    void MoveTo(Position to, bool down);
    void Sweep(Position center, double degrees, double chord, bool down);
    void CloseOutline();
    void FinishStroke();
    void AddFigure(const PointPath& path, std::optional<FillRule> fill);
    void CountPoints(size_t count);

    struct PenState {
        Position at;
        bool down = false;
        From moves = From::Origin;
        DeviceColor color = kDeviceBlack;
    } pen_;
    Scaling scaling_;

    PointPath stroke_;
    PointPath polygon_;
    bool inPolygon_ = false;
    std::optional<Point> outlineStart_;  // Of the run of lines that the pen is drawing.

    std::vector<PlottedFigure> figures_;
    size_t points_ = 0;
};

void Plotter::Run(const HpglInstruction& instruction) {
    static constexpr std::pair<std::string_view, void (Plotter::*)(Args)> kInstructions[] = {
        {"IN", &Plotter::Initialize},
        {"DF", &Plotter::SetDefaults},
        {"IP", &Plotter::SetScalingPoints},
        {"SC", &Plotter::SetScale},
        {"SP", &Plotter::SelectPen},
        {"PU", &Plotter::SetPen<false>},
        {"PD", &Plotter::SetPen<true>},
        {"PA", &Plotter::Plot<From::Origin>},
        {"PR", &Plotter::Plot<From::Pen>},
        {"AA", &Plotter::Arc<From::Origin>},
        {"AR", &Plotter::Arc<From::Pen>},
        {"CI", &Plotter::Circle},
        {"EA", &Plotter::Rectangle<From::Origin, Paint::Edge>},
        {"ER", &Plotter::Rectangle<From::Pen, Paint::Edge>},
        {"RA", &Plotter::Rectangle<From::Origin, Paint::Fill>},
        {"RR", &Plotter::Rectangle<From::Pen, Paint::Fill>},
        {"PM", &Plotter::PolygonMode},
        {"EP", &Plotter::EdgePolygon},
        {"FP", &Plotter::FillPolygon},
    };
    for (const auto& [mnemonic, carryOut] : kInstructions) {
        if (mnemonic == instruction.mnemonic) (this->*carryOut)(instruction);
    }
}

std::vector<PlottedFigure> Plotter::Finish() {
    FinishStroke();
    return std::move(figures_);
}

void Plotter::Initialize(Args) {
    FinishStroke();
    pen_ = {};
    scaling_ = {};
    inPolygon_ = false;
}

void Plotter::SetDefaults(Args) {
    pen_.moves = From::Origin;
    scaling_.minAndMax.reset();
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
    FinishStroke();
    // Higher numbers go round the pens other than white.
    const size_t number = std::abs(args.NumberOr(0, 0));
    pen_.color = kPenColors[number == 0 ? 0 : (number - 1) % (std::size(kPenColors) - 1) + 1];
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

template <Plotter::From from>
void Plotter::Arc(Args args) {
    Sweep(Resolve(PairAt(args, 0), from), args.NumberOr(2, 0), args.NumberOr(3, kDefaultChord), pen_.down);
}

void Plotter::Circle(Args args) {
    const Position center = pen_.at;
    MoveTo(center + args.NumberOr(0, 0), false);
    Sweep(center, kFullTurn, args.NumberOr(1, kDefaultChord), true);
    MoveTo(center, false);
}

template <Plotter::From from, Plotter::Paint paint>
void Plotter::Rectangle(Args args) {
    const Point near = scaling_.ToPlotter(pen_.at), far = scaling_.ToPlotter(Resolve(PairAt(args, 0), from));
    PointPath outline;
    outline.MoveTo(near);
    for (Point corner : {Point{far.x, near.y}, far, Point{near.x, far.y}, near}) outline.LineTo(corner);
    AddFigure(outline, paint == Paint::Fill ? std::optional(FillRule::Alternate) : std::nullopt);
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

void Plotter::MoveThrough(Args args) {
    for (size_t i = 0; i + 1 < args.numbers.size(); i += 2)
        MoveTo(Resolve(PairAt(args, i), pen_.moves), pen_.down);
}

void Plotter::MoveTo(Position to, bool down) {
    CountPoints(1);
    PointPath& path = inPolygon_ ? polygon_ : stroke_;
    if (!down) {
        CloseOutline();
    } else {
        if (!outlineStart_) path.MoveTo(outlineStart_.emplace(scaling_.ToPlotter(pen_.at)));
        path.LineTo(scaling_.ToPlotter(to));
    }
    pen_.at = to;
}

// Anticlockwise from the pen, in straight chords.
void Plotter::Sweep(Position center, double degrees, double chord, bool down) {
    degrees = std::clamp(degrees, -kFullTurn, kFullTurn);
    const int chords =
        std::ceil(std::abs(degrees) / std::clamp(std::abs(chord), kFinestChord, kCoarsestChord));
    const Position radius = pen_.at - center;
    for (int i = 1; i <= chords; ++i) {
        MoveTo(center + radius * std::polar(1.0, 2 * std::numbers::pi * degrees / kFullTurn * i / chords),
               down);
    }
}

// Only the outlines of a polygon return to their start.
void Plotter::CloseOutline() {
    if (inPolygon_ && outlineStart_) polygon_.LineTo(*outlineStart_);
    outlineStart_.reset();
}

void Plotter::FinishStroke() {
    CloseOutline();
    if (stroke_.Size() > 0) figures_.push_back({std::exchange(stroke_, {}), pen_.color});
}

void Plotter::AddFigure(const PointPath& path, std::optional<FillRule> fill) {
    FinishStroke();
    CountPoints(path.Size());
    if (path.Size() > 0) figures_.push_back({path, pen_.color, fill});
}

void Plotter::CountPoints(size_t count) {
    points_ += count;
    if (points_ > kMaxPoints) throw DamagedData("too many points");
}

}  // namespace

std::vector<PlottedFigure> PlotHpgl(std::string_view text) {
    Plotter plotter;
    HpglScanner scanner(text);
    while (const auto instruction = scanner.Next()) plotter.Run(*instruction);
    return plotter.Finish();
}
