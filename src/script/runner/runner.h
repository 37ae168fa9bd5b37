// Runs compiled scripts: InitRunner binds one, DoRun runs it.
//
// A runner is re-entrant. While a script waits inside a built-in, the same runner may be bound to another
// and run it; each run keeps its own code, variables and stacks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "script/status.h"
#include "script/value/variable.h"

class CodeBUFFER;
class GlobalCONTEXT;
class ScriptInterpreter;
class SystemCONTEXT;
struct ExFuncDECLARE;

// What a script runs with. The host and the globals are those that it was compiled with, and may be null.
struct ScriptBinding {
    std::shared_ptr<const CodeBUFFER> code;
    SystemCONTEXT* host = nullptr;
    GlobalCONTEXT* globals = nullptr;
};

class ScriptRUNNER {
public:
    // Makes the script's variables and loads its libraries. If memory is short, the run reports it.
    void InitRunner(std::shared_ptr<const CodeBUFFER> code, SystemCONTEXT* host, GlobalCONTEXT* globals);

    // Runs from the start. With `keep`, variables and libraries stay afterwards, as global functions need.
    ScriptStatus DoRun(bool keep);

    // Each evaluates the expression with which the script begins. On failure `result` is left as it was.
    ScriptStatus GetConditionResult(bool& result);
    ScriptStatus GetDigitResult(double& result);
    ScriptStatus GetStringResult(std::string& result);

    // The line at which the last run, or the last call of a global function, failed or stopped.
    int32_t Line() const { return line_; }

    // Ends each run with StatementLimit after that many statements and calls, those within global functions
    // included. There is no limit unless one is set.
    void SetStatementLimit(std::optional<uint64_t> limit) { statementLimit_ = limit; }

    // Calls a FUNCTION of the bound script for the GlobalCONTEXT. A failure passes on to the calling script.
    VALUE CallFunction(const ExFuncDECLARE& function, ScriptArguments arguments, uint64_t& statementsLeft);

private:
    template <class Work>
    ScriptStatus Run(bool keep, Work work);

    ScriptBinding binding_;
    std::shared_ptr<ScriptInterpreter> interpreter_;
    std::optional<uint64_t> statementLimit_;
    int32_t line_ = 0;
};
