// The compiler. It reads a script's text once, resolving every name, and then links jumps and blocks.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "script/status.h"

class CodeBUFFER;
class GlobalCONTEXT;
class SystemCONTEXT;

enum class ScriptKind {
    Action = 0,
    PGT_GLOBAL_DEF = 1,  // The title's global script: its TYPEs and PUBLIC items go to the GlobalCONTEXT.
    Condition = 2,       // A number at the start of a line is a value, not a label.
};

class ScriptSCANNER {
public:
    // `out` is null unless the status is Ok. The host and the globals may be null, except that a global
    // script needs its globals.
    ScriptStatus DoScan(std::string_view text, const SystemCONTEXT* host, ScriptKind kind,
                        GlobalCONTEXT* globals, std::shared_ptr<CodeBUFFER>& out);

    // The line of the error, after a compile that failed.
    int32_t Line() const { return line_; }

private:
    int32_t line_ = 0;
};
