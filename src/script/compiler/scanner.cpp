#include "script/compiler/scanner.h"

#include "script/compiler/compiler.h"

ScriptStatus ScriptSCANNER::DoScan(std::string_view text, const SystemCONTEXT* host, ScriptKind kind,
                                   GlobalCONTEXT* globals, std::shared_ptr<CodeBUFFER>& out) {
    const auto code = std::make_shared<CodeBUFFER>();
    ScriptCompiler compiler(text, host, kind, globals, *code);
    const ScriptStatus status = ScriptStatusOf([&] { compiler.Compile(); });
    out = status == ScriptStatus::Ok ? code : nullptr;
    line_ = compiler.Line();
    return status;
}
