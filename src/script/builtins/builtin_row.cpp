/*
 * Builds a table row from what the templates read off a handler's type, in ordinary code that need
 * not be repeated for each handler.
 */
#include "script/builtins/builtin_row.h"

SysFuncDECLARE builtin_signature::MakeRow(int32_t row, std::string_view name, ScriptType result,
                                          std::span<const std::optional<ParamType>> parameters,
                                          VALUE (*handler)(const BuiltinCall&),
                                          void (*appender)(const BuiltinCall&, VALUE&)) {
    SysFuncDECLARE builtin{{.name = std::string(name), .result = {result}}, row, handler, appender};
    for (const std::optional<ParamType>& parameter : parameters) {
        // Parameters that scripts do not see come as nullopt and are left out.
        if (parameter) builtin.parameters.push_back(*parameter);
    }
    return builtin;
}
