// The state of one compile, behind ScriptSCANNER. compiler.cpp turns tokens into records, and
// declaration_parser.cpp reads the statements that declare things and leave no record.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/code/code_buffer.h"
#include "script/code/type_scope.h"
#include "script/compiler/linker.h"
#include "script/compiler/scanner.h"

class ScriptCompiler {
public:
    ScriptCompiler(std::string_view text, const SystemCONTEXT* host, ScriptKind kind, GlobalCONTEXT* globals,
                   CodeBUFFER& code);

    // Throws ScriptAbort at the first error, and Line() then names its line.
    void Compile();
    int32_t Line() const { return line_; }

private:
    struct ParamDEFINE {
        std::string name;
        ParamType declared;
        ScriptType treatedAs;  // What TREAT has said of an ANY parameter; else the declared type.
    };

    struct FunctionHeader {
        ExFuncDECLARE declaration;
        ScriptNameTable<ParamDEFINE> parameters;

        void AddParamDef(ParamDEFINE parameter) {
            declaration.parameters.push_back(parameter.declared);
            parameters.Add(std::move(parameter));
        }
    };

    // The FUNCTION whose body is being compiled.
    struct OpenFunction {
        DeclarationSet* owner;
        int32_t index;
        CodePosition begin;
        ScriptNameTable<ParamDEFINE> parameters;

        ExFuncDECLARE& Declaration() const { return owner->GetFuncDeclare(index); }
    };

    // The types of the values before each open parenthesis, so that a(i).x finds the TYPE of a.
    using TokenSTACK = std::vector<ScriptType>;

    // Tokens
    void ScanToken();
    void BeginLine();
    void NextLine();
    void ScanOperator();
    void ScanNumber();
    int32_t ScanLabelNumber();
    void AddLabel(int32_t number);
    void ScanWord();
    void ScanKeyword(ScriptToken keyword);
    void ScanEnd();
    void ScanJump(ScriptToken keyword);
    void Emit(ScriptToken token);
    void Emit(ScriptToken token, int32_t operand);
    void EmitConstant(ConstITEM constant);

    // Names
    void ScanName();
    bool EmitHostConstant(std::string_view name);
    bool EmitFunction(std::string_view name);
    ScriptType EmitComponent(std::string_view name);
    std::optional<ScriptType> EmitKnownVariable(std::string_view name);
    ScriptType EmitNewVariable(std::string name, ScriptType type);
    bool LookupReturn(std::string_view name) const;
    std::optional<int32_t> LookupParam(std::string_view name) const;
    std::optional<int32_t> LookupLocal(std::string_view name) const;
    ScriptStatus LookupNameUsed(std::string_view name) const;
    int32_t AddVarDefine(VarDEFINE variable);

    // Declarations
    void ScanPublic();
    void ScanDIM(bool isPublic);
    void ScanTYPE(DeclarationSet& owner);
    void ScanComponent(StructDEFINE& type);
    VarDEFINE ScanVariable(std::string name, bool inList);
    std::vector<int32_t> ScanDimensions();
    DeclaredType ScanTypeName(ScriptStatus missing = ScriptStatus::TypeNameExpected);
    void ScanDeclare(DeclarationSet& owner);
    void ScanFuncBegin(DeclarationSet& owner);
    void ScanFuncEnd();
    FunctionHeader ScanFunction(bool inLibrary);
    std::string ScanLibraryName();
    ParamDEFINE ScanParameter();
    void ScanTreat();
    void ScanDATA();

    // Each of these passes over blanks first.
    char Peek();
    bool Accept(char sign);
    bool Accept(ScriptToken keyword);
    std::string ExpectName();
    std::string ExpectNewName();
    void ExpectLineEnd();
    VALUE ExpectString();

    std::string_view rest_;
    const SystemCONTEXT* host_;
    ScriptKind kind_;
    GlobalCONTEXT* globals_;
    CodeBUFFER& code_;
    ScriptTypeScope types_;

    int32_t line_ = 1;
    CodePosition lineRecord_ = 0;
    ScriptToken lastToken_ = ScriptToken::Line;  // Line until the line has a record of its own.
    ScriptType lastType_ = ScriptType::Any;      // Of the last variable or component: what a dot refers to.
    TokenSTACK outerTypes_;
    ScriptLabels labels_;
    std::optional<OpenFunction> function_;
};
