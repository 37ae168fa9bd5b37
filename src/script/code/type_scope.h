// The TYPEs that one script can see, its own and the title's, and the making of fresh values of them.
#pragma once

#include "script/code/declarations.h"
#include "script/value/variable.h"

class ScriptTypeScope {
public:
    // Either may be null.
    ScriptTypeScope(const DeclarationSet* script, const DeclarationSet* global)
        : script_(script), global_(global) {}

    // The script's TYPEs hide the title's.
    std::optional<ScriptType> LookupStruct(std::string_view name) const;
    // Null when the type is not of this scope.
    const StructDEFINE* GetTypeDef(ScriptType type) const;

    // Zero, empty, or made of such components.
    VALUE InitValue(DeclaredType type) const {
        return type.code < ScriptType::FixedString ? VALUE::Zero(type.code) : InitCompound(type);
    }
    VarVALUE InitVarValue(const VarDEFINE& variable) const {
        return IsPlain(variable) ? VarVALUE(VALUE::Zero(variable.type.code)) : InitCompoundVar(variable);
    }
    // A scalar number or STRING, which starts as a zero or an empty string and owns nothing else.
    static bool IsPlain(const VarDEFINE& variable) {
        return !variable.dynamic && variable.dimensions.empty() &&
               variable.type.code < ScriptType::FixedString;
    }

private:
    VALUE InitCompound(DeclaredType type) const;
    VarVALUE InitCompoundVar(const VarDEFINE& variable) const;

    const DeclarationSet* script_;
    const DeclarationSet* global_;
};
