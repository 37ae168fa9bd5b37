/*
 * Turns formula text into a tree of nodes by recursive descent. A term asks the tokenizer for
 * words by the position they may stand in, so a word that does not fit stays unread for whoever
 * can use it. Bases and suffixes both go through WithArguments, which leads back to terms, bases
 * and groups, and counts the nesting. There are no errors: a missing argument becomes an empty
 * node, and the end of the text reads as a closing brace, which ends the open loops.
 */
#include "typeset/formula/parser.h"

#include "typeset/formula/tokenizer.h"

namespace {

constexpr size_t kMaxFormulaCodes = 10240;
constexpr int kMaxNesting = 64;

std::optional<FmlColumnAlign> ColumnAlignOf(char16_t letter) {
    switch (letter) {
        case u'l':
        case u'L': return FmlColumnAlign::Left;
        case u'c':
        case u'C': return FmlColumnAlign::Centre;
        case u'r':
        case u'R': return FmlColumnAlign::Right;
        default: return std::nullopt;
    }
}

// An empty list means that no number was given, which differs from a given 0.
std::vector<double> ListOf(std::optional<double> number) {
    return number ? std::vector{*number} : std::vector<double>();
}

class Parser {
public:
    explicit Parser(CodeView text) : words_(text) {}

    // A closing brace that has no opening one is passed over.
    FmlNode Formula() {
        // Each pass adds to this same node, so terms after a stray closing brace join those before
        // it.
        FmlNode formula{{.kind = FmlKind::GroupOpen}};
        while (!words_.AtEnd()) GroupBody(formula);
        return formula;
    }

private:
    // term* "}"      Line breaks mean nothing outside a matrix.
    void GroupBody(FmlNode& group) {
        do {
            RowOfTerms(group);
        } while (words_.Accept(FmlKind::LineBreak));
        words_.Accept(FmlKind::GroupClose);
    }

    // Leaves the brace or line break that ends the row to the caller, since a group and a matrix
    // treat it differently.
    void RowOfTerms(FmlNode& row) {
        while (!AtEndOfRow()) row.parts.push_back(Term());
    }

    // Passes over separators, which only help the reader.
    bool AtEndOfRow() {
        while (words_.Accept(FmlKind::Separator)) {
        }
        const FmlKind next = words_.Peek().kind;
        return next == FmlKind::GroupClose || next == FmlKind::LineBreak;
    }

    // base [note] (right base)* (script base)* [over base]
    FmlNode Term() {
        FmlNode term{{.kind = FmlKind::Term}};
        // Added even when empty, because fmlMeasureTerm takes the first part as the base and then
        // peels off the others by kind, in the order in which they are read here.
        term.parts.push_back(Base());
        Suffix(term, FmlPosition::Note);
        while (Suffix(term, FmlPosition::RightDelimiter)) {
        }
        while (Suffix(term, FmlPosition::Script)) {
        }
        // Taken once only. In "a \over b \over c" the second one starts a new term with an empty
        // base.
        Suffix(term, FmlPosition::Over);
        return term;
    }

    bool Suffix(FmlNode& term, FmlPosition position) {
        const FmlToken token = words_.fmlNextToken(position);
        if (token.kind == FmlKind::Empty) return false;
        term.parts.push_back(WithArguments(token));
        return true;
    }

    FmlNode Base() {
        return AtEndOfRow() ? FmlNode{} : WithArguments(words_.fmlNextToken(FmlPosition::Base));
    }

    FmlNode WithArguments(const FmlToken& token) {
        FmlNode node{token};
        // Dropping the remaining text is what ends the recursion: the calls still open find only a
        // closing brace and return.
        if (++nesting_ > kMaxNesting) words_.SkipToEnd();
        Arguments(node);
        --nesting_;
        return node;
    }

    void Arguments(FmlNode& node) {
        using enum FmlKind;
        const FmlVariant variant = node.token.variant;
        std::vector<FmlNode>& parts = node.parts;
        // All that is not returned from here ends in one more base.
        switch (node.token.kind) {
            case GroupOpen: return GroupBody(node);
            case Matrix: return fmlParseMatrix(node);
            case Scale: return ScaleArguments(node);
            case Division: parts.push_back(this->Term()); return parts.push_back(this->Term());
            // The numerator is a whole term with its scripts; the denominator is the single base
            // added after the switch.
            case Fraction: parts.push_back(this->Term()); break;
            case Root:
                if (variant == FmlVariant::WithIndex) parts.push_back(this->Term());
                break;
            case Left:
            case StackRel: parts.push_back(Base()); break;
            case Decoration:
                if (variant == FmlVariant::TurnedNote || variant == FmlVariant::StretchedNote)
                    parts.push_back(Base());
                break;
            case Align:
                // Braces without a number are not consumed here, so they become the base instead.
                if (variant == FmlVariant::WithNumber) node.numbers = ListOf(words_.BracedNumber());
                break;
            case Font:
                if (variant == FmlVariant::CjkFace || variant == FmlVariant::WesternFace) FaceArgument(node);
                break;
            case Script:
            case Over:
            case Right:
            case Phantom: break;
            default: return;
        }
        parts.push_back(Base());
    }

    // "{" [x [y]] "}" base      Without the braces the command is nothing.
    void ScaleArguments(FmlNode& node) {
        if (const auto factors = words_.BracedText()) {
            node.numbers = fmlNumbersIn(*factors);
            node.parts.push_back(Base());
        } else {
            node = {};
        }
    }

    // number | "{" number "}" | "{" name "}"
    void FaceArgument(FmlNode& node) {
        node.numbers = ListOf(words_.Number());
        // Failing leaves the braces unread, so they can still be taken as a name. A name that
        // starts with a digit counts as a number: "{12ab}" gives 12.
        if (node.numbers.empty()) node.numbers = ListOf(words_.BracedNumber());
        if (node.numbers.empty()) node.faceName = words_.BracedText().value_or(CodeView());
    }

    // column* "{" term* ((cr | scr "{" gap "}") term*)* "}"
    void fmlParseMatrix(FmlNode& matrix) {
        while (words_.Accept(FmlKind::Separator)) matrix.columns.push_back(Column());
        if (!words_.Accept(FmlKind::GroupOpen)) return;
        // The end of the text also passes for the closing brace. As this is tested after each line
        // break, a break just before the brace adds no empty row.
        while (!words_.Accept(FmlKind::GroupClose)) {
            FmlNode& row = matrix.parts.emplace_back(FmlNode{.token = {.kind = FmlKind::LineBreak}});
            RowOfTerms(row);
            // Must be looked up before Accept consumes the word that carries it.
            const bool withGap = words_.Peek().variant == FmlVariant::WithNumber;
            if (words_.Accept(FmlKind::LineBreak) && withGap) row.numbers = ListOf(words_.BracedNumber());
        }
    }

    // "&" [gap] letter
    FmlColumn Column() {
        FmlColumn column{.gap = words_.Number()};
        const char16_t letter = words_.Peek().code;
        // The character is consumed even if it names no alignment; the matrix then picks its
        // default.
        if (words_.Accept(FmlKind::Character)) column.align = ColumnAlignOf(letter);
        return column;
    }

    FmlTokenizer words_;
    int nesting_ = 0;
};

}  // namespace

FmlNode fmlParse(CodeView text) {
    return Parser(txtSlice(text, 0, kMaxFormulaCodes)).Formula();
}
