// Assignments worked out once from their records (assignment_plan.h), and run from then on.
//
// A plan is made from the records alone, so it holds wherever the statement is met. Whether each name
// stands for a plain value is found again at every run, before anything happens; where one does not, the
// records are read after all, and they report whatever is wrong. Plain values stay where they are while
// a call runs, so what was found before a call still holds after it.

#include "script/runner/interpreter.h"
#include "script/runner/operators.h"

namespace {

using Kind = PlanOPERAND::Kind;

// The record after the parenthesized list that begins at `open`; false when the line ends first.
bool PassParenthesized(CODE open, CODE& after) {
    int depth = 0;
    for (CODE at = open;; at = at.Next()) {
        if (at.Is(ScriptToken::OpenParen)) {
            ++depth;
        } else if (at.Is(ScriptToken::CloseParen)) {
            if (--depth == 0) {
                after = at.After(CODE::kPlainLength);
                return true;
            }
        } else if (at.Is(ScriptToken::EndOfLine) || at.Is(ScriptToken::EndOfProgram)) {
            return false;
        }
    }
}

// Subscripts that are each one constant or one name, as LocatePlainElement takes them.
bool PassPlainSubscripts(CODE open, CODE& after) {
    CODE at = open.After(CODE::kPlainLength);
    for (;;) {
        const ScriptToken token = at.Token();
        if (token != ScriptToken::Constant && token > ScriptToken::Result) return false;
        at = at.After(token == ScriptToken::Result ? CODE::kPlainLength : CODE::kOperandLength);
        if (at.Is(ScriptToken::CloseParen)) break;
        if (!at.Is(ScriptToken::Comma)) return false;
        at = at.After(CODE::kPlainLength);
    }
    after = at.After(CODE::kPlainLength);
    return true;
}

// A name alone or an element with plain subscripts, passed over; false for anything else.
bool ReadPlanName(CODE& at, PlanOPERAND& operand) {
    const ScriptToken token = at.Token();
    switch (token) {
        case ScriptToken::ModuleVariable: operand.kind = Kind::ModuleVariable; break;
        case ScriptToken::LocalVariable: operand.kind = Kind::LocalVariable; break;
        case ScriptToken::GlobalVariable: break;
        case ScriptToken::Parameter: operand.kind = Kind::Parameter; break;
        case ScriptToken::Result: operand.kind = Kind::Result; break;
        default: return false;
    }
    const bool result = token == ScriptToken::Result;
    CODE next = at.After(result ? CODE::kPlainLength : CODE::kOperandLength);
    if (next.Is(ScriptToken::OpenParen)) {
        if (token > ScriptToken::GlobalVariable || !PassPlainSubscripts(next, next)) return false;
        operand.kind = Kind::Element;
        operand.record = at;
    } else if (token == ScriptToken::GlobalVariable) {
        return false;
    }
    if (next.Is(ScriptToken::Dot)) return false;
    operand.index = result ? 0 : at.Operand();
    at = next;
    return true;
}

// A constant, a name alone, an element or a call, passed over; false for anything else.
bool ReadPlanOperand(CODE& at, PlanOPERAND& operand) {
    if (at.Is(ScriptToken::Constant)) {
        operand = {Kind::Constant, at.Operand(), CODE()};
        at = at.After(CODE::kOperandLength);
        return true;
    }
    if (IsCallToken(at.Token())) {
        CODE after;
        const CODE open = at.After(CODE::kOperandLength);
        if (!open.Is(ScriptToken::OpenParen) || !PassParenthesized(open, after)) return false;
        operand = {Kind::Call, 0, at};
        at = after;
        return true;
    }
    return ReadPlanName(at, operand);
}

bool IsPlanOperation(ScriptToken token) {
    switch (LevelOf(token)) {
        case OperatorLevel::Comparison:
        case OperatorLevel::Sum:
        case OperatorLevel::Product:
        case OperatorLevel::Power: return true;
        default: return false;
    }
}

[[gnu::always_inline]] inline void ApplyOperation(VALUE& left, ScriptToken operation, const VALUE& right) {
    switch (LevelOf(operation)) {
        case OperatorLevel::Sum: return ApplySum(left, operation, right);
        case OperatorLevel::Product: return ApplyProduct(left, operation, right);
        case OperatorLevel::Power: return scriptRaise(left, right);
        default: left = VALUE(int32_t{CompareValue(left, right, operation)});
    }
}

}  // namespace

// target = value. The value is kept whole when it is operand [operator operand] up to the end of the
// statement.
bool ScriptInterpreter::BuildAssignPlan(CODE at, AssignPLAN& plan) {
    const CODE name = at;
    if (!ReadPlanName(at, plan.target) || !at.Is(Equal)) return false;
    at = at.After(CODE::kPlainLength);
    plan.appends =
        at.Is(name.Token()) && (name.Is(Result) || at.Operand() == name.Operand()) && at.Next().Is(Plus);

    if (!ReadPlanOperand(at, plan.left)) return false;
    if (IsPlanOperation(at.Token())) {
        plan.operation = at.Token();
        at = at.After(CODE::kPlainLength);
        if (!ReadPlanOperand(at, plan.right)) return false;
    }
    if (!at.Is(EndOfLine) && !at.Is(Else)) return false;
    plan.end = at;
    const auto is = [&](Kind kind) {
        return plan.left.kind == kind ||
               (plan.operation != AssignPLAN::kNoOperation && plan.right.kind == kind);
    };
    plan.elements = is(Kind::Element) || plan.target.kind == Kind::Element;
    return !(plan.elements && is(Kind::Call));
}

