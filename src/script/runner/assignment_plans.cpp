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

// A constant or a name alone within a subscript, passed over; false for anything else.
bool ReadSubscriptName(CODE& at, PlanNAME& name) {
    const ScriptToken token = at.Token();
    switch (token) {
        case ScriptToken::Constant: name.kind = Kind::Constant; break;
        case ScriptToken::ModuleVariable: name.kind = Kind::ModuleVariable; break;
        case ScriptToken::LocalVariable: name.kind = Kind::LocalVariable; break;
        case ScriptToken::Parameter: name.kind = Kind::Parameter; break;
        case ScriptToken::Result: name.kind = Kind::Result; break;
        default: return false;
    }
    const bool result = token == ScriptToken::Result;
    name.index = result ? 0 : at.Operand();
    at = at.After(result ? CODE::kPlainLength : CODE::kOperandLength);
    return !at.Is(ScriptToken::OpenParen) && !at.Is(ScriptToken::Dot);
}

// Subscripts that are each one constant or one name, or two with + or - between them; false for any other.
bool ReadPlanSubscripts(CODE open, PlanELEMENT& element, CODE& after) {
    CODE at = open.After(CODE::kPlainLength);
    for (;;) {
        if (element.rank == PlanELEMENT::kMaxRank) return false;
        PlanSUBSCRIPT& subscript = element.subscripts[element.rank++];
        if (!ReadSubscriptName(at, subscript.left)) return false;
        if (at.Is(ScriptToken::Plus) || at.Is(ScriptToken::Minus)) {
            subscript.operation = at.Token();
            at = at.After(CODE::kPlainLength);
            if (!ReadSubscriptName(at, subscript.right)) return false;
            element.nests = true;
        } else if (subscript.left.kind == Kind::Parameter || subscript.left.kind == Kind::Result) {
            element.nests = true;
        }
        if (at.Is(ScriptToken::CloseParen)) break;
        if (!at.Is(ScriptToken::Comma)) return false;
        at = at.After(CODE::kPlainLength);
    }
    after = at.After(CODE::kPlainLength);
    return true;
}

// The elements met while a plan is read, before it is kept.
struct FoundElements {
    std::array<PlanELEMENT, 3> elements;
    int32_t count = 0;
};

// An element of a module or local array, by its subscripts; else one that its records tell about, when its
// subscripts are each one constant or one name, as LocatePlainElement takes them.
bool ReadPlanElement(CODE& at, CODE open, PlanOPERAND& operand, FoundElements& found) {
    const ScriptToken token = at.Token();
    PlanELEMENT element;
    element.array = {token == ScriptToken::LocalVariable ? Kind::LocalVariable : Kind::ModuleVariable,
                     at.Operand()};
    CODE after;
    if (token != ScriptToken::GlobalVariable && ReadPlanSubscripts(open, element, after)) {
        operand.index = found.count;
        found.elements[found.count++] = element;
    } else if (PassPlainSubscripts(open, after)) {
        operand.index = PlanOPERAND::kFromRecords;
    } else {
        return false;
    }
    operand.kind = Kind::Element;
    operand.record = at;
    at = after;
    return !at.Is(ScriptToken::Dot);
}

// A name alone or an element, passed over; false for anything else.
bool ReadPlanName(CODE& at, PlanOPERAND& operand, FoundElements& found) {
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
        return token <= ScriptToken::GlobalVariable && ReadPlanElement(at, next, operand, found);
    }
    if (token == ScriptToken::GlobalVariable || next.Is(ScriptToken::Dot)) return false;
    operand.index = result ? 0 : at.Operand();
    at = next;
    return true;
}

