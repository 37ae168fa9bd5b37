// One compiled script: its records and the tables that they point into. The compiler fills it once, and
// runners only read it. It is held by shared_ptr, so its owner may drop it while it runs.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "script/code/declarations.h"
#include "script/code/tokens.h"
#include "script/value/value.h"

// A literal, a host's constant or a DATA item.
using ConstITEM = VALUE;

class CodeBUFFER : public DeclarationSet {
public:
    CodeBUFFER() : DeclarationSet(STRUCTBEGIN) {}

    // A keyword or operator, with its jump targets still open if it has any.
    void AddCommCode(ScriptToken token);
    void AddIndexCode(ScriptToken token, int32_t operand);
    int32_t AddConst(ConstITEM constant);
    void AddData(ConstITEM item) { data_.push_back(std::move(item)); }

    void SetOperand(CodePosition record, int32_t operand);
    void SetEndTarget(CodePosition ifRecord, CodePosition target);
    void MarkSingleLine(CodePosition ifRecord);

    std::span<const uint8_t> Bytes() const { return code_; }
    CodePosition Length() const { return static_cast<CodePosition>(code_.size()); }
    CODE At(CodePosition position) const { return CODE(code_.data() + position); }
    CodePosition PositionOf(CODE record) const {
        return static_cast<CodePosition>(record.Bytes() - code_.data());
    }
    std::span<const ConstITEM> Constants() const { return constants_; }
    std::span<const ConstITEM> Data() const { return data_; }

    // The first record with that token from `from` to the end of its line, which may be what is sought.
    static std::optional<CODE> FindCode(CODE from, ScriptToken token);
    // The record after the parenthesized list that begins at `open`; none when the line ends first.
    static std::optional<CODE> AfterParenthesized(CODE open);

    // The number of the source line that the record belongs to.
    int32_t LineOf(CODE record) const;

private:
    void AddCode(ScriptToken token, int length);
    void SetField(CodePosition at, int32_t field);

    std::vector<uint8_t> code_;
    std::vector<ConstITEM> constants_;
    std::vector<ConstITEM> data_;
};
