// What the title's global script makes PUBLIC, for every other script of the title to use. To start:
//
//     scanner.DoScan(text, &host, ScriptKind::PGT_GLOBAL_DEF, &globals, code);
//     titleRunner.InitRunner(code, &host, &globals);
//     globals.PrepareRunning(&titleRunner);
//     titleRunner.DoRun(true);
#pragma once

#include <cstdint>

#include "script/code/declarations.h"
#include "script/runner/libraries.h"
#include "script/runner/variable_list.h"

class ScriptRUNNER;

class GlobalCONTEXT : public DeclarationSet {
public:
    GlobalCONTEXT() : DeclarationSet(kGlobalTypeBegin) {}

    std::optional<int32_t> LookupVaribal(std::string_view name) const { return LookupVarDefine(name); }

    // Makes the variables, and names the runner on which global functions run from now on. If memory is
    // short, that runner's DoRun reports it.
    void PrepareRunning(ScriptRUNNER* runner);
    void PrepareVar();
    // Not while a script of the title runs.
    void FreeAllVar() { variables_ = {}; }

    // For the runners.
    ScriptVariableList& Storage() { return variables_; }
    bool RunsOn(const ScriptRUNNER* runner) const { return runner == pGlobalRunner; }
    VALUE CallFunction(int32_t index, ScriptArguments arguments, CallResult use, uint64_t& statementsLeft);

private:
    ScriptRUNNER* pGlobalRunner = nullptr;
    ScriptVariableList variables_;
    ScriptLibraries libraries_;
};
