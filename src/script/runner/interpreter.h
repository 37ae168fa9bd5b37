// One bound script in motion, behind ScriptRUNNER: its variables, stacks and program counter. It works
// straight from the records, statements by dispatch and expressions by recursive descent.
//
//     interpreter.cpp   the ways in, and the run loop      expressions.cpp  operators and variables
//     control_flow.cpp  IF, FOR, DO, GOTO and their kin    calls.cpp        arguments and functions
//     data_statements.cpp  PRINT, INPUT, READ and REDIM
//
// Errors are thrown as ScriptAbort, and leave the counter where they arose: that is how their line is found.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "script/code/code_buffer.h"
#include "script/code/type_scope.h"
#include "script/global_context.h"
#include "script/runner/assignment_plan.h"
#include "script/runner/libraries.h"
#include "script/runner/list_pool.h"
#include "script/runner/runner.h"
#include "script/runner/variable_list.h"

class ScriptInterpreter {
public:
    explicit ScriptInterpreter(ScriptBinding binding);
    ScriptInterpreter(const ScriptInterpreter&) = delete;
    ScriptInterpreter& operator=(const ScriptInterpreter&) = delete;

    // The ways in. Each draws on the caller's allowance of statements.
    void RunProgram(uint64_t& statementsLeft);
    VALUE EvaluateFirstExpression(uint64_t& statementsLeft);
    // May come while this script itself waits in a built-in; the call then stacks on top of it.
    VALUE CallFromOutside(const ExFuncDECLARE& function, ScriptArguments arguments, uint64_t& statementsLeft);

    bool Busy() const { return statementsLeft_ != nullptr; }
    const ScriptVariableList& Variables() const { return variables_; }
    // Where the last of those ways ended.
    int32_t EndLine() const { return code_.LineOf(lastEnd_); }

private:
    using enum ScriptToken;

    struct ForENTRY {
        VarReference variable;
        VALUE* plain;  // The variable's value, when it is a name alone, which stays where it is.
        double limit;
        double step;
        CODE body;
        CodePosition exit;
        size_t ifDepth;
    };

    struct DoENTRY {
        CODE top;  // The record after DO: WHILE, UNTIL or the start of the body.
        CodePosition exit;
        size_t ifDepth;
    };

    struct IfENTRY {
        CODE record;
        bool taken;  // One of its branches has run.
    };

    // A call in progress, or the top level. The blocks that were open when it began are out of its reach.
    static constexpr int kMaxCalls = 40;

    struct CallFRAME {
        const ExFuncDECLARE* function = nullptr;
        ScriptArguments arguments;
        VarVALUE result;  // Made before the locals, since making them may fail.
        std::span<VarVALUE> locals;
        size_t ifDepth = 0;
        size_t forDepth = 0;
        size_t doDepth = 0;
        int nCallTop = 0;  // Calls in progress, this one included.
        bool exited = false;
    };

    // The locals of the calls at one depth. They are made once for the FUNCTION that was last called there,
    // and put back to zero or empty when its call ends, so that the next call of it finds them ready.
    // A FUNCTION with an array, a TYPE or a STRING * n among its locals gets fresh ones at every call.
    struct LocalSlot {
        std::vector<VarVALUE> locals;
        const ExFuncDECLARE* readyFor = nullptr;
        // Likewise the parameters of a FUNCTION that takes only numbers and STRINGs by value: each bound
        // once to a copy of its own, which a call fills.
        std::vector<ScriptArgument> arguments;
        const ExFuncDECLARE* argumentsFor = nullptr;
        bool argumentsHoldText = false;  // Then the call's end empties them.
        bool argumentsLent = false;      // To a call whose arguments are being read.
    };

