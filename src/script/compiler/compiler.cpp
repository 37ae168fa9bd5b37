/*
 * Turns script text into code records in a single pass and then has the linker resolve the labels.
 * Compile loops over ScanToken, which picks a reader by the next character; words go on to
 * ScanKeyword or ScanName. The readers all consume rest_ from the front and share lastToken_,
 * which tells where in a line they stand, and lastType_, which tells what a dot refers to. Names
 * are resolved as they are met, so a function or TYPE must be declared above its use, while a
 * label may follow the jump to it.
 */
#include "script/compiler/compiler.h"

#include "script/compiler/lexer.h"
#include "script/global_context.h"
#include "script/system_context.h"

namespace {

// A byte of text makes at most eight of code, so positions stay far within 32 bits.
constexpr size_t kMaxTextLength = size_t{64} << 20;

}  // namespace

// The text is cut at its first zero byte, so a '\0' from Peek can only mean the end. The code
// buffer also serves types_ as the script's own declarations, which makes a TYPE visible as soon
// as it is added.
ScriptCompiler::ScriptCompiler(std::string_view text, const SystemCONTEXT* host, ScriptKind kind,
                               GlobalCONTEXT* globals, CodeBUFFER& code)
    : rest_(text.substr(0, text.find('\0'))),
      host_(host),
      kind_(kind),
      globals_(globals),
      code_(code),
      types_(&code, globals) {}

void ScriptCompiler::Compile() {
    // In this kind of script PUBLIC and TYPE use globals_ without testing it.
    if (kind_ == ScriptKind::PGT_GLOBAL_DEF && !globals_) FailScript(ScriptStatus::FunctionNotAvailable);
    if (rest_.size() > kMaxTextLength) FailScript(ScriptStatus::OutOfMemory);

    BeginLine();
    while (Peek() != '\0') ScanToken();
    // Text without a final line break leaves its last line open. After a final break NextLine has
    // closed the line and begun no other.
    if (lastToken_ != ScriptToken::EndOfLine) Emit(ScriptToken::EndOfLine);
    Emit(ScriptToken::EndOfProgram);

    // Only ScanFuncEnd fills in the operand of FUNCBEGIN, so an open function must not reach the
    // linker.
    if (function_) FailScript(ScriptStatus::FunctionNotEnded);
    scriptLinkCode(code_, labels_, line_);
}

void ScriptCompiler::ScanToken() {
    const char first = Peek();
    if (scriptIsLineEnd(first)) return NextLine();
    if (first == '"') return EmitConstant(ExpectString());
    if (scriptIsDigit(first)) return ScanNumber();
    if (scriptBeginsName(first)) return ScanWord();
    ScanOperator();
}

// The position is kept because a label on this line has to lead to the Line record itself, not to
// what comes after it.
void ScriptCompiler::BeginLine() {
    lineRecord_ = code_.Length();
    Emit(ScriptToken::Line, line_);
}

// ScanTYPE calls this too, between components, so that line_ and the Line records keep step with
// the text inside a TYPE. The count goes up before BeginLine uses it as the operand.
void ScriptCompiler::NextLine() {
    scriptSkipLineEnd(rest_);
    Emit(ScriptToken::EndOfLine);
    ++line_;
    if (!rest_.empty()) BeginLine();
}

void ScriptCompiler::ScanOperator() {
    const std::optional<ScriptToken> token = scriptReadOperator(rest_);
    if (!token) FailScript(ScriptStatus::BadCharacter);
    // An index expression overwrites lastType_, so the type before the parenthesis is put aside
    // until the matching one closes. Nested pairs unwind in reverse order.
    if (token == ScriptToken::OpenParen) outerTypes_.push_back(lastType_);
    if (token == ScriptToken::CloseParen) {
        if (outerTypes_.empty()) FailScript(ScriptStatus::OpenParenMissing);
        lastType_ = outerTypes_.back();
        outerTypes_.pop_back();
    }
    Emit(*token);
}

