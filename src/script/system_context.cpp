#include "script/system_context.h"

#include <vector>

std::optional<int32_t> SystemCONTEXT::LookupFunction(std::string_view) const {
    return std::nullopt;
}

bool SystemCONTEXT::IsConstant(std::string_view) const {
    return false;
}

std::optional<ConstITEM> SystemCONTEXT::GetConstant(std::string_view) const {
    return std::nullopt;
}

VALUE SystemCONTEXT::CallFunction(int32_t, ScriptArguments, const ScriptTypeScope&) {
    FailScript(ScriptStatus::FunctionNotAvailable);
}

VALUE SystemCONTEXT::CallFunctionByValue(int32_t id, std::span<const VALUE> values,
                                         const ScriptTypeScope& types) {
    // Each argument refers to its own copy, so the list must not move once it is made.
    std::vector<ScriptArgument> arguments;
    arguments.reserve(values.size());
    for (const VALUE& value : values) arguments.emplace_back(value, value.Type());
    return CallFunction(id, arguments, types);
}

void SystemCONTEXT::AppendFunctionResult(int32_t id, std::span<const VALUE> values,
                                         const ScriptTypeScope& types, VALUE& text) {
    const VALUE result = CallFunctionByValue(id, values, types);
    if (!result.IsString()) FailScript(ScriptStatus::TypeMismatch);
    text.Append(result.Text());
}

const FuncDECLARE* SystemCONTEXT::GetFuncDeclare(int32_t) const {
    return nullptr;
}

void SystemCONTEXT::PrintText(std::string_view, bool) {}

bool SystemCONTEXT::InputValues(std::span<ScriptInputItem>) {
    return false;
}

void SystemCONTEXT::SetFailedRunner(ScriptRUNNER*) {}