    // A call of a FUNCTION that takes only numbers and STRINGs by value, whose arguments are each a constant
    // or a name alone, is worked out where it stands on its first run: what it calls, where each argument
    // is read from and where the call ends.
    struct SiteARGUMENT {
        ScriptToken token;  // A constant or a variable, never the function's result.
        int32_t operand;
    };
    static constexpr size_t kMostSiteArguments = 8;
    struct CallSITE {
        const ExFuncDECLARE* function;
        CODE after;              // The record after the closing parenthesis.
        uint32_t firstArgument;  // In siteArguments_.
        uint32_t count;          // Of the arguments, which is that of the parameters.
    };

    // A call of a built-in of the host that takes values only, with the declaration that the host keeps for
    // it, worked out where it stands on its first run.
    struct HostSITE {
        const FuncDECLARE* function;
        int32_t id;
        bool appendsAlone;  // Its result is a STRING, and no operator follows that binds tighter than +.
    };

    class Visit;
    class FrameScope;
    class PlainArguments;
    class ValueArguments;

    // Counts the expressions in progress, within each other and in runs within runs, which all share one
    // stack. An expression read at once, without descending, counts as one all the same.
    class NestingGuard {
    public:
        NestingGuard() {
            RequireRoom();
            ++depth_;
        }
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;
        ~NestingGuard() { --depth_; }

        static void RequireRoom() {
            if (depth_ == kMaxDepth) FailScript(ScriptStatus::NestedTooDeep);
        }
        // Whether `levels` more expressions may be in progress within the current one.
        static bool HasRoom(int levels) { return depth_ + levels <= kMaxDepth; }

    private:
        static constexpr int kMaxDepth = 500;
        static inline int depth_ = 0;
    };
    // A subscript or an argument that is no constant or variable named alone is an expression, and the
    // subscripts within it are expressions again: read at once, they count towards the limit the same.
    static bool IsNamedAlone(CODE record) {
        return record.Is(Constant) ||
               (record.Token() <= GlobalVariable && !record.After(CODE::kOperandLength).Is(OpenParen));
    }
    static void CountListItem(CODE record) {
        if (!IsNamedAlone(record)) NestingGuard::RequireRoom();
    }
    static bool ReadsListItemAtOnce(CODE record) { return IsNamedAlone(record) || NestingGuard::HasRoom(2); }

    void Show(const CallFRAME& frame) {
        locals_ = frame.locals.data();
        localCount_ = frame.locals.size();
        arguments_ = frame.arguments.data();
        argumentCount_ = frame.arguments.size();
    }

    // The run loop
    template <class Work>
    VALUE Enter(uint64_t& statementsLeft, Work work);
    void RunUntil(const bool& done);
    void ExecCode(ScriptToken token);
    void ExecAssign();
    [[gnu::noinline]] void ReadAssignment();
    // Assignments worked out once, by the position of the statement (assignment_plans.cpp)
    const AssignPLAN* AssignPlanAt(CODE start);
    const AssignPLAN* MakeAssignPlan(CODE start, uint32_t& entry);
    bool RunAssignPlan(const AssignPLAN& plan);
    bool RunPlanWithElements(const AssignPLAN& plan);
    bool RunPlanOfNames(const AssignPLAN& plan, VALUE& target);
    bool RunPlanWithCall(const AssignPLAN& plan, VALUE& target);
    void StorePlanOperation(const AssignPLAN& plan, const VALUE& left, const VALUE* right, VALUE& target);
    VALUE* PlanPlace(PlanOPERAND::Kind kind, size_t index);
    bool PlanSubscript(const PlanSUBSCRIPT& subscript, int32_t& number);
    VALUE* LocatePlanElement(const PlanELEMENT& element);
    VALUE* PlanElementNow(const PlanOPERAND& operand);
    bool FindPlanOperand(const PlanOPERAND& operand, const VALUE*& place);
    bool FindPlanOperands(const AssignPLAN& plan, const VALUE*& left, const VALUE*& right);
    VALUE PlanValue(const PlanOPERAND& operand, const VALUE* place);
    void AppendTo(VALUE& text);
    void CountStatement() {
        if (*statementsLeft_ == 0) FailScript(ScriptStatus::StatementLimit);
        --*statementsLeft_;
    }

