// IF, FOR, DO, EXIT, END, GOTO, GOSUB and RETURN.
//
// Open blocks are kept on stacks, and a GOTO out of a block leaves its entry there.

#include <cmath>

#include "script/runner/interpreter.h"
#include "script/value/numbers.h"

namespace {

constexpr size_t kMaxRunningIfs = kMaxOpenIfs - 1;
constexpr size_t kMaxOpenGosubs = 19;

bool WithinLimit(double value, double limit, double step) {
    return step > 0 ? value <= limit : value >= limit;
}

// Whether a status tells of the run as a whole, and not of a fault in the statement at hand.
bool ConcernsWholeRun(ScriptStatus status) {
    using enum ScriptStatus;
    return status == Stop || status == OutOfMemory || status == NestedTooDeep || status == StatementLimit;
}

}  // namespace

// IF condition THEN [statement [ELSE statement]]
void ScriptInterpreter::ExecIf() {
    const CODE record = pc_;
    pc_ = record.After(CODE::kIfLength);
    const bool holds = EvalCondition();
    Expect(Then);
    if (ifs_.size() == kMaxRunningIfs) FailScript(ScriptStatus::IfTooDeep);
    if (!record.IsSingleLine()) ifs_.push_back({record, holds});
    if (!holds) JumpTo(record.Operand() != kNoCodePosition ? record.Operand() : record.EndTarget());
}

ScriptInterpreter::IfENTRY& ScriptInterpreter::OpenIf(ScriptStatus otherwise) {
    if (ifs_.size() == frame_->ifDepth) FailScript(otherwise);
    return ifs_.back();
}

// ELSEIF condition THEN
void ScriptInterpreter::ExecElseIf() {
    const IfENTRY open = OpenIf(ScriptStatus::ElseIfWithoutIf);
    if (open.taken) return JumpTo(open.record.EndTarget());

    const CodePosition nextBranch = TakeOperand();
    const bool holds = EvalCondition();
    Expect(Then);
    RequireLineEnd();
    ifs_.back().taken = holds;
    if (!holds) JumpTo(nextBranch);
}

void ScriptInterpreter::ExecElse() {
    // An ELSE that shares its line is a single-line IF's, reached from the branch before it.
    if (pc_ != lineStart_ || !pc_.Next().Is(EndOfLine)) return SkipToLineEnd();
    const IfENTRY& open = OpenIf(ScriptStatus::ElseWithoutIf);
    open.taken ? JumpTo(open.record.EndTarget()) : ToNextCode();
}

void ScriptInterpreter::ExecEndIf() {
    Expect(EndIf);
    RequireLineEnd();
    OpenIf(ScriptStatus::UnmatchedEndIf);
    ifs_.pop_back();
}

// FOR variable = start TO limit [STEP step]
void ScriptInterpreter::ExecFor() {
    const CodePosition exit = TakeOperand();
    CODE next;
    VALUE* const plain = PlainVariableAt(pc_, next);
    VarReference variable = GetVarAddress();
    if (variable.IsArray()) FailScript(ScriptStatus::Syntax);
    if (!IsNumberType(variable.Type())) FailScript(ScriptStatus::TypeMismatch);

    const double start = EvalForPart(Equal);
    const double limit = EvalForPart(To);
    const double step = At(Step) ? EvalForPart(Step) : 1;
    if (step == 0) FailScript(ScriptStatus::StepZero);
    RequireLineEnd();

    variable.Store(start);
    if (!WithinLimit(start, limit, step)) return LeaveLoop(exit, ScriptStatus::ForWithoutNext);
    if (fors_.size() == kMaxOpenLoops) FailScript(ScriptStatus::ForTooDeep);
    fors_.push_back({std::move(variable), plain, limit, step, pc_, exit, ifs_.size()});
}

// Whatever goes wrong in a FOR's expressions counts as a syntax error of the FOR.
double ScriptInterpreter::EvalForPart(ScriptToken before) {
    Expect(before);
    const CODE start = pc_;
    try {
        if (const VALUE part = eval_cond1(); part.IsNumber()) return part.Number();
    } catch (const ScriptAbort& abort) {
        if (ConcernsWholeRun(abort.status)) throw;
    }
    pc_ = start;
    FailScript(ScriptStatus::Syntax);
}

