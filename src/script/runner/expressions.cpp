// Expressions, variable references and assignment.
//
// Most operands pass through every level of the grammar untouched, so the levels are forced inline into two
// functions: eval_cond1 for the logical ones and eval_exp1 for the arithmetic.

#include "script/global_context.h"
#include "script/runner/interpreter.h"
#include "script/runner/operators.h"
#include "script/value/numbers.h"

// An element of an array variable whose subscripts are all constants or plain variables, within bounds. For
// anything else, which the full reading of a reference reports on, this gives false. Nothing in such
// subscripts can change the array, so the element's number holds until the script goes on.
bool ScriptInterpreter::LocatePlainElement(CODE record, VarVALUE*& array, uint32_t& offset, CODE& next) {
    if (record.Token() > GlobalVariable) return false;
    CODE at = record.After(CODE::kOperandLength);
    if (!at.Is(OpenParen)) return false;
    VarVALUE& variable = VariableAt(record);
    if (!variable.IsArray() || variable.IsUnsized()) return false;
    const std::span<const int32_t> sizes = variable.Dimensions();
    uint32_t position = 0;
    for (size_t dimension = 0; dimension < sizes.size(); ++dimension) {
        const CODE subscriptAt = at.After(CODE::kPlainLength);
        CountListItem(subscriptAt);
        const VALUE* const subscript = PlainScalarAt(subscriptAt, at);
        if (!subscript || !at.Is(dimension + 1 == sizes.size() ? CloseParen : Comma)) return false;
        int32_t index;
        if (!scriptTryIndex(*subscript, index)) return false;
        if (index < 1 || index > sizes[dimension]) return false;
        position = position * static_cast<uint32_t>(sizes[dimension]) + static_cast<uint32_t>(index - 1);
    }
    next = at.After(CODE::kPlainLength);
    if (next.Is(Dot)) return false;
    array = &variable;
    offset = position;
    return true;
}

const VALUE* ScriptInterpreter::PlainElementAt(CODE record, CODE& next) {
    VarVALUE* array;
    uint32_t offset;
    if (!LocatePlainElement(record, array, offset, next)) return nullptr;
    return &array->Elements()[offset];
}

// variable = expression, read from its records.
void ScriptInterpreter::ReadAssignment() {
    const CODE name = pc_;
    uint32_t offset;
    CODE next;
    if (VALUE* const plain = TakePlainVariable()) {
        Expect(Equal);
        const bool appends = plain->Type() == ScriptType::String && At(name.Token()) &&
                             (name.Is(Result) || pc_.Operand() == name.Operand()) && pc_.Next().Is(Plus);
        appends ? AppendTo(*plain) : plain->Assign(eval_cond1());
    } else if (VarVALUE * array; LocatePlainElement(pc_, array, offset, next)) {
        // Its number is kept, not its address: a function on the right may REDIM the array.
        pc_ = next;
        Expect(Equal);
        VALUE value = eval_cond1();
        const std::span<VALUE> elements = array->Elements();
        if (offset >= elements.size()) FailScript(ScriptStatus::SubscriptOutOfRange);
        elements[offset].Assign(std::move(value));
    } else {
        const VarReference target = GetOneValueAddress();
        Expect(Equal);
        VALUE value = eval_cond1();
        target.Value().Assign(std::move(value));
    }
    if (!AtStatementEnd()) FailScript(ScriptStatus::Syntax);
}

// text = text + product {+ product}. The text grows in place, so building a string takes linear time.
void ScriptInterpreter::AppendTo(VALUE& text) {
    VALUE before = text;  // A function on the right may change the variable.
    ToNextCode();
    Expect(Plus);
    VALUE tail = eval_exp2();
    if (!tail.IsString()) FailScript(ScriptStatus::TypeMismatch);
    while (Accept(Plus)) {
        if (!AppendCallResult(tail)) scriptAdd(tail, eval_exp2());
    }
    if (At(Minus) || IsComparisonToken(pc_.Token())) FailScript(ScriptStatus::TypeMismatch);
    text = std::move(before);
    text.Append(tail.Text());
}

bool ScriptInterpreter::EvalCondition() {
    return scriptIsTrue(eval_cond1());
}

namespace {

// The one named result lets the compiler build it in its caller's place.
[[gnu::always_inline]] inline VALUE Combine(const VALUE& left, ScriptToken operation, const VALUE& right) {
    VALUE result = left;
    LevelOf(operation) == OperatorLevel::Sum ? ApplySum(result, operation, right)
                                             : ApplyProduct(result, operation, right);
    return result;
}

}  // namespace

