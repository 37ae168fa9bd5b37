// DIM, PUBLIC, TYPE, FUNCTION, DECLARE, TREAT and DATA.

#include <algorithm>

#include "script/compiler/compiler.h"
#include "script/compiler/lexer.h"
#include "script/global_context.h"

namespace {

// Values are made, copied and freed by recursion over their components.
constexpr int kMaxTypeDepth = 100;

int32_t AddFunction(DeclarationSet& owner, ExFuncDECLARE function) {
    const std::optional<int32_t> index = owner.AddFuncDecl(std::move(function));
    if (!index) FailScript(ScriptStatus::FunctionRedeclared);
    return *index;
}

// Without a suffix the type is Double. Callers let a following AS replace it.
DeclaredType ReadSuffixType(std::string_view& rest) {
    return {scriptReadSuffix(rest).value_or(ScriptType::Double)};
}

}  // namespace

// A ' comment is skipped along with the blanks, so callers see the line end behind it.
char ScriptCompiler::Peek() {
    scriptSkipBlanks(rest_);
    return scriptPeek(rest_);
}

// When the sign is not there only blanks are consumed, so callers can try one alternative after
// another.
bool ScriptCompiler::Accept(char sign) {
    if (Peek() != sign) return false;
    rest_.remove_prefix(1);
    return true;
}

bool ScriptCompiler::Accept(ScriptToken keyword) {
    return scriptIsKeyword(rest_, keyword);
}

// The test comes first because scriptReadName answers with an empty string where no name begins.
// Keywords pass, and callers that cannot use them must check.
std::string ScriptCompiler::ExpectName() {
    if (!scriptBeginsName(Peek())) FailScript(ScriptStatus::Syntax);
    return scriptReadName(rest_);
}

std::string ScriptCompiler::ExpectNewName() {
    std::string name = ExpectName();
    if (const ScriptStatus status = LookupNameUsed(name); status != ScriptStatus::Ok) FailScript(status);
    return name;
}

// The line end is only looked at. It stays in the text for NextLine, which has to count it.
void ScriptCompiler::ExpectLineEnd() {
    if (!scriptIsLineEnd(Peek())) FailScript(ScriptStatus::Syntax);
}

// Callers must have seen the opening quote, since scriptReadString skips the first character
// unread.
VALUE ScriptCompiler::ExpectString() {
    std::optional<std::string> text = scriptReadString(rest_);
    if (!text) FailScript(ScriptStatus::StringNotClosed);
    return VALUE(std::move(*text));
}

// PUBLIC (FUNCTION ... | DECLARE ... | TYPE ... | variable {, variable})
void ScriptCompiler::ScanPublic() {
    // Compile has made sure that this kind of script has globals_, so the uses below need no test.
    if (kind_ != ScriptKind::PGT_GLOBAL_DEF) FailScript(ScriptStatus::PublicNotAllowed);
    if (Accept(ScriptToken::Function)) return ScanFuncBegin(*globals_);
    if (Accept(ScriptToken::Declare)) return ScanDeclare(*globals_);
    if (Accept(ScriptToken::Type)) return ScanTYPE(*globals_);
    ScanDIM(/*isPublic=*/true);
}

// DIM variable {, variable}
void ScriptCompiler::ScanDIM(bool isPublic) {
    do {
        // Each variable is added before the next name is checked, so the second a of "DIM a, a" is
        // found to be in use.
        VarDEFINE variable = ScanVariable(ExpectNewName(), /*inList=*/true);
        isPublic ? globals_->AddVarDefine(std::move(variable)) : AddVarDefine(std::move(variable));
    } while (Accept(','));
    ExpectLineEnd();
}

// variable: name [suffix] [( [size {, size}] )] [AS type]
// A TYPE's component stands alone on its line, and needs its sizes.
VarDEFINE ScriptCompiler::ScanVariable(std::string name, bool inList) {
    VarDEFINE variable{.name = std::move(name), .type = ReadSuffixType(rest_), .line = line_};
    if (Accept('(')) {
        // Only in a list do empty parentheses make a dynamic array. For a component the closing
        // one is not taken, and ScanDimensions goes on to require a size.
        variable.dynamic = inList && Accept(')');
        if (!variable.dynamic) variable.dimensions = ScanDimensions();
    }
    // With no AS, the suffix or the default decides the type. A comma after a component is not
    // accepted here and fails at the AS test.
    if (scriptIsLineEnd(Peek()) || (inList && Peek() == ',')) return variable;

    if (!Accept(ScriptToken::As)) FailScript(ScriptStatus::AsExpected);
    variable.type = ScanTypeName(inList ? ScriptStatus::TypeNameExpected : ScriptStatus::Syntax);
    if (variable.type.code == ScriptType::Any) FailScript(ScriptStatus::AnyNotAllowed);
    return variable;
}