// NEXT [anything]
void ScriptInterpreter::ExecNext() {
    if (fors_.size() == frame_->forDepth) FailScript(ScriptStatus::NextWithoutFor);
    const ForENTRY& loop = fors_.back();
    VALUE& variable = loop.plain ? *loop.plain : loop.variable.Value();
    const double current = variable.Number();
    const double next = current + loop.step;
    bool goesOn;
    if (variable.IsInteger()) {
        const int32_t whole = scriptDoubleToInt(next);
        const bool fits = std::abs(next - whole) < 1;
        goesOn = fits && WithinLimit(whole, loop.limit, loop.step);
        // A step below 1 can be lost in the truncation, and the loop would then never end.
        if (goesOn && whole == current) FailScript(ScriptStatus::StepZero);
        variable.SetInteger(whole, variable.Type());
    } else {
        goesOn = WithinLimit(next, loop.limit, loop.step);
        variable.SetDouble(next, variable.Type());
    }

    if (goesOn) {
        pc_ = loop.body;
    } else {
        fors_.pop_back();
        SkipToLineEnd();
    }
}

// DO [(WHILE | UNTIL) condition]
void ScriptInterpreter::ExecDo() {
    if (dos_.size() == kMaxOpenLoops) FailScript(ScriptStatus::DoTooDeep);
    const CodePosition exit = TakeOperand();
    dos_.push_back({pc_, exit, ifs_.size()});
    TestAtTop();
}

void ScriptInterpreter::TestAtTop() {
    if (EvalLoopTest()) return;
    LeaveLoop(dos_.back().exit, ScriptStatus::DoWithoutLoop);
    dos_.pop_back();
}

// [(WHILE | UNTIL) condition]: whether the loop goes on.
bool ScriptInterpreter::EvalLoopTest() {
    if (Accept(While)) return EvalCondition();
    return !Accept(Until) || !EvalCondition();
}

// LOOP [(WHILE | UNTIL) condition]
void ScriptInterpreter::ExecLoop() {
    if (dos_.size() == frame_->doDepth) FailScript(ScriptStatus::LoopWithoutDo);
    Expect(Loop);
    const CODE top = dos_.back().top;
    if (top.Is(While) || top.Is(Until)) {
        RequireLineEnd(ScriptStatus::LoopTestedTwice);
        pc_ = top;
        return TestAtTop();
    }
    if (!At(While) && !At(Until)) RequireLineEnd();
    if (EvalLoopTest()) {
        pc_ = top;
    } else {
        dos_.pop_back();
    }
}

void ScriptInterpreter::LeaveLoop(CodePosition exit, ScriptStatus neverClosed) {
    if (exit == kNoCodePosition) FailScript(neverClosed);
    JumpTo(exit);
}

// EXIT (FOR | DO | FUNCTION)
void ScriptInterpreter::ExecExit() {
    const auto exitLoop = [this](auto& loops, size_t outOfReach, ScriptStatus neverClosed) {
        if (loops.size() == outOfReach) FailScript(ScriptStatus::BadExit);
        LeaveLoop(loops.back().exit, neverClosed);
        while (ifs_.size() > loops.back().ifDepth) ifs_.pop_back();
        loops.pop_back();
    };
    Expect(Exit);
    if (At(For)) return exitLoop(fors_, frame_->forDepth, ScriptStatus::ForWithoutNext);
    if (At(Do)) return exitLoop(dos_, frame_->doDepth, ScriptStatus::DoWithoutLoop);
    if (!frame_->function) FailScript(ScriptStatus::ExitOutsideFunction);
    frame_->exited = true;
}

// END [FUNCTION]. An END within a function takes effect when the top level is reached again.
void ScriptInterpreter::ExecEnd() {
    Expect(End);
    if (Accept(Function)) {
        if (!frame_->function) FailScript(ScriptStatus::OutsideFunction);
        frame_->exited = true;
    } else {
        RequireLineEnd();
        ended_ = true;
    }
}

// With the counter on the keyword before it.
int32_t ScriptInterpreter::ExpectLabel() {
    ToNextCode();
    if (!At(Label)) FailScript(ScriptStatus::Syntax);
    const int32_t target = TakeOperand();
    RequireLineEnd();
    return target;
}

// GOTO label
void ScriptInterpreter::ExecGoto() {
    JumpTo(ExpectLabel());
}

// GOSUB label
void ScriptInterpreter::ExecGosub() {
    const CodePosition target = ExpectLabel();
    if (gosubs_.size() == kMaxOpenGosubs) FailScript(ScriptStatus::GosubTooDeep);
    gosubs_.push_back(pc_);
    JumpTo(target);
}

void ScriptInterpreter::ExecReturn() {
    Expect(Return);
    RequireLineEnd();
    if (gosubs_.empty()) FailScript(ScriptStatus::ReturnWithoutGosub);
    pc_ = gosubs_.back();
    gosubs_.pop_back();
}