// A constant, a name alone, an element or a call, passed over; false for anything else.
bool ReadPlanOperand(CODE& at, PlanOPERAND& operand, FoundElements& found) {
    if (at.Is(ScriptToken::Constant)) {
        operand = {Kind::Constant, at.Operand(), CODE()};
        at = at.After(CODE::kOperandLength);
        return true;
    }
    if (IsCallToken(at.Token())) {
        const CODE open = at.After(CODE::kOperandLength);
        const std::optional<CODE> after =
            open.Is(ScriptToken::OpenParen) ? CodeBUFFER::AfterParenthesized(open) : std::nullopt;
        if (!after) return false;
        operand = {Kind::Call, 0, at};
        at = *after;
        return true;
    }
    return ReadPlanName(at, operand, found);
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

// An INTEGER or a DOUBLE, as it stands.
constexpr bool IsPlainNumber(ScriptType type) {
    return type == ScriptType::Integer || type == ScriptType::Double;
}

// +, -, * or / of two numbers of one kind; false for another operator or a zero divisor.
template <class Number>
[[gnu::always_inline]] inline bool Operate(Number first, ScriptToken operation, Number second,
                                           Number& result) {
    switch (operation) {
        case ScriptToken::Plus: result = first + second; return true;
        case ScriptToken::Minus: result = first - second; return true;
        case ScriptToken::Times: result = first * second; return true;
        case ScriptToken::Divide:
            if (second == 0) return false;
            result = first / second;
            return true;
        default: return false;
    }
}

// +, -, * and / of INTEGERs and DOUBLEs, stored at once in a target of the type that the operator gives, as
// scriptArithmetic and assignment together do it. False, with nothing done, for anything else, which
// includes a zero divisor.
[[gnu::always_inline]] inline bool ArithmeticInPlace(VALUE& target, const VALUE& left, ScriptToken operation,
                                                     const VALUE& right) {
    const ScriptType leftType = left.Type();
    const ScriptType rightType = right.Type();
    if (!IsPlainNumber(leftType) || !IsPlainNumber(rightType)) return false;
    if (leftType == ScriptType::Integer && rightType == ScriptType::Integer) {
        int64_t exact;
        if (target.Type() != ScriptType::Integer ||
            !Operate<int64_t>(left.Integer(), operation, right.Integer(), exact))
            return false;
        target.SetInteger(Wrap32(exact));
        return true;
    }
    double number;
    if (target.Type() != ScriptType::Double || !Operate(left.Number(), operation, right.Number(), number))
        return false;
    target.SetDouble(number);
    return true;
}

// The commonest operations are worked out in place; this is for all the others.
[[gnu::noinline]] void StoreOperation(VALUE& target, const VALUE& left, ScriptToken operation,
                                      const VALUE& right) {
    if (IsComparisonToken(operation))
        return target.Assign(VALUE(int32_t{CompareValue(left, right, operation)}));
    VALUE value = left;
    ApplyOperation(value, operation, right);
    target.Assign(std::move(value));
}

// target = value. The value is kept whole when it is operand [operator operand] up to the end of the
// statement.
bool BuildAssignPlan(CODE at, AssignPLAN& plan, FoundElements& found) {
    using enum ScriptToken;
    const CODE name = at;
    if (!ReadPlanName(at, plan.target, found) || !at.Is(Equal)) return false;
    at = at.After(CODE::kPlainLength);
    plan.appends =
        at.Is(name.Token()) && (name.Is(Result) || at.Operand() == name.Operand()) && at.Next().Is(Plus);

    if (!ReadPlanOperand(at, plan.left, found)) return false;
    if (IsPlanOperation(at.Token())) {
        plan.operation = at.Token();
        at = at.After(CODE::kPlainLength);
        if (!ReadPlanOperand(at, plan.right, found)) return false;
    }
    if (!at.Is(EndOfLine) && !at.Is(Else)) return false;
    plan.end = at;
    const auto is = [&](Kind kind) {
        return plan.left.kind == kind ||
               (plan.operation != AssignPLAN::kNoOperation && plan.right.kind == kind);
    };
    plan.elements = is(Kind::Element) || plan.target.kind == Kind::Element;
    plan.calls = is(Kind::Call);
    return !(plan.elements && plan.calls);
}

}  // namespace

const AssignPLAN* ScriptInterpreter::MakeAssignPlan(CODE start, uint32_t& entry) {
    AssignPLAN plan;
    FoundElements found;
    if (assignPlans_.size() == assignPlans_.capacity() || !BuildAssignPlan(start, plan, found) ||
        planElements_.capacity() - planElements_.size() < static_cast<size_t>(found.count)) {
        entry = kNoPlan;
        return nullptr;
    }
    // The elements' numbers within the plan become their places among all.
    const auto place = static_cast<int32_t>(planElements_.size());
    for (PlanOPERAND* operand : {&plan.target, &plan.left, &plan.right}) {
        if (operand->kind == Kind::Element && operand->index != PlanOPERAND::kFromRecords)
            operand->index += place;
    }
    planElements_.insert(planElements_.end(), found.elements.begin(), found.elements.begin() + found.count);
    assignPlans_.push_back(plan);
    entry = static_cast<uint32_t>(assignPlans_.size() + 1);
    return &assignPlans_.back();
}

