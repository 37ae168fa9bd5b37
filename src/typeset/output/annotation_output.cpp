// Draws the readings and small texts of annotated elements.
#include "typeset/annotation/pinyin.h"
#include "typeset/annotation/zhuyin.h"
#include "typeset/output/line_output.h"

namespace {

enum class Side { Above, Below };

// Spreads the run within the `free` width that its base has over, and says where in the base it starts.
int32_t Align(MeasuredRun& run, int32_t free, AnnotationAlign align) {
    // The stretch points are the only places where the run can grow, so a run without them is
    // merely positioned.
    const auto gaps = static_cast<int32_t>(run.stretchPoints.size());
    int32_t spread = 0;
    switch (align) {
        case AnnotationAlign::Left: return 0;
        case AnnotationAlign::Right: return free;
        case AnnotationAlign::Spread:
        // The ends together get as much as one inner gap. With 30 free and 2 gaps, 20 goes into
        // the gaps and the run starts at 5, so the spaces are 5, 10, 10 and 5.
        case AnnotationAlign::SpreadFlush: spread = gkMulDiv(free, gaps, gaps + 1); break;
        case AnnotationAlign::Justified: spread = gaps > 0 ? free : 0; break;
        default: break;
    }
    // A run wider than its base has negative free space. It is not squeezed but hangs over equally
    // on both sides: -10 free starts it at -5.
    spread = std::max(spread, 0);
    run.Spread(spread);
    return (free - spread) / 2;
}

// Paints what belongs to one element. It holds references into the walk, so it must not outlive
// the callback that it is made in.
class AnnotationPainter {
public:
    AnnotationPainter(TxtOutputCONTEXT& context, const TypeOutSTATE& walk)
        : context_(context),
          state_(walk.state),
          annotation_(walk.element.annotation),
          base_(walk.Cell()),
          gap_(txtScale(state_.CharHeight(), state_.Current().AnnotationGapRatio)) {
        // Takes the zhuyin column off the cell, so that texts above and below are aligned to the
        // character alone and DrawZhuyin finds its column just right of the base.
        if (txtZhuyinTakesWidth(state_, annotation_.kind)) base_.right -= txtZhuyinThickness(state_);
    }

    void Draw() {
        if (annotation_.reading != 0) DrawReading();
        const TxtSTATUS& current = state_.Current();
        const AnnotationAlign align{current.AnnotationAlignment};
        txtDrawAnnotationText(annotation_.above, Side::Above, current.AnnotationTextRatio, align);
        txtDrawAnnotationText(annotation_.below, Side::Below, current.AnnotationTextRatio, align);
    }

private:
    void DrawReading() {
        const TxtSTATUS& current = state_.Current();
        // Readings are centred whatever alignment the format asks for; that setting applies to the
        // texts above and below.
        const auto centred = [this](CodeView text, Side side, int32_t ratio) {
            txtDrawAnnotationText(text, side, ratio, AnnotationAlign::Centred);
        };
        const CodeView character(&annotation_.reading, 1);
        switch (annotation_.kind) {
            case AnnotationKind::None: break;
            case AnnotationKind::Pinyin:
                centred(pinyinToText(annotation_.reading), Side::Above, current.PinyinRatio);
                break;
            case AnnotationKind::ZhuyinBeside:
            case AnnotationKind::ZhuyinAbove: DrawZhuyin(); break;
            case AnnotationKind::CharacterAbove:
                centred(character, Side::Above, current.SingleAnnotationRatio);
                break;
            case AnnotationKind::CharacterBelow:
                centred(character, Side::Below, current.SingleAnnotationRatio);
                break;
        }
    }

    void txtDrawAnnotationText(CodeView text, Side side, int32_t ratio, AnnotationAlign align) {
        if (text.empty()) return;
        const RunMetrics metrics = txtAnnotationMetrics(state_, ratio);
        MeasuredRun run = txtMeasureRun(text, metrics);
        // The free width is worked out from the natural width before Align spreads the run.
        // Drawing has to come after, since Align also moves the glyphs.
        const Point at = {
            base_.left + Align(run, base_.Width() - run.width, align),
            side == Side::Above ? base_.top - gap_ - metrics.font.charHeight : base_.bottom + gap_};
        txtApplyTextState(context_, state_, metrics.font, at.y, TextRole::Annotation);
        txtDrawRun(context_, metrics.font, at, run);
    }

    // Alongside the line, which in vertical text makes a column too; or across it, after the character.
    void DrawZhuyin() {
        const TextState font = txtAnnotationMetrics(state_, state_.Current().ZhuyinRatio).font;
        const bool across = txtZhuyinTakesWidth(state_, annotation_.kind);
        const int32_t size = font.charHeight;
        // The syllable is laid out as a column both beside a character in horizontal text and
        // along a vertical line, hence the two conditions.
        const ZhuyinSyllable syllable =
            txtZhuyinLayout(annotation_.reading, across || state_.Vertical(), size);
        // Across the line, the syllable is centred on the height of the base and starts a gap to
        // its right. Otherwise it is centred on the width and lies a gap above.
        const Point start =
            across ? Point{base_.right + gap_, base_.top + (base_.Height() - syllable.length) / 2}
                   : Point{base_.left + (base_.Width() - syllable.length) / 2, base_.top - gap_ - size};

        txtApplyTextState(context_, state_, font, start.y, TextRole::Annotation);
        for (const ZhuyinLetter& letter : syllable.letters) {
            // A letter marked as beside steps out of the row by two thirds of the letter size: at
            // size 12 it moves 8 to the right when across the line, else 8 upwards.
            const int32_t aside = letter.beside ? 2 * size / 3 : 0;
            const Point offset = across ? Point{aside, letter.offset} : Point{letter.offset, -aside};
            txtDrawGlyph(context_, font, start + offset, letter.code);
        }
    }

    TxtOutputCONTEXT& context_;
    const TypesetSTATUS& state_;
    const AnnotationContext& annotation_;
    Rect base_;
    int32_t gap_;
};

}  // namespace

void txtDrawAnnotations(TxtOutputCONTEXT& context, const LineText& text) {
    const auto draw = [&context](const TypeOutSTATE& walk) {
        // Each annotated element gets a fresh painter, because the base cell and the gap depend on
        // that element and its state.
        if (walk.element.annotation.Any()) AnnotationPainter(context, walk).Draw();
        return true;
    };
    txtBoxBegin(context);
    txtWalkLine(text, draw, true);
    txtBoxEnd(context);
}
