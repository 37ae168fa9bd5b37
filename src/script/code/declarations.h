// What DIM, TYPE, FUNCTION and DECLARE define. A script keeps its own declarations in its CodeBUFFER, and
// the title keeps the PUBLIC ones in its GlobalCONTEXT; both are a DeclarationSet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/code/names.h"
#include "script/code/tokens.h"
#include "script/value/types.h"

// A variable, or a component of a TYPE.
struct VarDEFINE {
    std::string name;
    DeclaredType type;
    std::vector<int32_t> dimensions;  // None for a scalar and for a dynamic array.
    bool dynamic = false;             // Declared with (), to be sized by REDIM.
    int32_t line = 0;                 // Is named when there is no memory for the variable.
};

// A TYPE.
struct StructDEFINE {
    std::string name;
    ScriptNameTable<VarDEFINE> components;
    int depth = 0;  // Levels of TYPE within TYPE, this one included.
};

struct ParamType {
    DeclaredType type;
    bool byRef = false;

    bool operator==(const ParamType&) const = default;
};

// Anything that a script can call.
struct FuncDECLARE {
    std::string name;
    DeclaredType result;
    std::vector<ParamType> parameters;
};

// A script's FUNCTION, or a DECLAREd procedure of a library.
struct ExFuncDECLARE : FuncDECLARE {
    std::optional<std::string> library;
    CodePosition body = kNoCodePosition;
    ScriptNameTable<VarDEFINE> locals;
};

class DeclarationSet {
public:
    static constexpr int kMaxTypes = 30000;

    // Each Add gives the number by which compiled code refers to the declaration.
    int32_t AddVarDefine(VarDEFINE variable) { return variables_.Add(std::move(variable)); }
    // A declaration that repeats an earlier one gives that one's number; one that contradicts it, nothing.
    std::optional<int32_t> AddFuncDecl(ExFuncDECLARE function);
    // False when there are kMaxTypes already.
    bool AddTypeDef(StructDEFINE type);

    std::optional<int32_t> LookupVarDefine(std::string_view name) const { return variables_.Find(name); }
    std::optional<int32_t> LookupFunction(std::string_view name) const { return functions_.Find(name); }
    // The built-in type names are found too.
    std::optional<ScriptType> LookupStruct(std::string_view name) const;

    const ScriptNameTable<VarDEFINE>& Variables() const { return variables_; }
    const ScriptNameTable<ExFuncDECLARE>& Functions() const { return functions_; }
    ExFuncDECLARE& GetFuncDeclare(int32_t index) { return functions_[index]; }
    const ExFuncDECLARE& GetFuncDeclare(int32_t index) const { return functions_[index]; }
    // Null for a type of another set. The built-in types have no components.
    const StructDEFINE* GetTypeDef(ScriptType type) const;

protected:
    explicit DeclarationSet(int firstType) : firstType_(firstType) {}

private:
    int firstType_;
    ScriptNameTable<VarDEFINE> variables_;
    ScriptNameTable<ExFuncDECLARE> functions_;
    ScriptNameTable<StructDEFINE> types_;
};
