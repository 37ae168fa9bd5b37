// A built-in is a plain C++ function and one row. The script's signature is read off the function's:
//
//     void GotoNamedPage(const std::string& pageName, int32_t gotoState) {
//         ...
//         StopScript();
//     }
//     BuiltinRow<GotoNamedPage>(44, "GotoNamedPage"),
//
//     parameter                              result
//     int32_t, bool       INTEGER            int32_t, bool     INTEGER
//     double              DOUBLE             void              INTEGER 0
//     const std::string&  STRING             int8_t            BYTE
//     std::string_view    STRING             double            DOUBLE
//     const VALUE&        ANY                std::string       STRING
//     const VarReference& BYREF ANY          std::string_view  STRING of bytes that outlive the call,
//     IntegerReference    BYREF INTEGER                        such as a piece of a string argument
//
// A handler may also ask for `BuiltinHost&` and `const ScriptTypeScope&`, of which scripts see nothing.
// It ends the run with FailScript(status) or StopScript().
#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "script/code/type_scope.h"
#include "script/value/variable.h"

class BuiltinHost;

// The arguments come as references, or, where every parameter is a number or a STRING, as plain values.
struct BuiltinCall {
    BuiltinHost& host;
    const ScriptTypeScope& types;
    ScriptArguments arguments;
    std::span<const VALUE> values;
};

struct SysFuncDECLARE : FuncDECLARE {
    int32_t row = 0;  // The built-in's id, less kFirstBuiltinId.
    VALUE (*handler)(const BuiltinCall&) = nullptr;
    // For a STRING result, the same with the result appended to a text instead (VALUE::AppendResult).
    void (*appender)(const BuiltinCall&, VALUE& text) = nullptr;
};

class IntegerReference {
public:
    explicit IntegerReference(const VarReference& variable) : variable_(variable) {}

    int32_t Get() const { return variable_.Value().Integer(); }
    void Set(int32_t integer) const { variable_.Store(integer); }

private:
    const VarReference& variable_;
};

namespace builtin_signature {

template <class T, class... Candidates>
concept OneOf = (std::same_as<std::remove_cvref_t<T>, Candidates> || ...);

// Nothing for a parameter that scripts do not see.
template <class T>
constexpr std::optional<ParamType> ParameterOf() {
    if (OneOf<T, int32_t, bool>) return ParamType{{ScriptType::Integer}};
    if (OneOf<T, double>) return ParamType{{ScriptType::Double}};
    if (OneOf<T, std::string, std::string_view>) return ParamType{{ScriptType::String}};
    if (OneOf<T, VALUE>) return ParamType{{ScriptType::Any}};
    if (OneOf<T, VarReference>) return ParamType{{ScriptType::Any}, true};
    if (OneOf<T, IntegerReference>) return ParamType{{ScriptType::Integer}, true};
    return std::nullopt;
}

// An argument that the handler takes by value. It has been converted to the parameter's type already.
inline const VALUE& ValueOf(const BuiltinCall& call, size_t index) {
    if (!call.values.empty()) return call.values[index];
    const VarReference& argument = call.arguments[index].reference;
    const VALUE* const plain = argument.Plain();
    return plain ? *plain : argument.Value();
}

template <class T>
decltype(auto) ArgumentAs(const BuiltinCall& call, size_t index) {
    // clang-format off
    if constexpr (OneOf<T, int32_t, bool>) return static_cast<T>(ValueOf(call, index).Integer());
    else if constexpr (OneOf<T, double>) return ValueOf(call, index).Double();
    else if constexpr (OneOf<T, std::string, std::string_view>) return ValueOf(call, index).Bytes();
    else if constexpr (OneOf<T, VALUE>) return call.arguments[index].reference.Value();
    else if constexpr (OneOf<T, VarReference>) return (call.arguments[index].reference);
    else if constexpr (OneOf<T, IntegerReference>) return IntegerReference(call.arguments[index].reference);
    else if constexpr (OneOf<T, ScriptTypeScope>) return (call.types);
    else if constexpr (OneOf<T, BuiltinHost>) return (call.host);
    // clang-format on
}

template <OneOf<void, int32_t, bool, int8_t, double, std::string, std::string_view> T>
constexpr ScriptType kResultOf = OneOf<T, std::string, std::string_view> ? ScriptType::String
                                 : OneOf<T, double>                      ? ScriptType::Double
                                 : OneOf<T, int8_t>                      ? ScriptType::Byte
                                                                         : ScriptType::Integer;

template <auto kHandler, class Result, class... Parameters>
struct Adapter {
    static constexpr std::array<std::optional<ParamType>, sizeof...(Parameters)> kParameters{
        ParameterOf<Parameters>()...};

    // Which of the script's arguments belongs to the handler's parameter.
    static constexpr size_t ArgumentFor(size_t parameter) {
        size_t argument = 0;
        for (size_t before = 0; before < parameter; ++before) argument += kParameters[before].has_value();
        return argument;
    }

    template <size_t... kIndexes>
    static Result Invoke([[maybe_unused]] const BuiltinCall& call, std::index_sequence<kIndexes...>) {
        return kHandler(ArgumentAs<Parameters>(call, ArgumentFor(kIndexes))...);
    }

    static VALUE Call(const BuiltinCall& call) {
        constexpr std::index_sequence_for<Parameters...> kAll;
        if constexpr (std::is_void_v<Result>) {
            Invoke(call, kAll);
            return {};
        } else if constexpr (std::is_integral_v<Result>) {
            return VALUE(int32_t{Invoke(call, kAll)}, kResultOf<Result>);
        } else if constexpr (std::is_same_v<Result, std::string_view>) {
            return VALUE::StringOf(Invoke(call, kAll));
        } else {
            return VALUE(Invoke(call, kAll));
        }
    }

    static void AppendTo(const BuiltinCall& call, VALUE& text) {
        constexpr std::index_sequence_for<Parameters...> kAll;
        if constexpr (std::is_same_v<Result, std::string_view>) {
            text.AppendResult(Invoke(call, kAll));
        } else {
            const std::string result = Invoke(call, kAll);
            text.AppendResult(result);
        }
    }
};

SysFuncDECLARE MakeRow(int32_t row, std::string_view name, ScriptType result,
                       std::span<const std::optional<ParamType>> parameters,
                       VALUE (*handler)(const BuiltinCall&), void (*appender)(const BuiltinCall&, VALUE&));

template <auto kHandler, class Result, class... Parameters>
SysFuncDECLARE RowOf(int32_t row, std::string_view name, Result (*)(Parameters...)) {
    using Glue = Adapter<kHandler, Result, Parameters...>;
    void (*appender)(const BuiltinCall&, VALUE&) = nullptr;
    if constexpr (OneOf<Result, std::string, std::string_view>) appender = &Glue::AppendTo;
    return MakeRow(row, name, kResultOf<Result>, Glue::kParameters, &Glue::Call, appender);
}

}  // namespace builtin_signature

template <auto kHandler>
SysFuncDECLARE BuiltinRow(int32_t row, std::string_view name) {
    return builtin_signature::RowOf<kHandler>(row, name, +kHandler);
}
