// A host with the built-in library: the constants, and the built-ins that need no play window (maths 0-12,
// strings 13-32, date and time 33-41, files 83-99). The player's host derives from it and adds the rest.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "script/builtins/builtin_row.h"
#include "script/system_context.h"

constexpr int32_t kFirstBuiltinId = 0x10000;
constexpr int32_t kBuiltinCount = 120;

// The play window for which scripts are running, as far as these built-ins know it.
struct ScriptWindow {
    const void* identity = nullptr;  // Tells whose files are whose.
    std::string titlePath;
    uint32_t playTime = 0;  // In milliseconds.
};

class BuiltinHost : public SystemCONTEXT {
public:
    BuiltinHost();

    // Each row goes to its own place, so families may be added in any order.
    void AddBuiltins(std::vector<SysFuncDECLARE> rows);

    // Nothing while no window is bound, as when the title's global script runs.
    virtual std::optional<ScriptWindow> BoundWindow() const { return std::nullopt; }

    // The runner of a global function that has failed since the last time of asking, or null.
    ScriptRUNNER* TakeFailedRunner() { return std::exchange(failedRunner_, nullptr); }

    std::optional<int32_t> LookupFunction(std::string_view name) const override;
    bool IsConstant(std::string_view name) const override;
    std::optional<ConstITEM> GetConstant(std::string_view name) const override;
    // All three reach the same handlers: a host built on this one cannot take one of them over alone.
    VALUE CallFunction(int32_t id, ScriptArguments arguments, const ScriptTypeScope& types) final;
    VALUE CallFunctionByValue(int32_t id, std::span<const VALUE> values, const ScriptTypeScope& types) final;
    void AppendFunctionResult(int32_t id, std::span<const VALUE> values, const ScriptTypeScope& types,
                              VALUE& text) final;
    const FuncDECLARE* GetFuncDeclare(int32_t id) const override;
    void SetFailedRunner(ScriptRUNNER* runner) override { failedRunner_ = runner; }

private:
    const SysFuncDECLARE* FindRow(int32_t id) const;
    // Fails with FunctionNotAvailable where there is none.
    const SysFuncDECLARE& RowOf(int32_t id) const;

    std::array<SysFuncDECLARE, kBuiltinCount> rows_;
    ScriptRUNNER* failedRunner_ = nullptr;
};

// Closes the files that the scripts of that window have left open, and if asked the directory search.
void sysCloseFiles(const void* window, bool closeSearch);