// A number right after the Line record is a label, so "10 PRINT 20" gives label 10 and constant
// 20. A Condition has no labels, and there a leading number is a constant.
void ScriptCompiler::ScanNumber() {
    if (lastToken_ == ScriptToken::Line && kind_ != ScriptKind::Condition) return AddLabel(ScanLabelNumber());
    EmitConstant(scriptReadNumber(rest_));
}

// Only a whole number comes back as an integer value, so 10 is a label and 10.5 is a syntax error.
int32_t ScriptCompiler::ScanLabelNumber() {
    const VALUE number = scriptReadNumber(rest_);
    if (!number.IsInteger()) FailScript(ScriptStatus::Syntax);
    return number.Integer();
}

// The look ahead works on a copy, which leaves DATA in the text for ScanKeyword. A label before
// DATA stores the number of items gathered so far, which is the index of the first one to come:
// after three items it is 3. Other labels store the position of the line's record.
void ScriptCompiler::AddLabel(int32_t number) {
    std::string_view ahead = rest_;
    const bool isData = scriptIsKeyword(ahead, ScriptToken::Data);
    const LabelENTRY label{isData ? static_cast<int32_t>(code_.Data().size()) : lineRecord_, isData};
    if (!labels_.emplace(number, label).second) FailScript(ScriptStatus::LabelDefinedTwice);
}

// A word stops at the first digit, so "TO10" is TO followed by 10. When the word is no keyword,
// rest_ has not moved and ScanName reads again from the start, this time with digits.
void ScriptCompiler::ScanWord() {
    std::string_view afterWord = rest_;
    const std::optional<ScriptToken> keyword = scriptLookupKeyword(scriptReadWord(afterWord));
    if (!keyword) return ScanName();
    rest_ = afterWord;
    ScanKeyword(*keyword);
}

void ScriptCompiler::ScanKeyword(ScriptToken keyword) {
    // A label emits no record, so a statement that follows one still counts as being at the line's
    // start.
    const auto requireLineStart = [this](ScriptStatus otherwise) {
        if (lastToken_ != ScriptToken::Line) FailScript(otherwise);
    };
    switch (keyword) {
        case ScriptToken::Dim:
            requireLineStart(ScriptStatus::DimNotAtLineStart);
            return ScanDIM(/*isPublic=*/false);
        case ScriptToken::Type:
            requireLineStart(ScriptStatus::DeclarationNotAtLineStart);
            // In a global definition script a TYPE belongs to the title even without PUBLIC,
            // whereas a plain DIM or FUNCTION stays with the script.
            return kind_ == ScriptKind::PGT_GLOBAL_DEF ? ScanTYPE(*globals_) : ScanTYPE(code_);
        case ScriptToken::Declare:
            requireLineStart(ScriptStatus::DeclarationNotAtLineStart);
            return ScanDeclare(code_);
        case ScriptToken::Function: return ScanFuncBegin(code_);
        case ScriptToken::Treat: return ScanTreat();
        case ScriptToken::Public: return ScanPublic();
        case ScriptToken::Data: return ScanDATA();
        case ScriptToken::Rem: return scriptSkipToLineEnd(rest_);
        case ScriptToken::End: return ScanEnd();
        // ELSE IF in two words gives the same record as ELSEIF.
        case ScriptToken::Else: return Emit(Accept(ScriptToken::If) ? ScriptToken::ElseIf : keyword);
        case ScriptToken::Exit:
            Emit(keyword);
            // FUNCTION has to be taken here, or the next ScanToken would start a definition with
            // it.
            if (Accept(ScriptToken::Function)) Emit(ScriptToken::Function);
            return;
        case ScriptToken::Goto:
        case ScriptToken::Gosub:
        case ScriptToken::Restore: return ScanJump(keyword);
        default: return Emit(keyword);
    }
}

