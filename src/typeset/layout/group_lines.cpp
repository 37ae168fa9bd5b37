/*
 * Measures a group's codes once, in a font scaled down by the number of small lines, then splits
 * them by their running end positions. The constructor fills entries_ and then marks hyphenation
 * points in it; the later methods only read it. Greedy filling at a given width is the basic step:
 * bisecting over that width balances the lines, and filling at a limited width finds how much of
 * the group fits.
 */
#include "typeset/layout/group_lines.h"

#include <algorithm>

#include "typeset/hyphen/hyphenation.h"
#include "typeset/layout/glyph_metrics.h"

// hyphenWidth_ is measured in metrics_.font, so metrics_ must stay declared before it.
GroupLines::GroupLines(const TypesetSTATUS& state, const GroupText& text, size_t count, int32_t width)
    : metrics_(
          txtScaleMetrics(state, {state.CharWidth() / text.lineCount, state.CharHeight() / text.lineCount})),
      lineCount_(text.lineCount),
      hyphenWidth_(txtCharWidth(u'-', metrics_.font)) {
    // Each small line may save a space and the glue at its start.
    const int64_t totalWidth = (int64_t{width} + 2 * state.CharWidth()) * lineCount_;
    // With a width of 1000, a character width of 100 and two small lines, measuring stops soon
    // after 2400.
    txtMeasureCodes(state, text.codes, std::min({count, kMaxCodes, text.codes.size()}), totalWidth);
    MarkHyphenPoints(state, text.codes);
}

void GroupLines::txtMeasureCodes(const TypesetSTATUS& state, CodeView codes, size_t count,
                                 int64_t totalWidth) {
    const bool breaksAnywhere = (metrics_.paraFlags & kParaBreakRules) == 0;
    TxtUnit previous;
    // One code beyond `count` is read, so that the last line can tell what gap follows it.
    for (const char16_t code : codes.substr(0, count + 1)) {
        const TxtUnit unit = code == kGroupPartMark ? TxtUnit{{CharClass::ZeroWidth}}
                                                    : TxtUnit{txtCharClass(code, metrics_.paraFlags),
                                                              txtCharWidth(code, Font())};
        Entry entry{.code = code, .width = unit.width, .end = unit.width};
        if (!entries_.empty()) {
            const bool allowed =
                txtBreakBetween(previous.charClass.kind, unit.charClass.kind) == GapBreak::Allowed;
            // Unless breaks are allowed anywhere, a gap inside a word counts as forbidden here.
            // That leaves InsideWord to mean a hyphenation point alone.
            entry.gap = allowed || breaksAnywhere ? GapBreak::Allowed : GapBreak::Forbidden;
            entry.glue = txtPairGlue(state.Current(), Font().charWidth, previous, unit);
            if (metrics_.kerning) entry.glue.natural += txtKerning(entries_.back().code, code, Font());
            entry.end += entries_.back().end + entry.glue.natural;
        }
        // Looks at the end before this code. Once that is past the limit, this code is stored as
        // the extra entry but not counted.
        const bool full = !entries_.empty() && entries_.back().end > totalWidth;
        entries_.push_back(entry);
        if (full) break;
        count_ = std::min(count_ + 1, count);
        previous = unit;
    }
}

void GroupLines::MarkHyphenPoints(const TypesetSTATUS& state, CodeView codes) {
    for (size_t at = 0; at < entries_.size(); ++at) {
        const CodeView word = txtLeadingWord(codes.substr(at));
        if (word.empty()) continue;
        for (const size_t point : txtSetHyphenLanguage(state.Paragraph().HyphenLanguage)(word)) {
            // At least two letters stay before the hyphen.
            if (point > 1 && point < word.size() && at + point < entries_.size()) {
                entries_[at + point].gap = GapBreak::InsideWord;
            }
        }
        // The loop's own step then skips the code after the word.
        at += word.size();
    }
}

bool GroupLines::EndsInHyphen(Line line) const {
    // At the group's very end there is no entry to look at, and so no hyphen.
    return line.to < entries_.size() && entries_[line.to].gap == GapBreak::InsideWord;
}

Glue GroupLines::GlueOf(Line line) const {
    Glue sum{.natural = EndsInHyphen(line) ? hyphenWidth_ : 0};
    for (size_t at = line.from; at < line.to; ++at) {
        // The glue before a line's first code is dropped.
        txtAddLineWidths(sum, at > line.from ? entries_[at].glue : Glue{}, entries_[at].width);
    }
    return sum;
}