const AssignPLAN* ScriptInterpreter::MakeAssignPlan(CODE start, uint32_t& entry) {
    AssignPLAN plan;
    if (assignPlans_.size() == assignPlans_.capacity() || !BuildAssignPlan(start, plan)) {
        entry = kNoPlan;
        return nullptr;
    }
    assignPlans_.push_back(plan);
    entry = static_cast<uint32_t>(assignPlans_.size() + 1);
    return &assignPlans_.back();
}

// Where a name's value lies just now, as PlainVariableAt finds it; null where it is no plain value, and
// without failing, since the records are read after all then.
[[gnu::always_inline]] inline VALUE* ScriptInterpreter::PlanPlace(const PlanOPERAND& operand) {
    const size_t index = operand.index;
    switch (operand.kind) {
        case Kind::ModuleVariable: {
            if (!variables_.Has(index)) return nullptr;
            VarVALUE& variable = variables_[index];
            return variable.IsArray() ? nullptr : &variable.Scalar();
        }
        case Kind::LocalVariable: {
            if (index >= localCount_) return nullptr;
            VarVALUE& variable = locals_[index];
            return variable.IsArray() ? nullptr : &variable.Scalar();
        }
        case Kind::Parameter: return index < argumentCount_ ? arguments_[index].reference.Plain() : nullptr;
        case Kind::Result: return frame_->function ? &frame_->result.Scalar() : nullptr;
        default: return nullptr;
    }
}

// An operand's place, where it is found before the value is worked out: null for a call and for an
// element, which is found as its turn comes. False where a name is no plain value.
[[gnu::always_inline]] inline bool ScriptInterpreter::FindPlanOperand(const PlanOPERAND& operand,
                                                                      const VALUE*& place) {
    place = nullptr;
    if (operand.kind == Kind::Call || operand.kind == Kind::Element) return true;
    place = operand.kind == Kind::Constant ? &code_.Constants()[operand.index] : PlanPlace(operand);
    return place != nullptr;
}

// The place of an element as its turn comes, as reading it as an operand finds it, or of anything else
// found before; null for a call, and for an element that its records must tell about.
[[gnu::always_inline]] inline const VALUE* ScriptInterpreter::PlanOperandNow(const PlanOPERAND& operand,
                                                                             const VALUE* found) {
    if (operand.kind != Kind::Element) return found;
    CODE next;
    return PlainElementAt(operand.record, next);
}

// The operand's value: a call's result, or a copy, as reading an operand gives.
VALUE ScriptInterpreter::PlanValue(const PlanOPERAND& operand, const VALUE* place) {
    if (place) return *place;
    pc_ = operand.record;
    return eval_exp6(CallResult::Wanted);
}

// The value kept whole, handed to `store`; false, with nothing done that shows, where a name is no plain
// value.
template <bool kElements, class Store>
[[gnu::always_inline]] inline bool ScriptInterpreter::RunPlanValue(const AssignPLAN& plan, Store store) {
    const VALUE* left;
    const VALUE* right = nullptr;
    if (!FindPlanOperand(plan.left, left)) return false;
    const bool binary = plan.operation != AssignPLAN::kNoOperation;
    if (binary && !FindPlanOperand(plan.right, right)) return false;

    const NestingGuard nesting;
    // Elements are found in the order of reading; a plan that holds one holds no call.
    if (kElements) {
        left = PlanOperandNow(plan.left, left);
        if (!left && plan.left.kind == Kind::Element) return false;
        if (binary) {
            right = PlanOperandNow(plan.right, right);
            if (!right && plan.right.kind == Kind::Element) return false;
        }
    }
    if (!binary) {
        store(PlanValue(plan.left, left));
    } else if (left && right && plan.operation != ScriptToken::Power) {
        // Two operands that are no calls: the left one is copied to take the result, and a comparison
        // copies neither.
        if (IsComparisonToken(plan.operation)) {
            store(VALUE(int32_t{CompareValue(*left, *right, plan.operation)}));
        } else {
            VALUE value = *left;
            ApplyOperation(value, plan.operation, *right);
            store(std::move(value));
        }
    } else {
        VALUE value = PlanValue(plan.left, left);
        ApplyOperation(value, plan.operation, PlanValue(plan.right, right));
        store(std::move(value));
    }
    return true;
}

// What ExecAssign does; false, with nothing done, where the records must be read instead.
bool ScriptInterpreter::RunAssignPlan(const AssignPLAN& plan) {
    if (plan.elements) return RunPlanWithElements(plan);
    VALUE* const target = PlanPlace(plan.target);
    // A STRING may take its text in place instead (AppendTo).
    if (!target || (plan.appends && target->Type() == ScriptType::String)) return false;
    if (!RunPlanValue<false>(plan, [target](VALUE&& value) { target->Assign(std::move(value)); }))
        return false;
    pc_ = plan.end;
    return true;
}

bool ScriptInterpreter::RunPlanWithElements(const AssignPLAN& plan) {
    const auto run = [&](auto store) {
        if (!RunPlanValue<true>(plan, store)) return false;
        pc_ = plan.end;
        return true;
    };
    if (plan.target.kind != Kind::Element) {
        VALUE* const target = PlanPlace(plan.target);
        if (!target || (plan.appends && target->Type() == ScriptType::String)) return false;
        return run([target](VALUE&& value) { target->Assign(std::move(value)); });
    }
    VarVALUE* array;
    uint32_t offset;
    CODE next;
    if (!LocatePlainElement(plan.target.record, array, offset, next)) return false;
    // No call can have changed the array.
    return run([&](VALUE&& value) { array->Elements()[offset].Assign(std::move(value)); });
}