    // Control flow
    void ExecIf();
    void ExecElseIf();
    void ExecElse();
    void ExecEndIf();
    IfENTRY& OpenIf(ScriptStatus otherwise);
    void ExecFor();
    double EvalForPart(ScriptToken before);
    void ExecNext();
    void ExecDo();
    void ExecLoop();
    bool EvalLoopTest();
    void TestAtTop();
    void LeaveLoop(CodePosition exit, ScriptStatus neverClosed);
    void ExecExit();
    void ExecEnd();
    void ExecGoto();
    void ExecGosub();
    void ExecReturn();
    int32_t ExpectLabel();

    // Data statements
    void ExecPrint();
    void ExecInput();
    void ExecRead();
    void ReadInto(VALUE& target);
    void ExecRestore();
    void ExecRedim();
    void RedimOne(bool preserve);
    const VarDEFINE& DefinitionAt(CODE record) const;

    // Expressions, from the loosest level to the tightest
    bool EvalCondition();
    VALUE EvalListItem();
    VALUE eval_cond1();
    VALUE EvalLogical();
    VALUE EvalAfter(const VALUE& first, CODE next);
    VALUE eval_cond2();
    VALUE eval_cond3();
    VALUE eval_cond4();
    VALUE eval_exp1();
    VALUE eval_exp2();
    VALUE eval_exp3();
    VALUE eval_exp4();
    VALUE eval_exp5();
    VALUE eval_exp6(CallResult use);
    // Each level's operators, applied to a left operand already read.
    void ContinueEither(VALUE& left);
    void ContinueBoth(VALUE& left);
    void ContinueComparison(VALUE& left);
    void ContinueSum(VALUE& left);
    void ContinueProduct(VALUE& left);
    void ContinuePower(VALUE& left);
    VALUE EvalParenthesized();

    // Variables
    VarVALUE& VariableAt(CODE record);
    VALUE* PlainVariableAt(CODE record, CODE& next);
    VALUE* TakePlainVariable();
    const VALUE* PlainScalarAt(CODE record, CODE& next);
    bool LocatePlainElement(CODE record, VarVALUE*& array, uint32_t& offset, CODE& next);
    const VALUE* PlainElementAt(CODE record, CODE& next);
    const VALUE* PlainOperandAt(CODE record, CODE& next);
    VarReference GetVarAddress();
    VarReference GetOneValueAddress();
    void ApplySelectors(VarReference& reference, bool takesSubscripts);
    void ApplySubscripts(VarReference& reference);

    // Calls
    // Fails with FunctionNotAvailable where there is none.
    const FuncDECLARE* DeclarationAt(CODE record) const;
    const FuncDECLARE* HostDeclarationAt(int32_t index) const;
    void GetParam(const FuncDECLARE& function, std::vector<ScriptArgument>& arguments);
    bool TakeByReference(ScriptType declared, ScriptArgument& argument);
    // A number or a STRING, by value.
    static bool IsPassedAsValue(const ParamType& parameter);
    static constexpr size_t kMostValueArguments = 8;
    static bool TakesValuesOnly(const FuncDECLARE& function);
    uint32_t MakeHostSite(CODE at);
    void ReadValueArguments(const FuncDECLARE& function, ValueArguments& values);
    VALUE CallHostByValue(int32_t id, const FuncDECLARE& function);
    bool AppendCallResult(VALUE& tail);
    VALUE CallNativeFunction(const ExFuncDECLARE& function, ScriptArguments arguments);
    static bool TakesPlainArguments(const ExFuncDECLARE& function);
    VALUE CallWithPlainArguments(const ExFuncDECLARE& function);
    uint32_t MakeCallSite(CODE at);
    VALUE CallAtSite(const CallSITE& site);
    const VALUE* SiteArgumentValue(const SiteARGUMENT& argument);
    LocalSlot& SlotForCall(const ExFuncDECLARE& function);
    VALUE RunFunction(const ExFuncDECLARE& function, ScriptArguments arguments, LocalSlot& slot);
    std::vector<VarVALUE>& PrepareLocals(const ExFuncDECLARE& function, LocalSlot& slot);
    std::vector<VarVALUE>& MakeLocals(const ExFuncDECLARE& function, LocalSlot& slot);

