#include "script/runner/runner.h"

#include "script/global_context.h"
#include "script/runner/interpreter.h"
#include "script/runner/operators.h"
#include "script/system_context.h"

void ScriptRUNNER::InitRunner(std::shared_ptr<const CodeBUFFER> code, SystemCONTEXT* host,
                              GlobalCONTEXT* globals) {
    binding_ = {std::move(code), host, globals};
    interpreter_ = nullptr;  // Its memory may be needed for the new one.
    if (binding_.code) interpreter_ = std::make_shared<ScriptInterpreter>(binding_);
}

// The run holds on to its own binding and interpreter, since a built-in may put the runner to other use.
template <class Work>
ScriptStatus ScriptRUNNER::Run(bool keep, Work work) {
    const ScriptBinding binding = binding_;
    if (!binding.code) return ScriptStatus::FunctionNotAvailable;
    if (!interpreter_ || interpreter_->Busy()) interpreter_ = std::make_shared<ScriptInterpreter>(binding);
    const std::shared_ptr<ScriptInterpreter> interpreter = interpreter_;

    std::optional<int32_t> starvedLine = interpreter->Variables().FailedLine();
    if (!starvedLine && binding.globals && binding.globals->RunsOn(this)) {
        starvedLine = binding.globals->Storage().FailedLine();
    }
    uint64_t statementsLeft = statementLimit_.value_or(UINT64_MAX);
    const ScriptStatus status =
        starvedLine ? ScriptStatus::OutOfMemory : ScriptStatusOf([&] { work(*interpreter, statementsLeft); });

    if (status != ScriptStatus::Ok) line_ = starvedLine ? *starvedLine : interpreter->EndLine();
    binding_ = binding;
    interpreter_ = keep ? interpreter : nullptr;
    return status;
}

ScriptStatus ScriptRUNNER::DoRun(bool keep) {
    return Run(keep, [](ScriptInterpreter& script, uint64_t& left) { script.RunProgram(left); });
}

ScriptStatus ScriptRUNNER::GetConditionResult(bool& result) {
    return Run(/*keep=*/true, [&](ScriptInterpreter& script, uint64_t& left) {
        result = scriptIsTrue(script.EvaluateFirstExpression(left));
    });
}

ScriptStatus ScriptRUNNER::GetDigitResult(double& result) {
    return Run(/*keep=*/true, [&](ScriptInterpreter& script, uint64_t& left) {
        VALUE value = script.EvaluateFirstExpression(left);
        value.ConvertType({ScriptType::Double});
        result = value.Double();
    });
}

ScriptStatus ScriptRUNNER::GetStringResult(std::string& result) {
    return Run(/*keep=*/true, [&](ScriptInterpreter& script, uint64_t& left) {
        VALUE value = script.EvaluateFirstExpression(left);
        value.ConvertType({ScriptType::String});
        result = value.Text();
    });
}

VALUE ScriptRUNNER::CallFunction(const ExFuncDECLARE& function, ScriptArguments arguments,
                                 uint64_t& statementsLeft) {
    const std::shared_ptr<ScriptInterpreter> interpreter = interpreter_;
    if (!interpreter) FailScript(ScriptStatus::FunctionNotAvailable);
    try {
        return interpreter->CallFromOutside(function, arguments, statementsLeft);
    } catch (const ScriptAbort& abort) {
        line_ = interpreter->EndLine();
        if (binding_.host && IsScriptError(abort.status)) binding_.host->SetFailedRunner(this);
        throw;
    }
}