// size {, size} )
std::vector<int32_t> ScriptCompiler::ScanDimensions() {
    std::vector<int32_t> sizes;
    do {
        // Tested before a size is read, so exactly kMaxScriptDimensions sizes pass and one more
        // fails.
        if (sizes.size() == kMaxScriptDimensions) FailScript(ScriptStatus::TooManyDimensions);
        scriptSkipBlanks(rest_);
        sizes.push_back(scriptReadDecimal(rest_));
        if (sizes.back() < 1) FailScript(ScriptStatus::Syntax);
    } while (Accept(','));
    if (!Accept(')')) FailScript(ScriptStatus::Syntax);
    return sizes;
}

// type: name | STRING * length
DeclaredType ScriptCompiler::ScanTypeName(ScriptStatus missing) {
    if (!scriptBeginsName(Peek())) FailScript(missing);
    // The lookup knows the built-in names too: STRING comes back as ScriptType::String, and only
    // then is a '*' tried. "STRING * 20" gives a FixedString of length 20, while plain STRING
    // keeps no length.
    const std::optional<ScriptType> type = types_.LookupStruct(scriptReadName(rest_));
    if (!type) FailScript(ScriptStatus::NoSuchType);
    if (type != ScriptType::String || !Accept('*')) return {*type};

    scriptSkipBlanks(rest_);
    const int32_t length = scriptReadDecimal(rest_);
    if (length < 1) FailScript(ScriptStatus::BadStringLength);
    return {ScriptType::FixedString, length};
}

// TYPE name
//     {component}
// END TYPE
void ScriptCompiler::ScanTYPE(DeclarationSet& owner) {
    // The new TYPE joins its owner only after END TYPE, so a component of the type itself fails
    // with NoSuchType and no TYPE can contain itself.
    StructDEFINE type{.name = ExpectNewName(), .depth = 1};
    if (scriptReadSuffix(rest_)) FailScript(ScriptStatus::TypeNameWithSuffix);
    for (;;) {
        ExpectLineEnd();
        if (!rest_.empty()) NextLine();
        // Both words are tried on a copy, so a line other than END TYPE is left whole for
        // ScanComponent. At the end of the text ScanComponent finds no name and fails, which ends
        // the loop.
        std::string_view ahead = rest_;
        if (scriptIsKeyword(ahead, ScriptToken::End) && scriptIsKeyword(ahead, ScriptToken::Type)) {
            rest_ = ahead;
            break;
        }
        ScanComponent(type);
    }
    ExpectLineEnd();
    if (!owner.AddTypeDef(std::move(type))) FailScript(ScriptStatus::TooManyTypes);
}

// Only keywords and earlier components are checked, so a component may share its name with a
// variable or a function.
void ScriptCompiler::ScanComponent(StructDEFINE& type) {
    std::string name = ExpectName();
    if (scriptLookupKeyword(name)) FailScript(ScriptStatus::KeywordAsName);
    // Here alone case matters; of "a" and "A", only the first can ever be reached by name.
    if (type.components.Find(name) &&
        std::ranges::find(type.components, name, &VarDEFINE::name) != type.components.end()) {
        FailScript(ScriptStatus::NameDefinedTwice);
    }
    VarDEFINE component = ScanVariable(std::move(name), /*inList=*/false);
    // The deepest component counts: one whose type has depth 2 raises this TYPE to at least 3.
    type.depth = std::max(type.depth, types_.GetTypeDef(component.type.code)->depth + 1);
    if (type.depth > kMaxTypeDepth) FailScript(ScriptStatus::NestedTooDeep);
    type.components.Add(std::move(component));
}

// DECLARE FUNCTION header
void ScriptCompiler::ScanDeclare(DeclarationSet& owner) {
    if (!Accept(ScriptToken::Function)) FailScript(ScriptStatus::FunctionExpected);
    // The names of the parameters matter only to a body, so they are dropped and the declaration
    // alone is kept.
    AddFunction(owner, ScanFunction(/*inLibrary=*/true).declaration);
}

