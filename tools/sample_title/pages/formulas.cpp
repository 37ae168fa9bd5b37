// Formulas beside their sources, and one that the reader may type.
#include "sample_title/tour.h"

namespace sample_title {
namespace {

// Shows four typeset formulas in a grid and, below them, one that the reader can replace.
// AddFormula turns a source string into a centred formula for both kinds. In the lower card the
// button's script reads the current source from the frame "source", asks for a new one, and writes
// it back there and into "formula", so it depends on both names.
struct Example {
    Phrase heading;
    std::string_view source;
};
constexpr Example kExamples[] = {
    {{"Fractions and roots", "分式与根式"}, R"(x=\frac{-b\pm\sqrt{b^2-4ac}}{2a})"},
    {{"Sums and limits", "求和与极限"}, R"(\lim_{n\rightarrow\infty}\sum_{k=1}^n\frac1{k^2}=\frac{\pi^2}6)"},
    {{"Integrals", "积分"}, R"(\int_0^\infty e^{-x^2}dx=\frac{\sqrt\pi}2)"},
    {{"Matrices", "矩阵"},
     R"(R=\left(\matrix{{\cos\theta}&{-\sin\theta}\cr{\sin\theta}&{\cos\theta}}\right))"},
};

TextFrame AddFormula(PageBuilder page, const Rect& box, std::string_view source, std::string_view name = {}) {
    Story story;
    story.Columns(1, 0, Balancing::Centred)
        .Paragraph(Formula(source))
        .Size(24)
        .Ink(kNavy)
        .Align(LineAlignment::Centred);
    return TextBlock(page, box, story, name);
}

void AddOwnFormula(PageBuilder page) {
    constexpr std::string_view kFirst = R"(e^{i\pi}+1=\root3{x}-\overline{z})";
    const Rect room = Card(page, Cell(0, 4, 6, 2), {"Your own", "自己写"});
    const Rect controls = Bottom(room, kControlHeight);
    AddFormula(page, Top(room, 70).Moved({0, -6}), kFirst, "formula");
    // The old source is the dialog's starting value. A cancelled dialog or an empty entry changes
    // neither frame.
    FlatButton(page, "edit", Column(controls, 0, 4, 6), {"Edit", "修改"}, Program(R"(
source$ = GetParaText("source", 1)
INPUT "Formula 公式", source
IF GetInputState() AND Len(source) > 0 THEN
  Write("source", source)
  ChangeTextByFormu("formula", 1, 1, 1, source, TRUE)
END IF)"));
    Plate(page, "source", Column(controls, 1, 4, 6).United(Column(controls, 3, 4, 6)),
          WesternFont(kMonospace, kFirst), {.alignment = LineAlignment::Centred}, kPaper);
}

void FillIn(PageBuilder page) {
    // Cards go two to a line, each three columns wide and two rows high: index 3 gives column 3 %
    // 2 * 3 = 3 and row 3 / 2 * 2 = 2.
    for (int index = 0; const Example& example : kExamples) {
        AddFormula(page, Card(page, Cell(index % 2 * 3, index / 2 * 2, 3, 2), example.heading),
                   example.source);
        ++index;
    }
    AddOwnFormula(page);
}

}  // namespace

Chapter FormulasChapter() {
    return {{"Formulas", "公式"}, {"Mathematics from plain text", "由文字排成的数学公式"}, FillIn};
}

}  // namespace sample_title
