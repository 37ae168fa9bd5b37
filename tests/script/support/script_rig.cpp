/*
 * Turns a piece of script text into one string that tells how it went. Run, RunGlobal and Evaluate
 * differ in the kind of script, the runner and the final step, and all pass through Play, which
 * compiles, runs, and collects what PrintText gathered meanwhile. The global context is shared, so
 * names a global script makes PUBLIC are there for later runs on the same rig.
 */
#include "script_rig.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

void Wait(BuiltinHost& host) {
    static_cast<ScriptRig&>(host).onWait();
}

std::string Failure(ScriptStatus status, std::string_view where, int32_t line) {
    std::ostringstream text;
    text << '[' << std::hex << static_cast<int>(status) << '@' << where << std::dec << line << ']';
    return text.str();
}

}  // namespace

ScriptRig::ScriptRig() {
    AddBuiltins({BuiltinRow<StopScript>(51, "Leave"), BuiltinRow<Wait>(62, "Wait")});
    runner.SetStatementLimit(1'000'000);
}

ScriptRig::~ScriptRig() {
    sysCloseFiles(this, true);
}

void ScriptRig::PrintText(std::string_view text, bool newLine) {
    printed_.append(text).append(newLine ? "\n" : "");
}

std::string ScriptRig::Play(std::string_view text, ScriptKind kind, ScriptRUNNER& on,
                            const std::function<ScriptStatus()>& run) {
    ScriptSCANNER scanner;
    std::shared_ptr<CodeBUFFER> code;
    ScriptStatus status = scanner.DoScan(text, this, kind, &globals_, code);
    if (status != ScriptStatus::Ok) return Failure(status, "", scanner.Line());

    // What has been printed so far is set aside and put back afterwards, so a script played while
    // another is under way, as from onWait, returns only its own output.
    std::string outer = std::exchange(printed_, {});
    on.InitRunner(std::move(code), this, &globals_);
    status = run();
    std::string outcome = std::exchange(printed_, std::move(outer));
    if (outcome.ends_with('\n')) outcome.pop_back();
    // Asked before the status is looked at, because the line of a failure inside a global function
    // is held by another runner than `on`.
    if (const ScriptRUNNER* failed = TakeFailedRunner())
        return outcome + Failure(status, "global ", failed->Line());
    return status == ScriptStatus::Ok ? outcome : outcome + Failure(status, "", on.Line());
}

std::string ScriptRig::Run(std::string_view text) {
    return Play(text, ScriptKind::Action, runner, [this] { return runner.DoRun(false); });
}

std::string ScriptRig::RunGlobal(std::string_view text) {
    return Play(text, ScriptKind::PGT_GLOBAL_DEF, globalRunner_, [this] {
        globals_.PrepareRunning(&globalRunner_);
        return globalRunner_.DoRun(true);
    });
}

std::string ScriptRig::Evaluate(std::string_view condition) {
    return Play(condition, ScriptKind::Condition, runner, [this] {
        bool holds = false;
        const ScriptStatus status = runner.GetConditionResult(holds);
        if (status == ScriptStatus::Ok) printed_ += holds ? "true" : "false";
        return status;
    });
}

void ExpectPrograms(std::initializer_list<ScriptCase> cases, std::string_view preamble) {
    constexpr size_t kShownLength = 400;
    for (const auto& [text, outcome] : cases) {
        // The message shows only the start of the text, as some cases run to hundreds of thousands
        // of characters.
        EXPECT_EQ(ScriptRig().Run(std::string(preamble) + text), outcome) << text.substr(0, kShownLength);
    }
}

void ExpectValues(std::initializer_list<ScriptCase> cases) {
    ExpectPrograms(cases, "PRINT ");
}

std::string Repeated(int count, std::string_view text) {
    std::string all;
    for (int copy = 1; copy <= count; ++copy) {
        // Repeated(2, "v@, ") gives "v1, v2, ", and a count of 0 gives an empty string.
        for (const char c : text) all += c == '@' ? std::to_string(copy) : std::string(1, c);
    }
    return all;
}
