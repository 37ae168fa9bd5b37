#include "script/compiler/linker.h"

#include <vector>

#include "script/status.h"

namespace {

using enum ScriptToken;

class Linker {
public:
    Linker(CodeBUFFER& code, const ScriptLabels& labels, int32_t& line)
        : code_(code), labels_(labels), line_(line) {}

    void Link() {
        for (record_ = code_.At(0); !record_.Is(EndOfProgram); record_ = record_.Next()) LinkRecord();
        if (!ifs_.empty()) FailScript(ScriptStatus::UnmatchedEndIf);
    }

private:
    struct OpenIf {
        CodePosition record;
        CodePosition lastBranch;  // The IF or ELSEIF whose false target comes next.
        bool hasElse = false;
    };

    void LinkRecord() {
        switch (record_.Token()) {
            case Line: return BeginLine();
            case Goto:
            case Gosub:
            case Restore: return LinkLabel();
            case If: return LinkIf();
            case ElseIf: return LinkElseIf();
            case Else: return LinkElse();
            case EndIf: return LinkEndIf();
            case For: return OpenLoop(fors_, ScriptStatus::ForTooDeep);
            case Next: return CloseLoop(fors_, ScriptStatus::NextWithoutFor);
            case Do: return OpenLoop(dos_, ScriptStatus::DoTooDeep);
            case Loop: return CloseLoop(dos_, ScriptStatus::LoopWithoutDo);
            case Exit: return SkipExited();
            default: return;
        }
    }

    void BeginLine() {
        line_ = record_.Operand();
        lineStart_ = Here();
        lineEnd_ = *CodeBUFFER::FindCode(record_, EndOfLine);
    }

    void LinkLabel() {
        const CODE label = record_.Next();
        if (!label.Is(Label)) return;
        const auto found = labels_.find(label.Operand());
        if (found == labels_.end()) FailScript(ScriptStatus::NoSuchLabel);
        const LabelENTRY& target = found->second;
        if (target.isData && !record_.Is(Restore)) FailScript(ScriptStatus::JumpToDataLabel);
        if (!target.isData && record_.Is(Restore)) FailScript(ScriptStatus::RestoreToCodeLabel);
        code_.SetOperand(code_.PositionOf(label), target.position);
    }

    void LinkIf() {
        if (ifs_.size() == kMaxOpenIfs) FailScript(ScriptStatus::IfTooDeep);
        const std::optional<CODE> then = CodeBUFFER::FindCode(record_, Then);
        if (!then) FailScript(ScriptStatus::IfWithoutThen);
        if (then->Next().Is(EndOfLine)) return ifs_.push_back({Here(), Here()});

        code_.MarkSingleLine(Here());
        code_.SetEndTarget(Here(), code_.PositionOf(lineEnd_.Next()));
        singleLineElse_ = CodeBUFFER::FindCode(*then, Else);
        if (singleLineElse_) code_.SetOperand(Here(), code_.PositionOf(singleLineElse_->Next()));
    }

    void LinkElseIf() {
        if (ifs_.empty()) FailScript(ScriptStatus::ElseIfWithoutIf);
        code_.SetOperand(ifs_.back().lastBranch, lineStart_);
        ifs_.back().lastBranch = Here();
    }

    void LinkElse() {
        if (record_ == singleLineElse_) return;
        if (ifs_.empty() || ifs_.back().hasElse) FailScript(ScriptStatus::ElseWithoutIf);
        code_.SetOperand(ifs_.back().lastBranch, lineStart_);
        ifs_.back().hasElse = true;
    }

    void LinkEndIf() {
        if (ifs_.empty()) FailScript(ScriptStatus::UnmatchedEndIf);
        // An ELSEIF that comes after the ELSE has no target yet either.
        const CodePosition lastBranch = ifs_.back().lastBranch;
        if (code_.At(lastBranch).Operand() == kNoCodePosition) code_.SetOperand(lastBranch, lineStart_);
        code_.SetEndTarget(ifs_.back().record, lineStart_);
        ifs_.pop_back();
    }

    void OpenLoop(std::vector<CodePosition>& open, ScriptStatus tooDeep) {
        if (open.size() == kMaxOpenLoops) FailScript(tooDeep);
        open.push_back(Here());
    }

    void CloseLoop(std::vector<CodePosition>& open, ScriptStatus noneOpen) {
        if (open.empty()) FailScript(noneOpen);
        code_.SetOperand(open.back(), code_.PositionOf(lineEnd_));
        open.pop_back();
    }

    // The FOR or DO after EXIT opens no loop.
    void SkipExited() {
        record_ = record_.Next();
        if (!record_.Is(For) && !record_.Is(Do) && !record_.Is(Function)) FailScript(ScriptStatus::BadExit);
    }

    CodePosition Here() const { return code_.PositionOf(record_); }

    CodeBUFFER& code_;
    const ScriptLabels& labels_;
    int32_t& line_;

    CODE record_;
    CodePosition lineStart_ = 0;
    CODE lineEnd_;
    std::optional<CODE> singleLineElse_;
    std::vector<OpenIf> ifs_;
    std::vector<CodePosition> fors_;
    std::vector<CodePosition> dos_;
};

}  // namespace

void scriptLinkCode(CodeBUFFER& code, const ScriptLabels& labels, int32_t& line) {
    Linker(code, labels, line).Link();
}