// Most expressions begin with a plain operand, and need not descend through every level of the grammar to
// read it. Many are that operand alone, or two with an operator between them and nothing after them that
// binds them otherwise: those are worked out at once.
VALUE ScriptInterpreter::eval_cond1() {
    const NestingGuard nesting;
    CODE next;
    const VALUE* const first = PlainOperandAt(pc_, next);
    if (!first) return EvalLogical();
    const ScriptToken operation = next.Token();
    const OperatorLevel level = LevelOf(operation);
    if (level == OperatorLevel::None) {
        pc_ = next;
        return *first;
    }
    if (level != OperatorLevel::Comparison && level != OperatorLevel::Sum && level != OperatorLevel::Product)
        return EvalAfter(*first, next);
    // What follows a plain second operand is seen before the operand is looked for.
    const CODE secondAt = next.After(CODE::kPlainLength);
    if (!secondAt.Is(Constant) && !IsVariableToken(secondAt.Token())) return EvalAfter(*first, next);
    const CODE afterName = secondAt.After(secondAt.Is(Result) ? CODE::kPlainLength : CODE::kOperandLength);
    if (LevelOf(afterName.Token()) != OperatorLevel::None) return EvalAfter(*first, next);
    CODE end;
    const VALUE* const second = PlainOperandAt(secondAt, end);
    if (!second || LevelOf(end.Token()) != OperatorLevel::None) return EvalAfter(*first, next);
    pc_ = end;
    if (level == OperatorLevel::Comparison) return VALUE(int32_t{CompareValue(*first, *second, operation)});
    return Combine(*first, operation, *second);
}

// The rest of an expression whose first operand has been read: what each level would do after it.
VALUE ScriptInterpreter::EvalAfter(const VALUE& first, CODE next) {
    VALUE left = first;
    pc_ = next;
    ContinuePower(left);
    ContinueProduct(left);
    ContinueSum(left);
    ContinueComparison(left);
    ContinueBoth(left);
    ContinueEither(left);
    return left;
}

// expression: conjunction {(OR | XOR) conjunction}
VALUE ScriptInterpreter::EvalLogical() {
    VALUE left = eval_cond2();
    ContinueEither(left);
    return left;
}

[[gnu::always_inline]] inline void ScriptInterpreter::ContinueEither(VALUE& left) {
    while (LevelOf(pc_.Token()) == OperatorLevel::Either && left.IsNumber()) {
        const ScriptToken operation = TakeOperator();
        scriptCombineBits(left, eval_cond2(), operation);
    }
}

// conjunction: negation {AND negation}
[[gnu::always_inline]] inline VALUE ScriptInterpreter::eval_cond2() {
    VALUE left = eval_cond3();
    ContinueBoth(left);
    return left;
}

[[gnu::always_inline]] inline void ScriptInterpreter::ContinueBoth(VALUE& left) {
    while (left.IsNumber() && Accept(And)) scriptCombineBits(left, eval_cond3(), And);
}

// negation: [NOT] comparison
[[gnu::always_inline]] inline VALUE ScriptInterpreter::eval_cond3() {
    const bool negated = Accept(Not);
    VALUE operand = eval_cond4();
    if (negated) operand.SetInteger(!scriptIsTrue(operand));
    return operand;
}

// comparison: sum [(> | = | < | >= | <= | <> | LIKE) sum]
[[gnu::always_inline]] inline VALUE ScriptInterpreter::eval_cond4() {
    VALUE left = eval_exp1();
    ContinueComparison(left);
    return left;
}

[[gnu::always_inline]] inline void ScriptInterpreter::ContinueComparison(VALUE& left) {
    if (IsComparisonToken(pc_.Token())) {
        const ScriptToken comparison = TakeOperator();
        left = VALUE(int32_t{CompareValue(left, eval_exp1(), comparison)});
    }
}

// sum: [+ | -] product {(+ | -) product}
VALUE ScriptInterpreter::eval_exp1() {
    const bool negative = !Accept(Plus) && Accept(Minus);
    VALUE left = eval_exp2();
    if (negative) scriptNegate(left);
    ContinueSum(left);
    return left;
}

[[gnu::always_inline]] inline void ScriptInterpreter::ContinueSum(VALUE& left) {
    while (LevelOf(pc_.Token()) == OperatorLevel::Sum) {
        const ScriptToken operation = TakeOperator();
        ApplySum(left, operation, eval_exp2());
    }
}

