#include "script/global_context.h"

#include "script/runner/runner.h"

void GlobalCONTEXT::PrepareRunning(ScriptRUNNER* runner) {
    pGlobalRunner = runner;
    PrepareVar();
    libraries_.Bind(*this);
    libraries_.KeepLoaded();
}

void GlobalCONTEXT::PrepareVar() {
    variables_.InitVarList(Variables(), ScriptTypeScope(nullptr, this));
}

VALUE GlobalCONTEXT::CallFunction(int32_t index, ScriptArguments arguments, CallResult use,
                                  uint64_t& statementsLeft) {
    // A TYPE's number means nothing outside the script that defines it.
    for (const ScriptArgument& argument : arguments) {
        const ScriptType type = argument.reference.Type();
        if (IsStructType(type) && !IsGlobalType(type)) FailScript(ScriptStatus::LocalTypeToGlobalFunction);
    }
    if (!pGlobalRunner) FailScript(ScriptStatus::FunctionNotAvailable);

    const ExFuncDECLARE& function = GetFuncDeclare(index);
    if (function.library) return libraries_.CallDllFunction(index, function, arguments, use);
    return pGlobalRunner->CallFunction(function, arguments, statementsLeft);
}
