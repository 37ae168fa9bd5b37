/*
 * Gathers the families of built-ins into one table indexed by row, and answers lookups and calls
 * from it. LookupFunction turns a name into an id, which is the row plus kFirstBuiltinId, and the
 * call methods go from that id straight to the row without a search. A row with no handler counts
 * as absent in both directions. Names of functions and constants are compared without regard to
 * case.
 */
#include "script/builtins/builtin_host.h"

#include <numbers>
#include <variant>

#include "script/builtins/families.h"

namespace {

struct SysCONSTANT {
    std::string_view name;
    std::variant<int32_t, double> value;
};

// clang-format off
constexpr SysCONSTANT kConstants[] = {
    {"PI", std::numbers::pi}, {"TRUE", 1}, {"FALSE", 0},

    {"OM_APPEND", 1}, {"OM_BINARY", 4}, {"OM_INPUT", 2}, {"OM_OUTPUT", 3}, {"OM_RANDOM", 5},
    // Two of these begin with a zero. Titles may use the spellings with an O as variables of their own.
    {"0A_READ", 1}, {"OA_WRITE", 2}, {"0A_READWRITE", 3},
    {"PRN_CLOSETO", 0}, {"PRN_NEWLINE", 1}, {"PRN_TABPOS", 2},
    {"GD_CURDIR", 0}, {"GD_WINDIR", 1}, {"GD_SYSDIR", 2}, {"GD_TITLEDIR", 3}, {"GD_EXEDIR", 4},
    {"FA_READONLY", 1}, {"FA_HIDDEN", 2}, {"FA_SYSTEM", 4}, {"FA_DIRECTORY", 16}, {"FA_ARCHIVE", 32},
    {"FA_NORMAL", 128},

    // Red is the lowest byte.
    {"COLOR_RED", 0x0000FF},       {"COLOR_GREEN", 0x00FF00},    {"COLOR_BLUE", 0xFF0000},
    {"COLOR_BLACK", 0x000000},     {"COLOR_WHITE", 0xFFFFFF},    {"COLOR_YELLOW", 0x00FFFF},
    {"COLOR_MAGENTA", 0xFF00FF},   {"COLOR_CYAN", 0xFFFF00},     {"COLOR_GRAY", 0x808080},
    {"COLOR_DKRED", 0x000080},     {"COLOR_DKGREEN", 0x008000},  {"COLOR_DKYELLOW", 0x008080},
    {"COLOR_DKBLUE", 0x800000},    {"COLOR_DKMAGENTA", 0x800080}, {"COLOR_CREAM", 0xF0FBFF},
    {"COLOR_LTGRAY", 0xA0A0A0},
};
// clang-format on

}  // namespace

BuiltinHost::BuiltinHost() {
    for (const auto family :
         {sysMathsBuiltins, sysStringBuiltins, sysDateBuiltins, sysFileBuiltins, sysFolderBuiltins}) {
        AddBuiltins(family());
    }
}

void BuiltinHost::AddBuiltins(std::vector<SysFuncDECLARE> rows) {
    // A row outside the table makes at() throw std::out_of_range. A row number used twice keeps
    // the builtin added last.
    for (SysFuncDECLARE& builtin : rows) rows_.at(builtin.row) = std::move(builtin);
}

// WeekDay, in row 41, gets the id 0x10029. The handler is tested first, so that places not filled
// yet cannot match by their empty names.
std::optional<int32_t> BuiltinHost::LookupFunction(std::string_view name) const {
    for (const SysFuncDECLARE& builtin : rows_) {
        if (builtin.handler && platform::EqualsNoCase(builtin.name, name))
            return kFirstBuiltinId + builtin.row;
    }
    return std::nullopt;
}

bool BuiltinHost::IsConstant(std::string_view name) const {
    return GetConstant(name).has_value();
}

std::optional<ConstITEM> BuiltinHost::GetConstant(std::string_view name) const {
    for (const SysCONSTANT& constant : kConstants) {
        if (!platform::EqualsNoCase(constant.name, name)) continue;
        // The alternative held decides the type of the item: PI arrives as a double, TRUE as an
        // int32_t.
        return std::visit([](auto number) { return ConstITEM(number); }, constant.value);
    }
    return std::nullopt;
}

const SysFuncDECLARE* BuiltinHost::FindRow(int32_t id) const {
    // With 120 rows the ids run from 0x10000 to 0x10077. The check comes before the subtraction is
    // used as an index.
    if (id < kFirstBuiltinId || id >= kFirstBuiltinId + kBuiltinCount) return nullptr;
    const SysFuncDECLARE& builtin = rows_[id - kFirstBuiltinId];
    return builtin.handler ? &builtin : nullptr;
}

const FuncDECLARE* BuiltinHost::GetFuncDeclare(int32_t id) const {
    return FindRow(id);
}

// Fills the references and leaves the values empty, which is how ValueOf knows where to read an
// argument. CallFunctionByValue does the reverse.
VALUE BuiltinHost::CallFunction(int32_t id, ScriptArguments arguments, const ScriptTypeScope& types) {
    return RowOf(id).handler({*this, types, arguments, {}});
}

VALUE BuiltinHost::CallFunctionByValue(int32_t id, std::span<const VALUE> values,
                                       const ScriptTypeScope& types) {
    return RowOf(id).handler({*this, types, {}, values});
}

void BuiltinHost::AppendFunctionResult(int32_t id, std::span<const VALUE> values,
                                       const ScriptTypeScope& types, VALUE& text) {
    const SysFuncDECLARE& builtin = RowOf(id);
    // Only built-ins with a STRING result have an appender; the others take the general way of the
    // base class.
    if (!builtin.appender) return SystemCONTEXT::AppendFunctionResult(id, values, types, text);
    builtin.appender({*this, types, {}, values}, text);
}

const SysFuncDECLARE& BuiltinHost::RowOf(int32_t id) const {
    const SysFuncDECLARE* const builtin = FindRow(id);
    // FailScript must not return, as the next line relies on a row being there.
    if (!builtin) FailScript(ScriptStatus::FunctionNotAvailable);
    return *builtin;
}
