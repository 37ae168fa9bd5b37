#include "script/runner/interpreter.h"

#include <algorithm>
#include <utility>

#include "script/global_context.h"

namespace {

// An abort whose place one interpreter has noted. When global functions call each other, it passes that
// interpreter several times, and the innermost place is the one to report.
struct LocatedAbort : ScriptAbort {
    const ScriptInterpreter* locatedBy;
};

}  // namespace

// Leaves the interpreter as it was found, for the sake of whatever is waiting further down the stack.
class ScriptInterpreter::Visit {
public:
    Visit(ScriptInterpreter& visited, uint64_t& statementsLeft)
        : visited_(visited),
          pc_(visited.pc_),
          gosubs_(std::exchange(visited.gosubs_, {})),
          statementsLeft_(std::exchange(visited.statementsLeft_, &statementsLeft)) {}
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;
    ~Visit() {
        visited_.pc_ = pc_;
        visited_.gosubs_ = std::move(gosubs_);
        visited_.statementsLeft_ = statementsLeft_;
    }

private:
    ScriptInterpreter& visited_;
    CODE pc_;
    std::vector<CODE> gosubs_;
    uint64_t* statementsLeft_;
};

ScriptInterpreter::ScriptInterpreter(ScriptBinding binding)
    : binding_(std::move(binding)),
      code_(*binding_.code),
      types_(&code_, binding_.globals),
      pc_(code_.At(0)),
      lastEnd_(pc_),
      callSiteAt_(code_.Length(), kSiteUnknown),
      planAt_(code_.Length(), kPlanUnknown) {
    variables_.InitVarList(code_.Variables(), types_);
    libraries_.Bind(code_);
    for (const ExFuncDECLARE& function : code_.Functions())
        plainCalls_.push_back(TakesPlainArguments(function) ? 1 : 0);
    // Each plan of an assignment holds its own =, so there are never more plans than that; made room for
    // at once, they never move.
    // Likewise each call of the script's own FUNCTION has one site at most, with one argument for each
    // parameter, so that working them out allocates nothing while the script runs.
    size_t equals = 0;
    size_t calls = 0;
    size_t arguments = 0;
    size_t parentheses = 0;
    for (CodePosition at = 0; at < code_.Length();) {
        const CODE record = code_.At(at);
        if (record.Bytes()[0] == 0) break;
        equals += record.Is(Equal);
        if (record.Is(ScriptFunction) && record.Operand() >= 0 &&
            record.Operand() < code_.Functions().Count()) {
            ++calls;
            arguments += code_.GetFuncDeclare(record.Operand()).parameters.size();
        }
        parentheses += record.Is(OpenParen);
        at += record.Bytes()[0];
    }
    assignPlans_.reserve(equals);
    planElements_.reserve(std::min(parentheses, 3 * equals));
    callSites_.reserve(calls);
    siteArguments_.reserve(arguments);
}

template <class Work>
VALUE ScriptInterpreter::Enter(uint64_t& statementsLeft, Work work) {
    const Visit visit(*this, statementsLeft);
    ScriptStatus status;
    try {
        VALUE result = work();
        lastEnd_ = pc_;
        return result;
    } catch (const LocatedAbort& abort) {
        if (abort.locatedBy == this) throw;
        status = abort.status;
    } catch (const ScriptAbort& abort) {
        status = abort.status;
    } catch (const std::bad_alloc&) {
        status = ScriptStatus::OutOfMemory;
    }
    lastEnd_ = pc_;
    throw LocatedAbort{{status}, this};
}

void ScriptInterpreter::RunProgram(uint64_t& statementsLeft) {
    Enter(statementsLeft, [this] {
        fors_.clear();
        dos_.clear();
        ifs_.clear();
        nextData_ = 0;
        ended_ = false;
        JumpTo(0);
        RunUntil(ended_);
        if (!fors_.empty()) FailScript(ScriptStatus::ForWithoutNext);
        if (!gosubs_.empty()) FailScript(ScriptStatus::GosubWithoutReturn);
        return VALUE();
    });
}

VALUE ScriptInterpreter::EvaluateFirstExpression(uint64_t& statementsLeft) {
    return Enter(statementsLeft, [this] {
        pc_ = code_.At(0).Next();
        return eval_cond1();
    });
}

VALUE ScriptInterpreter::CallFromOutside(const ExFuncDECLARE& function, ScriptArguments arguments,
                                         uint64_t& statementsLeft) {
    return Enter(statementsLeft, [&] { return CallNativeFunction(function, arguments); });
}

// Also stops at the end of the program.
// The counter is kept at hand while the records between statements are passed over.
void ScriptInterpreter::RunUntil(const bool& done) {
    while (!done) {
        CODE at = pc_;
        if (at.Is(EndOfLine)) at = at.After(CODE::kPlainLength);
        if (at.Is(Line)) {
            at = at.After(CODE::kOperandLength);
            lineStart_ = at;
        }
        pc_ = at;
        const ScriptToken token = at.Token();
        if (token == EndOfProgram) return;
        if (token == EndOfLine) continue;
        CountStatement();
        // Assignments are the commonest statements, and most run from their plans.
        token <= Result ? ExecAssign() : ExecCode(token);
    }
}

// Each Exec begins with the counter on its keyword, which is `token`.
inline void ScriptInterpreter::ExecCode(ScriptToken token) {
    switch (token) {
        case ModuleVariable:
        case LocalVariable:
        case GlobalVariable:
        case Parameter:
        case Result: return ExecAssign();
        case HostFunction:
        case GlobalFunction:
        case ScriptFunction: eval_exp6(CallResult::Dropped); return;
        case FUNCBEGIN: return JumpTo(pc_.Operand());
        case If: return ExecIf();
        case ElseIf: return ExecElseIf();
        case Else: return ExecElse();
        case EndIf: return ExecEndIf();
        case For: return ExecFor();
        case Next: return ExecNext();
        case Do: return ExecDo();
        case Loop: return ExecLoop();
        case Exit: return ExecExit();
        case End: return ExecEnd();
        case Goto: return ExecGoto();
        case Gosub: return ExecGosub();
        case Return: return ExecReturn();
        case Print: return ExecPrint();
        case Input: return ExecInput();
        case Read: return ExecRead();
        case Restore: return ExecRestore();
        case Redim: return ExecRedim();
        case Breakpoint: return ToNextCode();
        default: FailScript(ScriptStatus::Syntax);
    }
}
