/*
 * Builds a script's code as a run of records of varying length and walks over it again. Each
 * record begins with its length and its token, and walks step on with CODE::Next. Jump targets
 * start as kNoCodePosition and are filled in later by position. A CODE points into the byte
 * vector, so one taken before an append may dangle after it, while a position stays good.
 */
#include "script/code/code_buffer.h"

void CodeBUFFER::AddCode(ScriptToken token, int length) {
    // The length has one byte, so a record cannot exceed 255 bytes.
    code_.push_back(static_cast<uint8_t>(length));
    code_.push_back(static_cast<uint8_t>(token));
    // Adds what remains after the two bytes above, filled with zeros. The single-line mark of an
    // If is therefore off until MarkSingleLine sets it.
    code_.resize(code_.size() + length - CODE::kPlainLength);
}

void CodeBUFFER::AddCommCode(ScriptToken token) {
    const CodePosition position = Length();
    switch (token) {
        case ScriptToken::If:
            AddCode(token, CODE::kIfLength);
            SetOperand(position, kNoCodePosition);
            SetEndTarget(position, kNoCodePosition);
            break;
        case ScriptToken::ElseIf:
        case ScriptToken::For:
        case ScriptToken::Do:
        case ScriptToken::FUNCBEGIN: AddIndexCode(token, kNoCodePosition); break;
        default: AddCode(token, CODE::kPlainLength);
    }
}

void CodeBUFFER::AddIndexCode(ScriptToken token, int32_t operand) {
    const CodePosition position = Length();
    AddCode(token, CODE::kOperandLength);
    SetOperand(position, operand);
}

int32_t CodeBUFFER::AddConst(ConstITEM constant) {
    constants_.push_back(std::move(constant));
    return static_cast<int32_t>(constants_.size() - 1);
}

void CodeBUFFER::SetField(CodePosition at, int32_t field) {
    // Records put fields at any byte offset, so the value is copied, not written through an
    // int32_t pointer.
    std::memcpy(&code_[at], &field, sizeof field);
}

void CodeBUFFER::SetOperand(CodePosition record, int32_t operand) {
    SetField(record + CODE::kOperandAt, operand);
}

void CodeBUFFER::SetEndTarget(CodePosition ifRecord, CodePosition target) {
    SetField(ifRecord + CODE::kEndTargetAt, target);
}

void CodeBUFFER::MarkSingleLine(CodePosition ifRecord) {
    code_[ifRecord + CODE::kSingleLineAt] = 1;
}

std::optional<CODE> CodeBUFFER::FindCode(CODE from, ScriptToken token) {
    for (CODE record = from;; record = record.Next()) {
        if (record.Is(token)) return record;
        if (record.Is(ScriptToken::EndOfLine) || record.Is(ScriptToken::EndOfProgram)) return std::nullopt;
    }
}

std::optional<CODE> CodeBUFFER::AfterParenthesized(CODE open) {
    int depth = 0;
    for (CODE at = open;; at = at.Next()) {
        if (at.Is(ScriptToken::OpenParen)) {
            ++depth;
        } else if (at.Is(ScriptToken::CloseParen)) {
            // In (a(b)c) the depth goes 1, 2, 1, 0, so only the outer parenthesis ends the walk.
            if (--depth == 0) return at.After(CODE::kPlainLength);
        } else if (at.Is(ScriptToken::EndOfLine) || at.Is(ScriptToken::EndOfProgram)) {
            return std::nullopt;
        }
    }
}

// Walks from the first record, and stops only at `record`, which must therefore lie in this
// buffer. A record ahead of any Line record gives 0.
int32_t CodeBUFFER::LineOf(CODE record) const {
    int32_t line = 0;
    for (CODE passed = At(0);; passed = passed.Next()) {
        if (passed.Is(ScriptToken::Line)) line = passed.Operand();
        if (passed == record) return line;
    }
}
