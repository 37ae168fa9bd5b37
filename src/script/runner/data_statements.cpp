// PRINT, INPUT, READ, RESTORE and REDIM.

#include <algorithm>

#include "script/global_context.h"
#include "script/runner/interpreter.h"
#include "script/runner/operators.h"
#include "script/system_context.h"
#include "script/value/numbers.h"

namespace {

constexpr size_t kMaxPrintedLine = 4095;
constexpr size_t kMaxInputDefault = 400;

// A string is cut to the room that is left, and a number is printed whole or not at all.
void AppendPrinted(std::string& line, const VALUE& item) {
    const size_t room = kMaxPrintedLine - line.size();
    if (item.IsString()) {
        line += item.Text().substr(0, room);
    } else if (item.IsNumber()) {
        const std::string number = scriptNumberText(item);
        if (number.size() <= room) line += number;
    }
}

// A number's reads back as the same number, so that OK on it changes nothing.
std::string InputDefault(const VALUE& value) {
    if (value.IsString()) return std::string(value.Text().substr(0, kMaxInputDefault));
    if (!value.IsNumber()) FailScript(ScriptStatus::BadInputType);
    return value.IsInteger() ? std::to_string(value.Integer()) : scriptExactText(value.Double());
}

}  // namespace

// PRINT {expression [, | ;]}
void ScriptInterpreter::ExecPrint() {
    Expect(Print);
    std::string line;
    bool endsLine = true;
    while (!AtStatementEnd()) {
        AppendPrinted(line, eval_cond1());
        const bool tab = Accept(Comma);
        if (tab && line.size() < kMaxPrintedLine) line += '\t';
        endsLine = !tab && !Accept(Semicolon);
    }
    if (binding_.host) binding_.host->PrintText(line, endsLine);
}

// INPUT ["prompt" ,] variable {, ["prompt" ,] variable}
void ScriptInterpreter::ExecInput() {
    Expect(Input);
    std::vector<ScriptInputItem> items;
    std::vector<VarReference> variables;
    do {
        if (items.size() == kMaxScriptInputItems) FailScript(ScriptStatus::TooManyInputItems);
        ScriptInputItem& item = items.emplace_back();
        if (At(Constant) && code_.Constants()[pc_.Operand()].IsString()) {
            item.prompt = code_.Constants()[TakeOperand()].Text();
            Expect(Comma);
        }
        item.text = InputDefault(variables.emplace_back(GetOneValueAddress()).Value());
    } while (Accept(Comma));
    RequireLineEnd();

    std::vector<std::string> offered(items.size());
    std::ranges::transform(items, offered.begin(), &ScriptInputItem::text);
    if (!binding_.host || !binding_.host->InputValues(items)) return;
    // A row that the user has left as it was leaves its variable so too, though a long text was cut.
    for (size_t row = 0; row < items.size(); ++row) {
        if (items[row].text != offered[row]) scriptStoreText(variables[row].Value(), items[row].text);
    }
}

// READ variable {, variable}
void ScriptInterpreter::ExecRead() {
    Expect(Read);
    do {
        ReadInto(GetOneValueAddress().Value());
    } while (Accept(Comma));
    RequireLineEnd();
}

void ScriptInterpreter::ReadInto(VALUE& target) {
    ForEachLeafValue(target, [this](VALUE& leaf) {
        if (nextData_ == code_.Data().size()) FailScript(ScriptStatus::OutOfData);
        leaf.Assign(VALUE(code_.Data()[nextData_++]));
    });
}

// RESTORE [label]
void ScriptInterpreter::ExecRestore() {
    if (pc_.Next().Is(EndOfLine)) {
        nextData_ = 0;
        ToNextCode();
    } else {
        nextData_ = ExpectLabel();
    }
}

// REDIM [PRESERVE] array {, array}
void ScriptInterpreter::ExecRedim() {
    Expect(Redim);
    const bool preserve = Accept(Preserve);
    do {
        RedimOne(preserve);
    } while (Accept(Comma));
    RequireLineEnd();
}

// array: name ( size {, size} )
void ScriptInterpreter::RedimOne(bool preserve) {
    if (!At(ModuleVariable) && !At(LocalVariable) && !At(GlobalVariable)) FailScript(ScriptStatus::BadRedim);
    VarVALUE& variable = VariableAt(pc_);
    const VarDEFINE& definition = DefinitionAt(pc_);
    if (!definition.dynamic) FailScript(ScriptStatus::BadRedim);
    ToNextCode();
    Expect(OpenParen);
    if (At(CloseParen)) FailScript(ScriptStatus::BadRedim);

    std::vector<int32_t> sizes;
    do {
        if (sizes.size() == kMaxScriptDimensions) FailScript(ScriptStatus::TooManyDimensions);
        sizes.push_back(std::max(scriptToIndex(eval_cond1()), 0));
    } while (Accept(Comma));
    Expect(CloseParen);

    VarVALUE resized(types_.InitValue(definition.type), std::move(sizes));
    if (preserve) {
        const size_t kept = std::min(variable.Elements().size(), resized.Elements().size());
        std::ranges::move(variable.Elements().first(kept), resized.Elements().begin());
    }
    variable = std::move(resized);
}

// Of a variable that VariableAt has found.
const VarDEFINE& ScriptInterpreter::DefinitionAt(CODE record) const {
    const int32_t index = record.Operand();
    if (record.Is(LocalVariable)) return frame_->function->locals[index];
    return record.Is(GlobalVariable) ? binding_.globals->Variables()[index] : code_.Variables()[index];
}
