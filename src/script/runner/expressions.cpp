// Expressions, variable references and assignment.

#include "script/global_context.h"
#include "script/runner/interpreter.h"
#include "script/runner/operators.h"

namespace {

// Counts the expressions in progress, within each other and in runs within runs, which all share one stack.
class NestingGuard {
public:
    NestingGuard() {
        if (depth_ == kMaxDepth) FailScript(ScriptStatus::NestedTooDeep);
        ++depth_;
    }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    ~NestingGuard() { --depth_; }

private:
    static constexpr int kMaxDepth = 500;
    static inline int depth_ = 0;
};

}  // namespace

// variable = expression
void ScriptInterpreter::ExecAssign() {
    const VarReference target = GetOneValueAddress();
    Expect(Equal);
    VALUE value = eval_cond1();
    target.Value().Assign(std::move(value));
    if (!AtStatementEnd()) FailScript(ScriptStatus::Syntax);
}

bool ScriptInterpreter::EvalCondition() {
    return scriptIsTrue(eval_cond1());
}

// A subscript or a size.
int32_t ScriptInterpreter::EvalIndex() {
    const VALUE index = eval_cond1();
    if (index.IsInteger()) return index.Integer();
    if (!index.IsDouble()) FailScript(ScriptStatus::TypeMismatch);
    return scriptDoubleToInt(index.Double());
}

// expression: conjunction {(OR | XOR) conjunction}
VALUE ScriptInterpreter::eval_cond1() {
    const NestingGuard nesting;
    VALUE left = eval_cond2();
    while (left.IsNumber()) {
        if (Accept(Or)) {
            scriptCombineBits(left, eval_cond2(), std::bit_or());
        } else if (Accept(Xor)) {
            scriptCombineBits(left, eval_cond2(), std::bit_xor());
        } else {
            break;
        }
    }
    return left;
}

// conjunction: negation {AND negation}
inline VALUE ScriptInterpreter::eval_cond2() {
    VALUE left = eval_cond3();
    while (left.IsNumber() && Accept(And)) scriptCombineBits(left, eval_cond3(), std::bit_and());
    return left;
}

// negation: [NOT] comparison
inline VALUE ScriptInterpreter::eval_cond3() {
    if (Accept(Not)) return VALUE(int32_t{!scriptIsTrue(eval_cond4())});
    return eval_cond4();
}

// comparison: sum [(> | = | < | >= | <= | <> | LIKE) sum]
inline VALUE ScriptInterpreter::eval_cond4() {
    VALUE left = eval_exp1();
    if (const ScriptToken comparison = pc_.Token(); IsComparisonToken(comparison)) {
        Expect(comparison);
        left = VALUE(int32_t{CompareValue(left, eval_exp1(), comparison)});
    }
    return left;
}

// sum: [+ | -] product {(+ | -) product}
inline VALUE ScriptInterpreter::eval_exp1() {
    const bool negative = !Accept(Plus) && Accept(Minus);
    VALUE left = eval_exp2();
    if (negative) scriptNegate(left);
    for (;;) {
        if (Accept(Plus)) {
            scriptAdd(left, eval_exp2());
        } else if (Accept(Minus)) {
            scriptArithmetic(left, eval_exp2(), std::minus());
        } else {
            break;
        }
    }
    return left;
}

// product: power {(* | / | \ | MOD) power}
inline VALUE ScriptInterpreter::eval_exp2() {
    VALUE left = eval_exp3();
    for (;;) {
        if (Accept(Times)) {
            scriptArithmetic(left, eval_exp3(), std::multiplies());
        } else if (Accept(Divide)) {
            scriptDivide(left, eval_exp3());
        } else if (Accept(IntegerDivide)) {
            scriptDivideIntegers(left, eval_exp3(), std::divides());
        } else if (Accept(Mod)) {
            scriptDivideIntegers(left, eval_exp3(), std::modulus());
        } else {
            break;
        }
    }
    return left;
}

// power: primary {^ primary}
inline VALUE ScriptInterpreter::eval_exp3() {
    VALUE left = eval_exp4();
    while (Accept(Power)) scriptRaise(left, eval_exp4());
    return left;
}

// primary: variable | constant | call | ( expression )
inline VALUE ScriptInterpreter::eval_exp4() {
    if (IsVariableToken(pc_.Token())) return eval_exp5();
    if (At(Constant)) return code_.Constants()[TakeOperand()];
    if (At(HostFunction) || At(GlobalFunction) || At(ScriptFunction)) return eval_exp6();

    Expect(OpenParen, At(EndOfLine) ? ScriptStatus::ExpressionMissing : ScriptStatus::Syntax);
    VALUE inner = eval_cond1();
    Expect(CloseParen, ScriptStatus::CloseParenMissing);
    return inner;
}

inline VALUE ScriptInterpreter::eval_exp5() {
    const VarReference reference = GetOneValueAddress();
    VALUE value = reference.Value();
    // A BYREF parameter may be declared narrower or wider than the variable behind it.
    value.Relabel(reference.Type());
    return value;
}

// A jump into a FUNCTION's body meets locals, parameters and a result that are not there.
VarVALUE& ScriptInterpreter::VariableAt(CODE record) {
    const size_t index = record.Operand();
    if (record.Is(ModuleVariable)) return variables_[index];
    if (record.Is(LocalVariable)) {
        if (index >= frame_->locals.size()) FailScript(ScriptStatus::OutsideFunction);
        return frame_->locals[index];
    }
    if (!binding_.globals) FailScript(ScriptStatus::FunctionNotAvailable);
    return binding_.globals->Storage()[index];
}

// variable: name [subscripts] {. component [subscripts]}
VarReference ScriptInterpreter::GetVarAddress() {
    if (At(Parameter)) {
        const size_t index = TakeOperand();
        if (index >= frame_->arguments.size()) FailScript(ScriptStatus::OutsideFunction);
        VarReference reference = frame_->arguments[index].reference;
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

VarReference ScriptInterpreter::GetOneValueAddress() {
    VarReference reference = GetVarAddress();
    if (reference.IsArray()) FailScript(ScriptStatus::WholeArray);
    return reference;
}

inline void ScriptInterpreter::ApplySelectors(VarReference& reference, bool takesSubscripts) {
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
        const int32_t subscript = EvalIndex();
        const int32_t size = reference.Size(dimension);
        if (subscript < 1 || subscript > size) FailScript(ScriptStatus::SubscriptOutOfRange);
        offset = offset * static_cast<uint32_t>(size) + static_cast<uint32_t>(subscript - 1);
        if (++dimension == reference.Rank()) break;
        Expect(Comma, ScriptStatus::BadSubscripts);
    }
    Expect(CloseParen, ScriptStatus::CloseParenMissing);
    reference.SelectElement(offset);
}
