/*
 * Holds the words of the formula language and finds them in a text. Commands and symbols are
 * written as two tables in a readable order, and fmlSortKeywords merges them at compile time into
 * kKeywords, sorted by name. fmlFindKeyword searches that array for what follows a backslash, and
 * fmlTokenOfCode looks up a bare character in a small table of its own. Both yield an FmlToken,
 * whose kind, variant and other fields say what to lay out, and whose Position says at which place
 * of a term it may be read.
 */
#include "typeset/formula/keywords.h"

#include <algorithm>
#include <array>

namespace {

using enum FmlKind;
using enum FmlVariant;

// For words that kind and variant describe fully; code, amount and below keep their defaults.
// Designated initialisers must follow the order of the fields in FmlToken.
constexpr FmlToken Command(CodeView name, FmlKind kind, FmlVariant variant = Plain) {
    return {.kind = kind, .variant = variant, .name = name};
}
// For words that put a sign on the page. The layout takes the character from `code`, never from
// the name, so several names can share one sign, as "int" and "tint" do.
constexpr FmlToken Sign(CodeView name, FmlKind kind, char16_t code, FmlVariant variant = Plain) {
    return {.kind = kind, .variant = variant, .code = code, .name = name};
}
// The unit of `amount` depends on the kind: 3 for a Space is 3/18 of a character, while 1 for an
// Align is one half, which centres.
constexpr FmlToken Measured(CodeView name, FmlKind kind, int8_t amount) {
    return {.kind = kind, .amount = amount, .name = name};
}
// The lower partner of a decoration. It shares its variant with the word for the upper one, so
// "overbrace" and "underbrace" differ in nothing but `below` and the name.
constexpr FmlToken Below(CodeView name, FmlVariant variant) {
    return {.kind = Decoration, .variant = variant, .below = true, .name = name};
}

constexpr char16_t kManyIntegrals = 0x22F8;

// clang-format off
constexpr FmlToken kCommands[] = {
    Command(u"cr", LineBreak), Command(u"scr", LineBreak, WithNumber),
    Command(u"over", Over), Command(u"frac", Fraction), Command(u"stackrel", StackRel),

    Sign(u"sum", BigOperator, u'∑'), Sign(u"prod", BigOperator, u'∏'), Sign(u"coprod", BigOperator, u'∐'),
    Sign(u"bigcap", BigOperator, u'⋂'), Sign(u"bigcup", BigOperator, u'⋃'),
    Sign(u"bigsqcup", BigOperator, u'⊔'), Sign(u"bigvee", BigOperator, u'⋁'),
    Sign(u"bigwedge", BigOperator, u'⋀'), Sign(u"bigodot", BigOperator, u'⊙'),
    Sign(u"bigotimes", BigOperator, u'⊗'), Sign(u"bigoplus", BigOperator, u'⊕'),
    Sign(u"biguplus", BigOperator, u'⊎'),

    Sign(u"int", Integral, u'∫'),            Sign(u"tint", Integral, u'∫', WithLimits),
    Sign(u"iint", Integral, u'∬'),           Sign(u"tiint", Integral, u'∬', WithLimits),
    Sign(u"iiint", Integral, u'∭'),          Sign(u"tiiint", Integral, u'∭', WithLimits),
    Sign(u"oint", Integral, u'∮'),           Sign(u"toint", Integral, u'∮', WithLimits),
    Sign(u"oiint", Integral, u'∯'),          Sign(u"toiint", Integral, u'∯', WithLimits),
    Sign(u"oiiint", Integral, u'∰'),         Sign(u"toiiint", Integral, u'∰', WithLimits),
    Sign(u"cint", Integral, u'∱'),           Sign(u"tcint", Integral, u'∱', WithLimits),
    Sign(u"ccint", Integral, u'∲'),          Sign(u"tccint", Integral, u'∲', WithLimits),
    Sign(u"accint", Integral, u'∳'),         Sign(u"taccint", Integral, u'∳', WithLimits),
    Sign(u"mint", Integral, kManyIntegrals), Sign(u"tmint", Integral, kManyIntegrals, WithLimits),

    Command(u"min", Function, WithLimits), Command(u"max", Function, WithLimits),
    Command(u"liminf", Function, WithLimits), Command(u"limsup", Function, WithLimits),
    Command(u"lim", Function, WithLimits), Command(u"inf", Function, WithLimits),
    Command(u"sup", Function, WithLimits),

    Command(u"arccos", Function), Command(u"arcsin", Function), Command(u"arctan", Function),
    Command(u"arg", Function), Command(u"cosh", Function), Command(u"cos", Function),
    Command(u"coth", Function), Command(u"cot", Function), Command(u"csc", Function),
    Command(u"deg", Function), Command(u"det", Function), Command(u"dim", Function),
    Command(u"exp", Function), Command(u"gcd", Function), Command(u"hom", Function),
    Command(u"ker", Function), Command(u"lg", Function), Command(u"ln", Function),
    Command(u"log", Function), Command(u"Pr", Function), Command(u"sec", Function),
    Command(u"sinh", Function), Command(u"sin", Function), Command(u"tanh", Function),
    Command(u"tan", Function),

    Command(u"sqrt", Root), Command(u"root", Root, WithIndex),
    Command(u"matrix", Matrix), Command(u"cases", Matrix, Cases), Command(u"case", Matrix, Cases),
    Command(u"matrixj", Matrix, Justified),
    Command(u"left", Left), Command(u"leftp", Left, Proportional),
    Command(u"right", Right), Command(u"rightp", Right, Proportional),

    Command(u"upper", Decoration, TurnedNote),     Below(u"below", TurnedNote),
    Command(u"uppere", Decoration, StretchedNote), Below(u"belowe", StretchedNote),
    Command(u"overbrace", Decoration, Brace),      Below(u"underbrace", Brace),
    Command(u"overline", Decoration, Line),        Below(u"underline", Line),
    Command(u"overdot", Decoration, Dot),          Below(u"underdot", Dot),
    Command(u"overddot", Decoration, DoubleDot),   Below(u"underddot", DoubleDot),

    Command(u"hbox", Font, TextFont), Command(u"cal", Font, Calligraphic), Command(u"rm", Font, Roman),
    Command(u"$", Font, PerCharacter), Command(u"cfont", Font, CjkFace), Command(u"efont", Font, WesternFace),

    Command(u"note", Note), Command(u"halfnote", Note, HalfSize), Command(u"of", Separator),
    Measured(u"talign", Align, 0), Measured(u"malign", Align, 1), Measured(u"balign", Align, 2),
    Command(u"align", Align, WithNumber),
    Measured(u"!", Space, -3), Measured(u",", Space, 3), Measured(u">", Space, -1), Measured(u";", Space, 1),
    Command(u"scale", Scale), Command(u"division", Division), Command(u"phantom", Phantom),
    Command(u"sizeign", Empty),
};

// A shorter form for the long table below: every symbol becomes a token of kind Character, so a
// name and a code are enough.
struct Symbol {
    CodeView name;
    char16_t code;
};

// The order is free, since the merged table is sorted. A name must not stand twice, here or in
// kCommands, because the search would reach only one of the two. Names may contain a backslash
// themselves: "not\\leq" is a single word, and it is found as a whole because the longest name
// wins. Two names for one code, such as "leq" and "le", do no harm.
constexpr Symbol kSymbols[] = {
    // Greek letters.
    {u"Alpha", u'Α'}, {u"Beta", u'Β'}, {u"Gamma", u'Γ'}, {u"Delta", u'Δ'}, {u"Epsilon", u'Ε'},
    {u"Zeta", u'Ζ'}, {u"Eta", u'Η'}, {u"Theta", u'Θ'}, {u"Iota", u'Ι'}, {u"Kappa", u'Κ'}, {u"Lamda", u'Λ'},
    {u"Mu", u'Μ'}, {u"Nu", u'Ν'}, {u"Xi", u'Ξ'}, {u"Omicron", u'Ο'}, {u"Pi", u'Π'}, {u"Rho", u'Ρ'},
    {u"Sigma", u'Σ'}, {u"Tau", u'Τ'}, {u"Upsilon", u'Υ'}, {u"Phi", u'Φ'}, {u"Chi", u'Χ'}, {u"Psi", u'Ψ'},
    {u"Omega", u'Ω'},
    {u"alpha", u'α'}, {u"beta", u'β'}, {u"gamma", u'γ'}, {u"delta", u'δ'}, {u"epsilon", u'ε'},
    {u"zeta", u'ζ'}, {u"eta", u'η'}, {u"theta", u'θ'}, {u"iota", u'ι'}, {u"kappa", u'κ'}, {u"lamda", u'λ'},
    {u"mu", u'μ'}, {u"nu", u'ν'}, {u"xi", u'ξ'}, {u"omicron", u'ο'}, {u"pi", u'π'}, {u"rho", u'ρ'},
    {u"sigma", u'σ'}, {u"tau", u'τ'}, {u"upsilon", u'υ'}, {u"phi", u'φ'}, {u"chi", u'χ'}, {u"psi", u'ψ'},
    {u"omega", u'ω'},
    {u"varepsilon", u'ε'}, {u"varsigma", u'ς'}, {u"varbeta", u'ϐ'}, {u"vartheta", u'ϑ'}, {u"varphi", u'ϕ'},
    {u"varpi", u'ϖ'}, {u"varrho", u'ϱ'},

    // Ordinary symbols.
    {u"aleph", u'ℵ'}, {u"hbar", u'ħ'}, {u"imath", u'ı'}, {u"jmath", u'j'}, {u"ell", u'ℓ'}, {u"wp", u'℘'},
    {u"Re", u'ℜ'}, {u"Im", u'ℑ'}, {u"partial", u'∂'}, {u"infty", u'∞'}, {u"prime", u'′'},
    {u"emptyset", u'∅'}, {u"nabla", u'∇'}, {u"surd", u'√'}, {u"top", u'⊤'}, {u"bot", u'⊥'}, {u"|", u'∥'},
    {u"angle", u'∠'}, {u"triangle", u'△'}, {u"forall", u'∀'}, {u"exists", u'∃'}, {u"neg", u'¬'},
    {u"flat", u'♭'}, {u"natural", u'♮'}, {u"sharp", u'♯'}, {u"clubsuit", u'♣'}, {u"diamondsuit", u'♢'},
    {u"heartsuit", u'♡'}, {u"spadesuit", u'♠'}, {u"because", u'∵'}, {u"therefore", u'∴'},
    {u"ldots", 0x22F2}, {u"cdots", u'⋯'}, {u"vdots", u'⋮'}, {u"ddots", u'⋱'},

    // Binary operators.
    {u"pm", u'±'}, {u"mp", u'∓'}, {u"setminus", u'∖'}, {u"cdot", u'⋅'}, {u"times", u'×'}, {u"ast", u'∗'},
    {u"star", u'⋆'}, {u"diamond", u'⋄'}, {u"circ", u'∘'}, {u"bullet", u'∙'}, {u"div", u'÷'}, {u"cap", u'∩'},
    {u"cup", u'∪'}, {u"uplus", u'⊎'}, {u"sqcap", u'⊓'}, {u"sqcup", u'⊔'}, {u"triangleleft", u'◁'},
    {u"triangleright", u'▷'}, {u"wr", u'≀'}, {u"bigcirc", u'○'}, {u"bigtriangleup", u'△'},
    {u"bigtriangledown", u'▽'}, {u"vee", u'∨'}, {u"wedge", u'∧'}, {u"oplus", u'⊕'}, {u"ominus", u'⊖'},
    {u"otimes", u'⊗'}, {u"oslash", u'⊘'}, {u"odot", u'⊙'}, {u"amalg", u'∐'},
    {u"dagger", 0x86}, {u"dag", 0x86}, {u"ddagger", 0x87}, {u"ddag", 0x87},

    // Relations.
    {u"leq", u'≤'}, {u"le", u'≤'}, {u"prec", u'≺'}, {u"preceq", u'≼'}, {u"ll", u'≪'}, {u"subset", u'⊂'},
    {u"subseteq", u'⊆'}, {u"sqsubseteq", u'⊑'}, {u"in", u'∈'}, {u"vdash", u'⊢'}, {u"smile", u'⌣'},
    {u"geq", u'≥'}, {u"ge", u'≥'}, {u"succ", u'≻'}, {u"succeq", u'≽'}, {u"gg", u'≫'}, {u"supset", u'⊃'},
    {u"supseteq", u'⊇'}, {u"sqsupseteq", u'⊒'}, {u"ni", u'∋'}, {u"dashv", u'⊣'}, {u"frown", u'⌢'},
    {u"mid", u'∣'}, {u"parallel", u'∥'}, {u"equiv", u'≡'}, {u"sim", u'∼'}, {u"simeq", u'≃'},
    {u"asymp", u'≍'}, {u"approx", u'≈'}, {u"cong", u'≅'}, {u"bowtie", u'⋈'}, {u"propto", u'∝'},
    {u"models", u'⊨'}, {u"doteq", u'≐'}, {u"perp", u'⊥'},

    // Negated relations.
    {u"not<", u'≮'}, {u"not\\leq", u'≰'}, {u"not\\prec", u'⊀'}, {u"not\\preceq", u'⋠'},
    {u"not\\subset", u'⊄'}, {u"not\\subseteq", u'⊈'}, {u"not\\sqsubseteq", u'⋢'},
    {u"not>", u'≯'}, {u"not\\geq", u'≱'}, {u"not\\succ", u'⊁'}, {u"not\\succeq", u'⋡'},
    {u"not\\supset", u'⊅'}, {u"not\\supseteq", u'⊉'}, {u"not\\sqsupseteq", u'⋣'},
    {u"not=", u'≠'}, {u"neq", u'≠'}, {u"not\\equiv", u'≢'}, {u"not\\sim", u'≁'}, {u"not\\simeq", u'≄'},
    {u"not\\approx", u'≉'}, {u"not\\cong", u'≇'}, {u"not\\asymp", u'≭'}, {u"not\\in", u'∉'},

    // Arrows.
    {u"leftarrow", u'←'}, {u"rightarrow", u'→'}, {u"to", u'→'}, {u"leftrightarrow", u'↔'},
    {u"Leftarrow", u'⇐'}, {u"Rightarrow", u'⇒'}, {u"Leftrightarrow", u'⇔'},
    {u"uparrow", u'↑'}, {u"downarrow", u'↓'}, {u"updownarrow", u'↕'},
    {u"Uparrow", u'⇑'}, {u"Downarrow", u'⇓'}, {u"Updownarrow", u'⇕'},
    {u"nearrow", u'↗'}, {u"searrow", u'↘'}, {u"swarrow", u'↙'}, {u"nwarrow", u'↖'},
    {u"mapsto", u'↦'}, {u"hookleftarrow", u'↩'}, {u"hookrightarrow", u'↪'},
    {u"leftharpoonup", u'↼'}, {u"leftharpoondown", u'↽'}, {u"rightharpoonup", u'⇀'},
    {u"rightharpoondown", u'⇁'}, {u"rightleftharpoons", u'⇌'}, {u"updownharpoon", 0x21F0},

    // Delimiters.
    {u"lbrack", kFmlLeftBracket}, {u"rbrack", kFmlRightBracket}, {u"vert", kFmlVerticalBar},
    {u"lbrace", kFmlLeftBrace}, {u"{", kFmlLeftBrace}, {u"rbrace", kFmlRightBrace}, {u"}", kFmlRightBrace},
    {u"lfloor", u'⌊'}, {u"rfloor", u'⌋'}, {u"lceil", u'⌈'}, {u"rceil", u'⌉'},
    {u"langle", 0x2329}, {u"rangle", 0x232A},

    // The text font's own forms of the characters that mean something else here.
    {u" ", u' '}, {u"\\", u'\\'}, {u"_", u'_'}, {u"^", u'^'}, {u"(", u'('}, {u")", u')'}, {u"[", u'['},
    {u"]", u']'}, {u"&", u'&'}, {u"-", u'-'}, {u"f{", u'{'}, {u"f}", u'}'}, {u"f|", u'|'},
};
// clang-format on

constexpr auto fmlSortKeywords() {
    // Sized to the sum of both tables, so the two copies below fill it exactly and no blank token
    // is left to be sorted in with an empty name.
    std::array<FmlToken, std::size(kCommands) + std::size(kSymbols)> keywords;
    // `out` is the place after the last command, where the symbols go on.
    const auto symbols = std::ranges::copy(kCommands, keywords.begin()).out;
    std::ranges::transform(kSymbols, symbols,
                           [](const Symbol& symbol) { return Sign(symbol.name, Character, symbol.code); });
    // Orders by code value, so capitals come before small letters and a name comes before any
    // longer name that begins with it. fmlFindKeyword relies on both this order and this
    // comparison.
    std::ranges::sort(keywords, {}, &FmlToken::name);
    return keywords;
}

// Built by the compiler, so there is no work at start-up and no question of which file is
// initialised first. The names are views of string literals, which last as long as the program.
constexpr auto kKeywords = fmlSortKeywords();

// What these characters mean when no backslash stands before them. With one, kSymbols gives most
// of them their plain form: "(" alone is the piece that can be lengthened, "\\(" is the
// parenthesis of the text font. A bare "&" separates just as the command "of" does.
constexpr FmlToken kSingleCharacters[] = {
    Command(u"_", Script, Subscript),
    Command(u"^", Script, Superscript),
    Command(u"{", GroupOpen),
    Command(u"}", GroupClose),
    Command(u"&", Separator),
    Sign(u"-", Character, u'−'),
    Sign(u"(", Character, kFmlLeftParenthesis),
    Sign(u")", Character, kFmlRightParenthesis),
    Sign(u"[", Character, kFmlLeftBracket),
    Sign(u"]", Character, kFmlRightBracket),
    Sign(u"|", Character, kFmlVerticalBar),
};

}  // namespace