// product: power {(* | / | \ | MOD) power}
[[gnu::always_inline]] inline VALUE ScriptInterpreter::eval_exp2() {
    VALUE left = eval_exp3();
    ContinueProduct(left);
    return left;
}

[[gnu::always_inline]] inline void ScriptInterpreter::ContinueProduct(VALUE& left) {
    while (LevelOf(pc_.Token()) == OperatorLevel::Product) {
        const ScriptToken operation = TakeOperator();
        ApplyProduct(left, operation, eval_exp3());
    }
}

// power: primary {^ primary}
[[gnu::always_inline]] inline VALUE ScriptInterpreter::eval_exp3() {
    VALUE left = eval_exp4();
    ContinuePower(left);
    return left;
}

[[gnu::always_inline]] inline void ScriptInterpreter::ContinuePower(VALUE& left) {
    while (Accept(Power)) scriptRaise(left, eval_exp4());
}

// primary: constant | variable | call | ( expression )
[[gnu::always_inline]] inline VALUE ScriptInterpreter::eval_exp4() {
    CODE next;
    if (const VALUE* const plain = PlainOperandAt(pc_, next)) {
        pc_ = next;
        return *plain;
    }
    if (IsVariableToken(pc_.Token())) return eval_exp5();
    if (IsCallToken(pc_.Token())) return eval_exp6(CallResult::Wanted);
    return EvalParenthesized();
}

VALUE ScriptInterpreter::EvalParenthesized() {
    Expect(OpenParen, At(EndOfLine) ? ScriptStatus::ExpressionMissing : ScriptStatus::Syntax);
    VALUE inner = eval_cond1();
    Expect(CloseParen, ScriptStatus::CloseParenMissing);
    return inner;
}

VALUE ScriptInterpreter::eval_exp5() {
    const VarReference reference = GetOneValueAddress();
    VALUE value = reference.Value();
    // A BYREF parameter may be declared narrower or wider than the variable behind it.
    value.Relabel(reference.Type());
    return value;
}

// variable: name [subscripts] {. component [subscripts]}
VarReference ScriptInterpreter::GetVarAddress() {
    if (At(Parameter)) {
        const size_t index = TakeOperand();
        if (index >= argumentCount_) FailScript(ScriptStatus::OutsideFunction);
        VarReference reference = arguments_[index].reference;
        ApplySelectors(reference, reference.GetExtent() != VarReference::Extent::Scalar);
        return reference;
    }
    if (Accept(Result)) {
        if (!frame_->function) FailScript(ScriptStatus::OutsideFunction);
        VarReference reference(frame_->result);
        ApplySelectors(reference, /*takesSubscripts=*/false);
        return reference;
    }
    if (!IsVariableToken(pc_.Token())) FailScript(ScriptStatus::Syntax);
    VarVALUE& variable = VariableAt(pc_);
    if (variable.IsUnsized()) FailScript(ScriptStatus::ArrayNotSized);
    TakeOperand();
    VarReference reference(variable);
    ApplySelectors(reference, /*takesSubscripts=*/true);
    return reference;
}

[[gnu::always_inline]] inline void ScriptInterpreter::ApplySelectors(VarReference& reference,
                                                                     bool takesSubscripts) {
    if (takesSubscripts && Accept(OpenParen)) ApplySubscripts(reference);
    while (At(Dot) && IsStructType(reference.Type()) && !reference.IsArray()) {
        ToNextCode();
        if (!At(Component)) FailScript(ScriptStatus::Syntax);
        reference.SelectComponent(TakeOperand());
        if (Accept(OpenParen)) ApplySubscripts(reference);
    }
}

// subscripts: ( expression {, expression} ), with the counter past the parenthesis.
void ScriptInterpreter::ApplySubscripts(VarReference& reference) {
    if (reference.GetExtent() == VarReference::Extent::Scalar) FailScript(ScriptStatus::BadSubscripts);
    uint32_t offset = 0;
    for (size_t dimension = 0;;) {
        // The sizes are looked up afterwards, since a function in the subscript may REDIM the array.
        const int32_t subscript = scriptToIndex(EvalListItem());
        const int32_t size = reference.Size(dimension);
        if (subscript < 1 || subscript > size) FailScript(ScriptStatus::SubscriptOutOfRange);
        offset = offset * static_cast<uint32_t>(size) + static_cast<uint32_t>(subscript - 1);
        if (++dimension == reference.Rank()) break;
        Expect(Comma, ScriptStatus::BadSubscripts);
    }
    Expect(CloseParen, ScriptStatus::CloseParenMissing);
    reference.SelectElement(offset);
}