// END [IF | FUNCTION]
void ScriptCompiler::ScanEnd() {
    // END IF shrinks to one EndIf record, but END FUNCTION keeps two, End and Function. Both are
    // emitted before ScanFuncEnd, which takes the current end of the code as the position after
    // the function.
    if (Accept(ScriptToken::If)) return Emit(ScriptToken::EndIf);
    Emit(ScriptToken::End);
    if (!Accept(ScriptToken::Function)) return;
    Emit(ScriptToken::Function);
    ScanFuncEnd();
}

// (GOTO | GOSUB | RESTORE) [label]
void ScriptCompiler::ScanJump(ScriptToken keyword) {
    Emit(keyword);
    // The operand is the label's number until the linker replaces it, which is what allows jumps
    // forward. Without a digit the keyword stands alone and the main loop scans whatever follows.
    if (scriptIsDigit(Peek())) Emit(ScriptToken::Label, ScanLabelNumber());
}

void ScriptCompiler::Emit(ScriptToken token) {
    code_.AddCommCode(token);
    lastToken_ = token;
}

void ScriptCompiler::Emit(ScriptToken token, int32_t operand) {
    code_.AddIndexCode(token, operand);
    lastToken_ = token;
}

void ScriptCompiler::EmitConstant(ConstITEM constant) {
    Emit(ScriptToken::Constant, code_.AddConst(std::move(constant)));
}

// The order of these tests is the order in which names hide each other.
void ScriptCompiler::ScanName() {
    // Inside a FUNCTION its own name stands for the result, so the function tables are not asked
    // and the name does not become a call. Host constants and functions are tried before the dot
    // is looked at, so they hide components as well.
    std::string name = scriptReadName(rest_);
    if (EmitHostConstant(name)) return;
    const bool isResult = LookupReturn(name);
    if (!isResult && EmitFunction(name)) return;

    // The suffix is taken off in each case below but gives only a new variable its type: after x%
    // has made an Integer, x# is the same Integer variable.
    const std::optional<ScriptType> suffix = scriptReadSuffix(rest_);
    if (isResult) {
        Emit(ScriptToken::Result);
        lastType_ = function_->Declaration().result.code;
    } else if (lastToken_ == ScriptToken::Dot) {
        lastType_ = EmitComponent(name);
    } else if (const std::optional<ScriptType> known = EmitKnownVariable(name)) {
        lastType_ = *known;
    } else {
        // An unknown name declares itself by being used, as a Double when it has no suffix.
        lastType_ = EmitNewVariable(std::move(name), suffix.value_or(ScriptType::Double));
    }
}

bool ScriptCompiler::EmitHostConstant(std::string_view name) {
    if (!host_ || !host_->IsConstant(name)) return false;
    // A constant without a value becomes an empty ConstITEM, and the type test below decides on it
    // as on the others.
    ConstITEM constant = host_->GetConstant(name).value_or(ConstITEM());
    const ScriptType type = constant.Type();
    if (!IsNumberType(type) && type != ScriptType::String) FailScript(ScriptStatus::Syntax);
    // Small integers are taken as unsigned: a Byte of -1 becomes 255 and a Short of -1 becomes
    // 65535.
    if (type == ScriptType::Byte) constant.SetInteger(static_cast<uint8_t>(constant.Integer()), type);
    if (type == ScriptType::Short) constant.SetInteger(static_cast<uint16_t>(constant.Integer()), type);
    EmitConstant(std::move(constant));
    return true;
}

bool ScriptCompiler::EmitFunction(std::string_view name) {
    const auto emit = [this](ScriptToken token, std::optional<int32_t> found) {
        if (found) Emit(token, *found);
        return found.has_value();
    };
    // The chain stops at the first table that knows the name, so at most one record is emitted.
    return (host_ && emit(ScriptToken::HostFunction, host_->LookupFunction(name))) ||
           (globals_ && emit(ScriptToken::GlobalFunction, globals_->LookupFunction(name))) ||
           emit(ScriptToken::ScriptFunction, code_.LookupFunction(name));
}