// Kinds not named here belong at the base, the first place of a term. That includes GroupClose and
// Separator, so whoever reads a base has to expect them too.
FmlPosition FmlToken::Position() const {
    switch (kind) {
        case Note: return FmlPosition::Note;
        case Right: return FmlPosition::RightDelimiter;
        case Script: return FmlPosition::Script;
        case Over: return FmlPosition::Over;
        default: return FmlPosition::Base;
    }
}

std::span<const FmlToken> fmlKeywords() {
    return kKeywords;
}

// The names that the text begins with all sort before it, the longest of them last.
const FmlToken* fmlFindKeyword(CodeView text) {
    // Finds the first name that sorts after the text. A name that the text begins with is never
    // greater than the text, so it can only lie before this point.
    auto keyword = std::ranges::upper_bound(kKeywords, text, {}, &FmlToken::name);
    // Stepping back meets longer matches before shorter ones, so "leftarrow" is found before
    // "left". For "inx" the walk passes "int", "infty" and "inf" and stops at "in", leaving the
    // "x" to be read next. Once the first letter differs, no earlier name can match. An empty text
    // gives the start of the table and so null. Names must not be empty, because front() is called
    // on them.
    while (keyword != kKeywords.begin() && text.starts_with((--keyword)->name.front())) {
        // The pointer leads into the constant table, so the caller may keep it.
        if (text.starts_with(keyword->name)) return &*keyword;
    }
    return nullptr;
}

FmlToken fmlTokenOfCode(char16_t code) {
    // The view covers the local `code` and is used for the comparison alone; the token returned
    // never refers to it.
    const auto special = std::ranges::find(kSingleCharacters, CodeView(&code, 1), &FmlToken::name);
    // A code that is not in the table stands for itself, with an empty name. This function has no
    // failure to report, whatever code it is given.
    return special != std::end(kSingleCharacters) ? *special : Sign({}, Character, code);
}