// FUNCTION header
void ScriptCompiler::ScanFuncBegin(DeclarationSet& owner) {
    if (function_) FailScript(ScriptStatus::NestedFunction);
    FunctionHeader header = ScanFunction(/*inLibrary=*/false);
    // AddFuncDecl may give the index of an entry that is already there. The test of body below
    // then tells a first definition from a second.
    const int32_t index = AddFunction(owner, std::move(header.declaration));
    // The length is taken before FUNCBEGIN is emitted, so begin is the position of that record,
    // whose operand ScanFuncEnd fills in.
    function_ = OpenFunction{&owner, index, code_.Length(), std::move(header.parameters)};
    Emit(ScriptToken::FUNCBEGIN);

    CodePosition& body = function_->Declaration().body;
    if (body != kNoCodePosition) FailScript(ScriptStatus::FunctionDefinedTwice);
    body = code_.Length();
}

void ScriptCompiler::ScanFuncEnd() {
    if (!function_) FailScript(ScriptStatus::OutsideFunction);
    // The End and Function records are already in the code, so the target lies behind them.
    code_.SetOperand(function_->begin, code_.Length());
    // From here on new names become module variables again, and parameters and locals are no
    // longer found.
    function_.reset();
}

// header: name [LIB "library"] [( [parameter {, parameter}] )] [AS type]
ScriptCompiler::FunctionHeader ScriptCompiler::ScanFunction(bool inLibrary) {
    FunctionHeader header;
    ExFuncDECLARE& function = header.declaration;
    function.name = ExpectName();
    if (scriptLookupKeyword(function.name)) FailScript(ScriptStatus::KeywordAsName);
    if (inLibrary) function.library = ScanLibraryName();

    // "f" and "f()" both declare a function without parameters.
    if (Accept('(') && !Accept(')')) {
        do {
            header.AddParamDef(ScanParameter());
        } while (Accept(','));
        if (!Accept(')')) FailScript(ScriptStatus::Syntax);
    }
    if (Accept(ScriptToken::As)) function.result = ScanTypeName();
    ExpectLineEnd();
    return header;
}

// LIB "library"
std::string ScriptCompiler::ScanLibraryName() {
    if (!Accept(ScriptToken::Lib)) FailScript(ScriptStatus::LibExpected);
    // The quote is checked first because scriptReadString does not look at it.
    const std::optional<std::string> name = Peek() == '"' ? scriptReadString(rest_) : std::nullopt;
    // A string may run across a bare '\n', which a library name may not contain.
    if (!name || name->find('\n') != std::string::npos) FailScript(ScriptStatus::LibraryNameExpected);
    return *name;
}

// parameter: [BYVAL | BYREF] name [suffix] [AS type]
ScriptCompiler::ParamDEFINE ScriptCompiler::ScanParameter() {
    // BYVAL is tried only when BYREF is absent. With neither word byRef stays false, but a fixed
    // string or a TYPE must say which it wants.
    const bool byRef = Accept(ScriptToken::ByRef);
    const bool modeGiven = byRef || Accept(ScriptToken::ByVal);
    std::string name = ExpectName();
    DeclaredType type = ReadSuffixType(rest_);
    if (Accept(ScriptToken::As)) type = ScanTypeName();

    const bool needsMode = type.code == ScriptType::FixedString || IsStructType(type.code);
    if (needsMode && !modeGiven) FailScript(ScriptStatus::PassingModeExpected);
    return {std::move(name), {type, byRef}, type.code};
}

// TREAT name [suffix] [AS type] {, ...}
void ScriptCompiler::ScanTreat() {
    // TREAT emits no code. It changes treatedAs and leaves the declared type ANY, so a parameter
    // can be treated again further down, and each TREAT holds for the text after it.
    if (!function_) FailScript(ScriptStatus::BadTreat);
    do {
        const std::optional<int32_t> index = LookupParam(ExpectName());
        if (!index) FailScript(ScriptStatus::BadTreat);
        ParamDEFINE& parameter = function_->parameters[*index];
        if (parameter.declared.type.code != ScriptType::Any) FailScript(ScriptStatus::BadTreat);

        parameter.treatedAs = ReadSuffixType(rest_).code;
        if (Accept(ScriptToken::As)) parameter.treatedAs = ScanTypeName().code;
    } while (Accept(','));
    ExpectLineEnd();
}

// DATA item {, item} [,]
void ScriptCompiler::ScanDATA() {
    do {
        const char first = Peek();
        // An item starts with a quote or a digit, so a signed number such as -1 is refused.
        if (first != '"' && !scriptIsDigit(first)) FailScript(ScriptStatus::BadDataItem);
        code_.AddData(first == '"' ? ExpectString() : scriptReadNumber(rest_));
    } while (Accept(',') && !scriptIsLineEnd(Peek()));
    if (!scriptIsLineEnd(Peek())) FailScript(ScriptStatus::BadDataItem);
}