// The dot itself leaves lastType_ alone, so it is still the type of the value on the left. The
// component's type is returned to replace it, which lets dots chain: in a.b.c, c is looked up in
// the type of b.
ScriptType ScriptCompiler::EmitComponent(std::string_view name) {
    if (!IsStructType(lastType_)) FailScript(ScriptStatus::DotWithoutType);
    const ScriptNameTable<VarDEFINE>& components = types_.GetTypeDef(lastType_)->components;
    const std::optional<int32_t> index = components.Find(name);
    if (!index) FailScript(ScriptStatus::NoSuchComponent);
    Emit(ScriptToken::Component, *index);
    return components[*index].type.code;
}

// Parameter names are not checked against names in use, so the order here matters: a parameter
// hides a module variable of that name, but a global variable hides the parameter.
std::optional<ScriptType> ScriptCompiler::EmitKnownVariable(std::string_view name) {
    if (const auto index = globals_ ? globals_->LookupVaribal(name) : std::nullopt) {
        Emit(ScriptToken::GlobalVariable, *index);
        return globals_->Variables()[*index].type.code;
    }
    if (const auto index = LookupParam(name)) {
        Emit(ScriptToken::Parameter, *index);
        // The type that TREAT gave, not the declared ANY, is what a following dot has to work
        // with.
        return function_->parameters[*index].treatedAs;
    }
    if (const auto index = code_.LookupVarDefine(name)) {
        Emit(ScriptToken::ModuleVariable, *index);
        return code_.Variables()[*index].type.code;
    }
    if (const auto index = LookupLocal(name)) {
        Emit(ScriptToken::LocalVariable, *index);
        return function_->Declaration().locals[*index].type.code;
    }
    return std::nullopt;
}

// AddVarDefine chooses the table by function_ as well, so the token and the index always refer to
// the same one.
ScriptType ScriptCompiler::EmitNewVariable(std::string name, ScriptType type) {
    const int32_t index = AddVarDefine({.name = std::move(name), .type = {type}, .line = line_});
    Emit(function_ ? ScriptToken::LocalVariable : ScriptToken::ModuleVariable, index);
    return type;
}

int32_t ScriptCompiler::AddVarDefine(VarDEFINE variable) {
    if (function_) return function_->Declaration().locals.Add(std::move(variable));
    return code_.AddVarDefine(std::move(variable));
}

bool ScriptCompiler::LookupReturn(std::string_view name) const {
    return function_ && platform::EqualsNoCase(function_->Declaration().name, name);
}

std::optional<int32_t> ScriptCompiler::LookupParam(std::string_view name) const {
    return function_ ? function_->parameters.Find(name) : std::nullopt;
}

std::optional<int32_t> ScriptCompiler::LookupLocal(std::string_view name) const {
    return function_ ? function_->Declaration().locals.Find(name) : std::nullopt;
}

// The first match picks the error to report. Variables and TYPEs pass this test; functions,
// parameters and components are read with ExpectName and have their own rules.
ScriptStatus ScriptCompiler::LookupNameUsed(std::string_view name) const {
    if (scriptLookupKeyword(name)) return ScriptStatus::KeywordAsName;
    if (globals_ && globals_->LookupFunction(name)) return ScriptStatus::NameIsGlobalFunction;
    if (host_ && (host_->LookupFunction(name) || host_->IsConstant(name))) return ScriptStatus::NameIsBuiltin;
    if (globals_ && globals_->LookupVaribal(name)) return ScriptStatus::NameIsGlobalVariable;
    if (LookupParam(name)) return ScriptStatus::NameIsParameter;
    if (code_.LookupVarDefine(name) || LookupLocal(name) || code_.LookupFunction(name) ||
        types_.LookupStruct(name)) {
        return ScriptStatus::NameDefinedTwice;
    }
    return ScriptStatus::Ok;
}
