// Script text: compiled and run as a title's global script and as an action program.
//
//   input    global script text, then a zero byte, then the program text
//            (without a zero byte, all of it is the program)
#include "fuzz_targets.h"
#include "script/builtins/builtin_host.h"
#include "script/compiler/scanner.h"
#include "script/global_context.h"
#include "script/runner/runner.h"

namespace fuzz {
namespace {

// Statements and calls of one run. Loops that a script writes end here instead of running for ever.
constexpr uint64_t kStatementLimit = 20'000;

class FuzzHost : public BuiltinHost {
public:
    ~FuzzHost() override { sysCloseFiles(this, true); }

    std::optional<ScriptWindow> BoundWindow() const override { return ScriptWindow{this}; }
    void PrintText(std::string_view text, bool) override { printed_ += text.size(); }
    bool InputValues(std::span<ScriptInputItem>) override { return false; }

private:
    size_t printed_ = 0;
};

class ScriptRun {
public:
    // False when the text does not compile.
    bool Run(std::string_view text, ScriptKind kind, ScriptRUNNER& runner) {
        ScriptSCANNER scanner;
        std::shared_ptr<CodeBUFFER> code;
        if (scanner.DoScan(text, &host_, kind, &globals_, code) != ScriptStatus::Ok || !code) return false;
        runner.SetStatementLimit(kStatementLimit);
        runner.InitRunner(std::move(code), &host_, &globals_);
        if (kind == ScriptKind::PGT_GLOBAL_DEF) globals_.PrepareRunning(&runner);
        runner.DoRun(kind == ScriptKind::PGT_GLOBAL_DEF);
        host_.TakeFailedRunner();
        return true;
    }

private:
    FuzzHost host_;
    GlobalCONTEXT globals_;

public:
    // After the host and the globals, so that they go first.
    ScriptRUNNER globalRunner;
    ScriptRUNNER runner;
};

}  // namespace

void FuzzScript(ByteSpan input) {
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    const size_t end = text.find('\0');
    ScriptRun run;
    if (end != std::string_view::npos)
        run.Run(text.substr(0, end), ScriptKind::PGT_GLOBAL_DEF, run.globalRunner);
    run.Run(end == std::string_view::npos ? text : text.substr(end + 1), ScriptKind::Action, run.runner);
}

}  // namespace fuzz
