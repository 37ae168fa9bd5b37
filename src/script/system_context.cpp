#include "script/system_context.h"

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

const FuncDECLARE* SystemCONTEXT::GetFuncDeclare(int32_t) const {
    return nullptr;
}

void SystemCONTEXT::PrintText(std::string_view, bool) {}

bool SystemCONTEXT::InputValues(std::span<ScriptInputItem>) {
    return false;
}

void SystemCONTEXT::SetFailedRunner(ScriptRUNNER*) {}
