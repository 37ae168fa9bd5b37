// The compiled form of a script is a string of records, one for each token of the text:
//
//     length token                                      2 bytes
//     length token operand                              6 bytes
//     length IF    false-target end-target single-line  11 bytes
//
// Each line is a Line record, the line's tokens and an EndOfLine; EndOfProgram follows the last.
#pragma once

#include <cstdint>
#include <cstring>

enum class ScriptToken : uint8_t {
    // The operand of these is an index into the table that the name suggests.
    ModuleVariable = 0,
    LocalVariable = 1,
    GlobalVariable = 2,
    Parameter = 3,
    Result = 4,  // The function's own name, used as a variable. No operand.
    Component = 5,
    Constant = 6,
    Label = 7,      // First the label's number; once linked, a code position or the index of a DATA item.
    FUNCBEGIN = 9,  // The operand is the position after END FUNCTION.
    HostFunction = 10,
    GlobalFunction = 11,
    ScriptFunction = 12,

    If = 15,
    Then,
    ElseIf,  // The operand is the position of the next branch's line.
    Else,
    EndIf,
    For,  // The operand is the position of the end of the NEXT line.
    To,
    Step,
    Next,
    Goto,
    Gosub,
    Return,
    End,
    Input,
    Print,
    Dim,
    As,
    Type,
    Exit,
    Do,  // The operand is the position of the end of the LOOP line.
    While,
    Until,
    Loop,
    Function,
    Sub,
    ByVal,
    ByRef,
    Breakpoint,
    Lib,
    Declare,
    Public,
    Read,
    Data,
    Restore,
    Rem,
    Treat = 51,
    Redim,
    Preserve,
    Mod,
    Xor,
    Like,

    Times = 60,
    Plus,
    Minus,
    Divide,
    IntegerDivide,
    Power,
    Greater,
    Equal,
    Less,
    GreaterOrEqual,
    LessOrEqual,
    NotEqual,
    OpenParen,
    CloseParen,
    Comma,
    Semicolon,
    Dot = 78,
    Line,  // The operand is the line's number.
    EndOfLine,
    EndOfProgram,
    And,
    Or,
    Not,
};

constexpr bool IsVariableToken(ScriptToken token) {
    return token <= ScriptToken::Result;
}

constexpr bool IsCallToken(ScriptToken token) {
    return token >= ScriptToken::HostFunction && token <= ScriptToken::ScriptFunction;
}

// A byte offset from the start of the code.
using CodePosition = int32_t;
constexpr CodePosition kNoCodePosition = -1;

// A view of one record.
class CODE {
public:
    static constexpr int kPlainLength = 2;
    static constexpr int kOperandLength = 6;
    static constexpr int kIfLength = 11;

    // Where the fields lie. An IF's operand is its false target.
    static constexpr int kOperandAt = 2;
    static constexpr int kEndTargetAt = 6;
    static constexpr int kSingleLineAt = 10;

    CODE() = default;
    explicit CODE(const uint8_t* bytes) : bytes_(bytes) {}

    const uint8_t* Bytes() const { return bytes_; }
    ScriptToken Token() const { return static_cast<ScriptToken>(bytes_[1]); }
    bool Is(ScriptToken token) const { return Token() == token; }
    int32_t Operand() const { return Field(kOperandAt); }
    CodePosition EndTarget() const { return Field(kEndTargetAt); }
    bool IsSingleLine() const { return bytes_[kSingleLineAt] != 0; }

    CODE Next() const { return After(bytes_[0]); }
    // The same for a caller that knows the length, and need not wait for it to be read.
    CODE After(int length) const { return CODE(bytes_ + length); }

    bool operator==(const CODE&) const = default;

private:
    int32_t Field(int at) const {
        int32_t field;
        std::memcpy(&field, bytes_ + at, sizeof field);
        return field;
    }

    const uint8_t* bytes_ = nullptr;
};

// How many blocks of each kind may be open, in the text and in a run.
constexpr size_t kMaxOpenIfs = 40;
constexpr size_t kMaxOpenLoops = 20;
