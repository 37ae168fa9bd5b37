// Compiles and runs script text as a play window would, and tells what came of it in one string.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "script/builtins/builtin_host.h"
#include "script/compiler/scanner.h"
#include "script/global_context.h"
#include "script/runner/runner.h"

// Adds two built-ins: Leave() stops the run, and Wait() calls `onWait`.
class ScriptRig : public BuiltinHost {
public:
    ScriptRig();
    ~ScriptRig() override;

    // What the script has printed, less the last line end, and then "[status@line]" unless all went well.
    // A failure in a global function shows as "[status@global line]".
    std::string Run(std::string_view text);
    std::string RunGlobal(std::string_view text);
    // "true", "false" or the failure.
    std::string Evaluate(std::string_view condition);

    std::optional<ScriptWindow> BoundWindow() const override { return window; }
    void PrintText(std::string_view text, bool newLine) override;
    bool InputValues(std::span<ScriptInputItem> items) override { return onInput && onInput(items); }

    std::optional<ScriptWindow> window = ScriptWindow{this};
    std::function<void()> onWait;
    std::function<bool(std::span<ScriptInputItem>)> onInput;
    ScriptRUNNER runner;

private:
    std::string Play(std::string_view text, ScriptKind kind, ScriptRUNNER& on,
                     const std::function<ScriptStatus()>& run);

    GlobalCONTEXT globals_;
    ScriptRUNNER globalRunner_;
    std::string printed_;
};

struct ScriptCase {
    std::string text;
    std::string outcome;
};

// Each case has a rig of its own, and comes after the preamble's lines.
void ExpectPrograms(std::initializer_list<ScriptCase> cases, std::string_view preamble = {});
// Each case's text is what follows PRINT.
void ExpectValues(std::initializer_list<ScriptCase> cases);

// `count` copies, with each @ replaced by the number of the copy, from 1.
std::string Repeated(int count, std::string_view text);