// Where a name's value lies just now, as PlainVariableAt finds it; null where it is no plain value, and
// without failing, since the records are read after all then.
[[gnu::always_inline]] inline VALUE* ScriptInterpreter::PlanPlace(Kind kind, size_t index) {
    switch (kind) {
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

// A subscript's number, as reading it gives it: through scriptToIndex, after the sum where there is one.
// False where that would fail, and the records must tell why.
[[gnu::always_inline]] inline bool ScriptInterpreter::PlanSubscript(const PlanSUBSCRIPT& subscript,
                                                                    int32_t& number) {
    const auto place = [this](const PlanNAME& name) -> const VALUE* {
        if (name.kind == Kind::Constant) return &code_.Constants()[name.index];
        return PlanPlace(name.kind, name.index);
    };
    const VALUE* const left = place(subscript.left);
    if (!left) return false;
    if (subscript.operation == PlanSUBSCRIPT::kAlone) return scriptTryIndex(*left, number);
    const VALUE* const right = place(subscript.right);
    if (!right) return false;
    const bool plus = subscript.operation == ScriptToken::Plus;
    if (left->IsInteger() && right->IsInteger()) {
        const int64_t first = left->Integer();
        const int64_t second = right->Integer();
        number = Wrap32(plus ? first + second : first - second);
    } else if (left->IsNumber() && right->IsNumber()) {
        const double first = left->Number();
        const double second = right->Number();
        number = scriptDoubleToInt(plus ? first + second : first - second);
    } else {
        return false;
    }
    return true;
}

// The element, where its subscripts are within bounds; null where the records must tell about it. Nothing
// in such subscripts can change the array, so the place holds until the script goes on.
[[gnu::always_inline]] inline VALUE* ScriptInterpreter::LocatePlanElement(const PlanELEMENT& element) {
    const size_t index = element.array.index;
    VarVALUE* variable;
    if (element.array.kind == Kind::ModuleVariable) {
        if (!variables_.Has(index)) return nullptr;
        variable = &variables_[index];
    } else {
        if (index >= localCount_) return nullptr;
        variable = &locals_[index];
    }
    if (!variable->IsArray() || variable->IsUnsized()) return nullptr;
    const std::span<const int32_t> sizes = variable->Dimensions();
    if (sizes.size() != element.rank) return nullptr;
    // Such a subscript is read as an expression within the one in progress.
    if (element.nests && !NestingGuard::HasRoom(1)) return nullptr;
    uint32_t position = 0;
    for (size_t dimension = 0; dimension < element.rank; ++dimension) {
        int32_t subscript;
        if (!PlanSubscript(element.subscripts[dimension], subscript)) return nullptr;
        const int32_t size = sizes[dimension];
        if (subscript < 1 || subscript > size) return nullptr;
        position = position * static_cast<uint32_t>(size) + static_cast<uint32_t>(subscript - 1);
    }
    return &variable->Elements()[position];
}

// An element's place as its turn comes.
[[gnu::always_inline]] inline VALUE* ScriptInterpreter::PlanElementNow(const PlanOPERAND& operand) {
    if (operand.index != PlanOPERAND::kFromRecords) return LocatePlanElement(planElements_[operand.index]);
    VarVALUE* array;
    uint32_t offset;
    CODE next;
    if (!LocatePlainElement(operand.record, array, offset, next)) return nullptr;
    return &array->Elements()[offset];
}

// An operand's place, where it is found before the value is worked out: null for a call and for an
// element, which is found as its turn comes. False where a name is no plain value.
[[gnu::always_inline]] inline bool ScriptInterpreter::FindPlanOperand(const PlanOPERAND& operand,
                                                                      const VALUE*& place) {
    place = nullptr;
    if (operand.kind == Kind::Call || operand.kind == Kind::Element) return true;
    place = operand.kind == Kind::Constant ? &code_.Constants()[operand.index]
                                           : PlanPlace(operand.kind, operand.index);
    return place != nullptr;
}

// Both operands' places, or the one's, as FindPlanOperand finds them.
[[gnu::always_inline]] inline bool ScriptInterpreter::FindPlanOperands(const AssignPLAN& plan,
                                                                       const VALUE*& left,
                                                                       const VALUE*& right) {
    right = nullptr;
    return FindPlanOperand(plan.left, left) &&
           (plan.operation == AssignPLAN::kNoOperation || FindPlanOperand(plan.right, right));
}

// The operand's value: a call's result, or a copy, as reading an operand gives.
[[gnu::always_inline]] inline VALUE ScriptInterpreter::PlanValue(const PlanOPERAND& operand,
                                                                 const VALUE* place) {
    if (place) return *place;
    pc_ = operand.record;
    return eval_exp6(CallResult::Wanted);
}

// Two operands at hand, or one, into the target.
[[gnu::always_inline]] inline void ScriptInterpreter::StorePlanOperation(const AssignPLAN& plan,
                                                                         const VALUE& left,
                                                                         const VALUE* right, VALUE& target) {
    if (plan.operation == AssignPLAN::kNoOperation) {
        target.Assign(VALUE(left));
    } else if (!ArithmeticInPlace(target, left, plan.operation, *right)) {
        StoreOperation(target, left, plan.operation, *right);
    }
}

// A value of names and constants alone. Nothing in it descends, so it is one expression in progress only
// while the nesting is checked.
[[gnu::always_inline]] inline bool ScriptInterpreter::RunPlanOfNames(const AssignPLAN& plan, VALUE& target) {
    const VALUE* left;
    const VALUE* right;
    if (!FindPlanOperands(plan, left, right)) return false;
    NestingGuard::RequireRoom();
    StorePlanOperation(plan, *left, right, target);
    return true;
}

// A value with a call in it: what is read before the call is a copy, since the call may change it.
bool ScriptInterpreter::RunPlanWithCall(const AssignPLAN& plan, VALUE& target) {
    const VALUE* left;
    const VALUE* right;
    if (!FindPlanOperands(plan, left, right)) return false;
    const bool binary = plan.operation != AssignPLAN::kNoOperation;

    const NestingGuard nesting;
    if (!binary) {
        target.Assign(PlanValue(plan.left, left));
        return true;
    }
    VALUE value = PlanValue(plan.left, left);
    {
        // Gone before the value is stored, as a temporary of the records' reading is.
        const VALUE second = PlanValue(plan.right, right);
        if (ArithmeticInPlace(target, value, plan.operation, second)) return true;
        ApplyOperation(value, plan.operation, second);
    }
    target.Assign(std::move(value));
    return true;
}

// What ReadAssignment does; false, with nothing done, where the records must be read instead.
bool ScriptInterpreter::RunAssignPlan(const AssignPLAN& plan) {
    if (plan.elements) return RunPlanWithElements(plan);
    VALUE* const target = PlanPlace(plan.target.kind, plan.target.index);
    // A STRING may take its text in place instead (AppendTo).
    if (!target || (plan.appends && target->Type() == ScriptType::String)) return false;
    if (!(plan.calls ? RunPlanWithCall(plan, *target) : RunPlanOfNames(plan, *target))) return false;
    pc_ = plan.end;
    return true;
}

// A plan with elements holds no call, so no call can change an array before the value is stored.
bool ScriptInterpreter::RunPlanWithElements(const AssignPLAN& plan) {
    VALUE* target;
    if (plan.target.kind == Kind::Element) {
        target = PlanElementNow(plan.target);
        if (!target) return false;
    } else {
        target = PlanPlace(plan.target.kind, plan.target.index);
        if (!target || (plan.appends && target->Type() == ScriptType::String)) return false;
    }
    const VALUE* left;
    const VALUE* right;
    if (!FindPlanOperands(plan, left, right)) return false;
    const bool binary = plan.operation != AssignPLAN::kNoOperation;

    const NestingGuard nesting;
    // Elements are found in the order of reading.
    if (plan.left.kind == Kind::Element && !(left = PlanElementNow(plan.left))) return false;
    if (binary && plan.right.kind == Kind::Element && !(right = PlanElementNow(plan.right))) return false;
    StorePlanOperation(plan, *left, right, *target);
    pc_ = plan.end;
    return true;
}