// The last break that leaves a line of at most `width`; `from` when there is none.
size_t GroupLines::txtGreedyBreak(size_t from, size_t count, int64_t width) const {
    // Ends count from the group's start, so the limit must too: a first code that ends at 500 and
    // is 100 wide, with 300 to fill, gives 700.
    const int64_t limit = entries_[from].end - entries_[from].width + width;
    size_t best = from;
    for (size_t to = from + 1; to <= count && entries_[to - 1].end <= limit; ++to) {
        // The end of the range counts as a break whatever its gap, but a hyphen there must still
        // fit.
        const bool possible = to == count || entries_[to].gap != GapBreak::Forbidden;
        if (possible && (!EndsInHyphen({from, to}) || entries_[to - 1].end + hyphenWidth_ <= limit))
            best = to;
    }
    return best;
}

std::vector<GroupLines::Line> GroupLines::GreedyLines(size_t count, int64_t width) const {
    std::vector<Line> lines;
    for (size_t from = 0; from < count && std::ssize(lines) < lineCount_;) {
        // A line after the first drops one leading space, unless that space is the last code.
        if (from > 0 && from + 1 < count && entries_[from].code == u' ') ++from;
        const size_t to = txtGreedyBreak(from, count, width);
        // Nothing fits, so the lines may end short of `count`. Callers must look at the last
        // line's `to`.
        if (to == from) break;
        lines.push_back({from, to});
        from = to;
    }
    return lines;
}

// Bisects for the least width at which greedy lines hold everything.
std::vector<GroupLines::Line> GroupLines::txtSplitBalanced(size_t count) const {
    if (count == 0) return {};
    int64_t low = 0;
    // Wide enough for everything on one line. From here on `high` stays a width that works: ten
    // codes of 100 without glue, on two lines, bring it down to 500, since 499 holds only eight of
    // them.
    int64_t high = std::ranges::max(entries_, {}, &Entry::end).end + std::max(hyphenWidth_, 0);
    while (low < high) {
        const int64_t width = (low + high) / 2;
        const auto lines = GreedyLines(count, width);
        if (!lines.empty() && lines.back().to == count) {
            high = width;
        } else {
            low = width + 1;
        }
    }
    return GreedyLines(count, high);
}

GroupFit GroupLines::FitOf(size_t count) const {
    GroupFit fit{count};
    for (const Line line : txtSplitBalanced(count)) {
        if (const Glue glue = GlueOf(line); glue.natural > fit.glue.natural) fit.glue = glue;
    }
    fit.glue.shrink = {};  // The other lines may have nothing to give.
    return fit;
}

GroupFit GroupLines::txtFitLine(int32_t width, bool cutShort) const {
    const GroupFit whole = Whole();
    if (whole.glue.natural <= width && !cutShort) return whole;
    // The whole is already split as narrowly as it can be, so one less than its width is sure to
    // leave something over.
    const auto lines = GreedyLines(count_, std::min<int64_t>(width, whole.glue.natural - 1));
    return FitOf(lines.empty() ? 0 : lines.back().to);
}

std::vector<MeasuredRun> GroupLines::txtFillLines(int32_t width) const {
    std::vector<MeasuredRun> runs;
    for (const Line line : txtSplitBalanced(count_)) {
        const Glue sum = GlueOf(line);
        SlackSpreader spreader;
        // Only the group's own end has no entry after it; there the default spreader keeps the
        // gaps natural. When the group goes on in the next line, all small lines are justified.
        if (line.to < entries_.size()) spreader = txtDistributeSlack(sum, width - sum.natural);

        MeasuredRun& run = runs.emplace_back();
        int64_t x = 0;
        for (size_t at = line.from; at < line.to; ++at) {
            // Must be called once for each gap, in order, as each call takes its share of the
            // slack that is left.
            if (at > line.from) x += spreader.Advance(entries_[at].glue);
            if (entries_[at].code != kGroupPartMark)
                run.glyphs.push_back({entries_[at].code, txtClampLength(x)});
            x += entries_[at].width;
        }
        if (EndsInHyphen(line)) run.glyphs.push_back({u'-', txtClampLength(x)});
        run.width = width;
    }
    return runs;
}