    // The counter. Accept and Expect are for tokens without an operand.
    bool At(ScriptToken token) const { return pc_.Is(token); }
    void ToNextCode() { pc_ = pc_.Next(); }
    int32_t TakeOperand() {
        const int32_t operand = pc_.Operand();
        pc_ = pc_.After(CODE::kOperandLength);
        return operand;
    }
    ScriptToken TakeOperator() { return std::exchange(pc_, pc_.After(CODE::kPlainLength)).Token(); }
    bool Accept(ScriptToken token) {
        if (!At(token)) return false;
        pc_ = pc_.After(CODE::kPlainLength);
        return true;
    }
    void Expect(ScriptToken token, ScriptStatus otherwise = ScriptStatus::Syntax) {
        if (!Accept(token)) FailScript(otherwise);
    }
    void RequireLineEnd(ScriptStatus otherwise = ScriptStatus::Syntax) const {
        if (!At(EndOfLine)) FailScript(otherwise);
    }
    bool AtStatementEnd() const { return At(EndOfLine) || At(Else); }
    void SkipToLineEnd() { pc_ = *CodeBUFFER::FindCode(pc_, EndOfLine); }
    void JumpTo(CodePosition position) { pc_ = code_.At(position); }

    const ScriptBinding binding_;
    const CodeBUFFER& code_;
    const ScriptTypeScope types_;
    ScriptVariableList variables_;
    ScriptLibraries libraries_;

    CODE pc_;
    CODE lineStart_;  // The first record of the line that was last entered from its start.
    CODE lastEnd_;
    size_t nextData_ = 0;
    bool ended_ = false;
    uint64_t* statementsLeft_ = nullptr;

    CallFRAME topLevel_;
    CallFRAME* frame_ = &topLevel_;
    // The current frame's locals and arguments, kept here as well since nearly every statement of a function
    // reads them. Each part is copied by itself: a copy of a whole span, just written, would wait for it.
    VarVALUE* locals_ = nullptr;
    size_t localCount_ = 0;
    const ScriptArgument* arguments_ = nullptr;
    size_t argumentCount_ = 0;
    std::vector<ForENTRY> fors_;
    std::vector<DoENTRY> dos_;
    std::vector<IfENTRY> ifs_;
    std::vector<CODE> gosubs_;
    ScriptListPool<ScriptArgument> argumentLists_;
    std::array<LocalSlot, kMaxCalls + 1> localSlots_;  // By the number of calls in progress.
    std::vector<uint8_t> plainCalls_;                  // By the index of the script's FUNCTION.
    // By the code position of a call: not looked at yet, no site, or 2 + the index of the site among those
    // of its kind.
    static constexpr uint32_t kSiteUnknown = 0;
    static constexpr uint32_t kNoSite = 1;
    std::vector<uint32_t> callSiteAt_;
    std::vector<CallSITE> callSites_;
    std::vector<HostSITE> hostSites_;
    std::vector<SiteARGUMENT> siteArguments_;
    // By code position: not looked at yet, no plan, or 2 + the index of the plan. The plans have their room
    // from the start, so that each stays in place while a call in it makes more.
    static constexpr uint32_t kPlanUnknown = 0;
    static constexpr uint32_t kNoPlan = 1;
    std::vector<uint32_t> planAt_;
    std::vector<AssignPLAN> assignPlans_;
    std::vector<PlanELEMENT> planElements_;  // Of all plans; each has its own parenthesis.
};

