// All that the engine knows of its host: named functions and constants, and where PRINT and INPUT go.
// As it stands, it is a host that offers nothing. BuiltinHost adds the built-in library.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "script/code/code_buffer.h"
#include "script/code/type_scope.h"
#include "script/value/variable.h"

class ScriptRUNNER;

// One row of an INPUT statement.
struct ScriptInputItem {
    std::optional<std::string> prompt;
    std::string text;  // The variable's present value; the host replaces it with what the user typed.
};

constexpr size_t kMaxScriptInputItems = 10;

class SystemCONTEXT {
public:
    virtual ~SystemCONTEXT() = default;

    // The id by which compiled code calls the function.
    virtual std::optional<int32_t> LookupFunction(std::string_view name) const;
    virtual bool IsConstant(std::string_view name) const;
    virtual std::optional<ConstITEM> GetConstant(std::string_view name) const;

    // The arguments have been converted to the declared types, and the result must have the declared one.
    // FailScript and StopScript end the run from within; other exceptions pass on to the run's caller.
    virtual VALUE CallFunction(int32_t id, ScriptArguments arguments, const ScriptTypeScope& types);
    // The same for a function whose parameters are all numbers and STRINGs passed by value: the arguments
    // in their order, each converted already. Unless the host takes them so, they go to CallFunction.
    virtual VALUE CallFunctionByValue(int32_t id, std::span<const VALUE> values,
                                      const ScriptTypeScope& types);
    // The same for a function whose result is a STRING, which is appended to `text` (VALUE::Append) instead.
    // No argument holds bytes of its own, so whatever the result is a piece of stays while it is appended.
    virtual void AppendFunctionResult(int32_t id, std::span<const VALUE> values, const ScriptTypeScope& types,
                                      VALUE& text);
    // Null for an id that is not the host's. A declaration stays where it is while the host lives: scripts
    // keep to what they were compiled with, and a runner holds on to it.
    virtual const FuncDECLARE* GetFuncDeclare(int32_t id) const;

    virtual void PrintText(std::string_view text, bool newLine);
    // False when the user cancels.
    virtual bool InputValues(std::span<ScriptInputItem> items);

    // A global function has failed, and this runner's Line() tells where.
    virtual void SetFailedRunner(ScriptRUNNER* runner);
};
