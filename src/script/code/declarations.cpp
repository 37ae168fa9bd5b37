/*
 * Registers functions and types by name and turns type names into codes and back. Built-in codes
 * index a fixed table, while a set's own types are numbered from its firstType_.
 */
#include "script/code/declarations.h"

#include <array>

namespace {

// In the order of their type codes.
const std::array<StructDEFINE, STRUCTBEGIN> kBuiltinTypes{
    {{"ANY"}, {"BYTE"}, {"SHORT"}, {"INTEGER"}, {"DOUBLE"}, {"SINGLE"}, {"STRING"}, {"STRING*"}}};

bool SameLibrary(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    // Two absent libraries match, but an absent one never matches a named one.
    return a && b ? platform::EqualsNoCase(*a, *b) : a == b;
}

bool Agree(const ExFuncDECLARE& a, const ExFuncDECLARE& b) {
    return a.result == b.result && a.parameters == b.parameters && SameLibrary(a.library, b.library);
}

}  // namespace

std::optional<int32_t> DeclarationSet::AddFuncDecl(ExFuncDECLARE function) {
    const std::optional<int32_t> earlier = functions_.Find(function.name);
    if (!earlier) return functions_.Add(std::move(function));
    // A matching repeat is dropped and the earlier declaration stays, with its body and locals.
    return Agree(functions_[*earlier], function) ? earlier : std::nullopt;
}

bool DeclarationSet::AddTypeDef(StructDEFINE type) {
    if (types_.Count() == kMaxTypes) return false;
    types_.Add(std::move(type));
    return true;
}

std::optional<ScriptType> DeclarationSet::LookupStruct(std::string_view name) const {
    // Built-in names are tried first, so a TYPE of the same name cannot hide one.
    for (int code = 0; code < STRUCTBEGIN; ++code) {
        if (platform::EqualsNoCase(kBuiltinTypes[code].name, name)) return static_cast<ScriptType>(code);
    }
    if (const auto index = types_.Find(name)) return static_cast<ScriptType>(firstType_ + *index);
    return std::nullopt;
}

const StructDEFINE* DeclarationSet::GetTypeDef(ScriptType type) const {
    if (!IsStructType(type)) return &kBuiltinTypes[static_cast<size_t>(type)];
    const int index = static_cast<int>(type) - firstType_;
    // A code of another set falls outside this range. The pointer leads into a vector, so a later
    // AddTypeDef may invalidate it.
    return index >= 0 && index < types_.Count() ? &types_[index] : nullptr;
}
