/*
 * Resolves TYPE names and codes against two declaration sets and builds starting values from the
 * definitions found. The two Init functions here take the cases that the inline ones in the header
 * pass on, and reach nested components by calling back through InitVarValue.
 */
#include "script/code/type_scope.h"

std::optional<ScriptType> ScriptTypeScope::LookupStruct(std::string_view name) const {
    if (const auto own = script_ ? script_->LookupStruct(name) : std::nullopt) return own;
    return global_ ? global_->LookupStruct(name) : std::nullopt;
}

const StructDEFINE* ScriptTypeScope::GetTypeDef(ScriptType type) const {
    // A global code goes to the title's set even when there is a script, and without a script
    // every code does.
    const DeclarationSet* owner = script_ && !IsGlobalType(type) ? script_ : global_;
    return owner ? owner->GetTypeDef(type) : nullptr;
}

VALUE ScriptTypeScope::InitCompound(DeclaredType type) const {
    if (type.code == ScriptType::FixedString) return VALUE::FixedString({}, type.length);

    const StructDEFINE* definition = GetTypeDef(type.code);
    if (!definition) FailScript(ScriptStatus::NoSuchType);
    std::vector<VarVALUE> components;
    components.reserve(definition->components.Count());
    for (const VarDEFINE& component : definition->components) components.push_back(InitVarValue(component));
    return VALUE::Struct(type.code, std::move(components));
}

VarVALUE ScriptTypeScope::InitCompoundVar(const VarDEFINE& variable) const {
    // Empty parentheses, as in DIM a(), give no sizes to build elements from.
    if (variable.dynamic) return VarVALUE::Unsized(variable.type.code);
    if (variable.dimensions.empty()) return VarVALUE(InitValue(variable.type));
    return {InitValue(variable.type), variable.dimensions};
}