[[gnu::always_inline]] inline const AssignPLAN* ScriptInterpreter::AssignPlanAt(CODE start) {
    uint32_t& entry = planAt_[code_.PositionOf(start)];
    if (entry > kNoPlan) return &assignPlans_[entry - 2];
    if (entry == kNoPlan) return nullptr;
    return MakeAssignPlan(start, entry);
}

// variable = expression
[[gnu::always_inline]] inline void ScriptInterpreter::ExecAssign() {
    if (const AssignPLAN* const plan = AssignPlanAt(pc_); !plan || !RunAssignPlan(*plan)) ReadAssignment();
}

// A jump into a FUNCTION's body meets locals, parameters and a result that are not there.
inline VarVALUE& ScriptInterpreter::VariableAt(CODE record) {
    const size_t index = record.Operand();
    if (record.Is(ModuleVariable)) return variables_[index];
    if (record.Is(LocalVariable)) {
        if (index >= localCount_) FailScript(ScriptStatus::OutsideFunction);
        return locals_[index];
    }
    if (!binding_.globals) FailScript(ScriptStatus::FunctionNotAvailable);
    return binding_.globals->Storage()[index];
}

// The commonest variable is a scalar named alone: a variable, a parameter or the function's result. Its
// value does not move while the statement runs, so its address serves as its reference. For anything else
// this gives null. `next` becomes the record after the name.
[[gnu::always_inline]] inline VALUE* ScriptInterpreter::PlainVariableAt(CODE record, CODE& next) {
    const ScriptToken token = record.Token();
    if (token > Result) return nullptr;
    if (token == Result) {
        next = record.After(CODE::kPlainLength);
        if (!frame_->function || next.Is(OpenParen) || next.Is(Dot)) return nullptr;
        return &frame_->result.Scalar();
    }
    next = record.After(CODE::kOperandLength);
    if (next.Is(OpenParen) || next.Is(Dot)) return nullptr;
    if (token == Parameter) {
        const size_t index = record.Operand();
        return index < argumentCount_ ? arguments_[index].reference.Plain() : nullptr;
    }
    VarVALUE& variable = VariableAt(record);
    return variable.IsArray() ? nullptr : &variable.Scalar();
}

// The same, passing over the name. For anything else the counter stays where it is.
[[gnu::always_inline]] inline VALUE* ScriptInterpreter::TakePlainVariable() {
    CODE next;
    VALUE* const plain = PlainVariableAt(pc_, next);
    if (plain) pc_ = next;
    return plain;
}

// A constant, or a plain variable.
[[gnu::always_inline]] inline const VALUE* ScriptInterpreter::PlainScalarAt(CODE record, CODE& next) {
    if (!record.Is(Constant)) return PlainVariableAt(record, next);
    next = record.After(CODE::kOperandLength);
    return &code_.Constants()[record.Operand()];
}

// A constant, a plain variable or an element with plain subscripts (LocatePlainElement).
[[gnu::always_inline]] inline const VALUE* ScriptInterpreter::PlainOperandAt(CODE record, CODE& next) {
    if (const VALUE* const plain = PlainScalarAt(record, next)) return plain;
    if (record.Token() > GlobalVariable || !record.After(CODE::kOperandLength).Is(OpenParen)) return nullptr;
    return PlainElementAt(record, next);
}

inline VarReference ScriptInterpreter::GetOneValueAddress() {
    VarReference reference = GetVarAddress();
    if (reference.IsArray()) FailScript(ScriptStatus::WholeArray);
    return reference;
}

// An argument or a subscript. Most are one constant or variable, and are spared the call.
[[gnu::always_inline]] inline VALUE ScriptInterpreter::EvalListItem() {
    CODE next;
    if (const VALUE* const plain = PlainOperandAt(pc_, next);
        plain && (next.Is(Comma) || next.Is(CloseParen)) && ReadsListItemAtOnce(pc_)) {
        pc_ = next;
        return *plain;
    }
    return eval_cond1();
}
