// Compiling and running the title's scripts, and telling the user what went wrong with them.
#include "core/util/texts.h"
#include "model/document/document.h"
#include "platform/ui/dialogs.h"
#include "player/base/player_texts.h"
#include "player/base/scoped_value.h"
#include "player/frame/play_frame.h"

namespace {

// Such as: Object "Next",action program
std::string PlaceOf(int ownerText, const std::string& name, int scriptText) {
    return utilLoadString(ownerText) + '"' + name + "\"," + utilLoadString(scriptText);
}

std::string PlaceOf(const PlayNODE& node, int scriptText) {
    return PlaceOf(player_text::kObject, node.object->name, scriptText);
}

}  // namespace

// Runs nest, so each has a runner of its own.
ScriptRUNNER PlayFRAME::NewRunner(std::shared_ptr<const CodeBUFFER> code) {
    ScriptRUNNER runner;
    runner.SetStatementLimit(host_.statementLimit);
    runner.InitRunner(std::move(code), &scripts_->host, &scripts_->globals);
    return runner;
}

// False when the user has chosen to close the window over an error.
bool PlayFRAME::RunGlobalScript() {
    auto& [host, globals, scanner, runner] = *scripts_;
    std::shared_ptr<CodeBUFFER> code;
    ScriptStatus status =
        scanner.DoScan(title_->globalScript, &host, ScriptKind::PGT_GLOBAL_DEF, &globals, code);
    if (!code)
        return !ShowScriptError(utilLoadString(player_text::kCompilingGlobalScript), scanner.Line(), status);

    runner = NewRunner(code);
    globals.PrepareRunning(&runner);
    status = runner.DoRun(true);
    return status == ScriptStatus::Ok ||
           !ShowScriptError(utilLoadString(player_text::kRunningGlobalScript), runner.Line(), status);
}

PlayFRAME::ProgramEnd PlayFRAME::RunProgramText(FeedbackSCRIPT& feedback, const SharedPage& page,
                                                const PlayNODE* node) {
    if (feedback.programText.empty() || feedback.givenUp) return ProgramEnd::Ended;
    auto& [host, globals, scanner, titleRunner] = *scripts_;
    const ScopedValue eventsOff(guards_.eventsOff, true);
    // What the user does while the program runs has been asked for.
    const bool unattended = guards_.unattended;
    const ScopedValue attended(guards_.unattended, false);
    const auto report = [&](int32_t line, ScriptStatus status) {
        const std::string place =
            node ? PlaceOf(*node, player_text::kActionProgram)
                 : PlaceOf(player_text::kPage, page->node.name, player_text::kActionProgram);
        return ShowScriptError(place, line, status);
    };

    if (!feedback.compiled) {
        const ScriptStatus status =
            scanner.DoScan(feedback.programText, &host, ScriptKind::Action, &globals, feedback.compiled);
        if (status != ScriptStatus::Ok) {
            if (report(scanner.Line(), status)) return ProgramEnd::TookOver;
            feedback.givenUp = unattended;
            return ProgramEnd::Ended;
        }
    }
    ScriptRUNNER runner = NewRunner(feedback.compiled);
    const ScriptStatus status = host.RunBound({*this, page, true}, [&] { return runner.DoRun(false); });
    if (status == ScriptStatus::Stop) return ProgramEnd::TookOver;
    if (status != ScriptStatus::Ok && !report(runner.Line(), status)) feedback.givenUp = unattended;
    return ProgramEnd::Ended;
}

// Null for an empty text, and for one that does not compile.
std::shared_ptr<CodeBUFFER> PlayFRAME::CompileCondition(const std::string& text, int placeText,
                                                        const PlayNODE& node) {
    std::shared_ptr<CodeBUFFER> code;
    if (text.empty()) return code;
    ScriptSCANNER& scanner = scripts_->scanner;
    const ScriptStatus status =
        scanner.DoScan(text, &scripts_->host, ScriptKind::Condition, &scripts_->globals, code);
    if (status != ScriptStatus::Ok) ShowScriptError(PlaceOf(node, placeText), scanner.Line(), status);
    return code;
}

// `code` is the node's own. One that fails is reported once: unless the user closes the window, it
// gives `last`, the value it gave before, and is dropped, so that the tick asks it no more. The node's
// next showing compiles it anew.
// The node is held by a share of its own, since what the condition runs may drop the caller's.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool PlayFRAME::EvalCondition(std::shared_ptr<CodeBUFFER>& code, int placeText, SharedNode node, bool last) {
    if (!code) return true;
    bool holds = true;
    ScriptRUNNER runner = NewRunner(code);
    const ScriptStatus status =
        scripts_->host.RunBound({*this, node->page}, [&] { return runner.GetConditionResult(holds); });
    // A condition that has changed the page or ended the playing has not failed.
    if (status == ScriptStatus::Ok || status == ScriptStatus::Stop) return holds;
    if (ShowScriptError(PlaceOf(*node, placeText), runner.Line(), status)) return false;
    code.reset();
    return last;
}

void PlayFRAME::EvaluateConditions() {
    const auto hasCondition = [](const PlayNODE& node) { return node.condition != nullptr; };
    const auto evaluate = [&](const SharedNode& node) {
        node->enabled = EvalCondition(node->condition, player_text::kObjectCondition, node, node->enabled);
    };
    std::ranges::for_each(nodes_.onPage.Select(hasCondition), evaluate);
    std::ranges::for_each(nodes_.running.Select(hasCondition), evaluate);

    for (const SharedMedia& sound : std::array(nodes_.channels)) {
        if (sound && sound->soundCondition) {
            sound->SetAllowed(
                EvalCondition(sound->soundCondition, player_text::kSoundCondition, sound, sound->Allowed()));
        }
    }
}

// True when the window is to close.
bool PlayFRAME::ShowScriptError(std::string where, int32_t line, ScriptStatus status) {
    if (const ScriptRUNNER* failed = scripts_->host.TakeFailedRunner()) {
        where = utilLoadString(player_text::kGlobalFunction);
        line = failed->Line();
    }
    const std::string reason = utilLoadString(ScriptMessageId(status));
    return AskClose(utilFormatString(player_text::kScriptError, {where, std::to_string(line), reason}),
                    player_text::kScriptErrorCaption);
}

// One Yes answers every later question too.
bool PlayFRAME::AskClose(std::string text, int captionText) {
    const platform::MessageBox question{std::move(text), utilLoadString(captionText),
                                        platform::MessageBox::Buttons::YesNo};
    if (!closing_ && platform::ShowMessageBox(question) == platform::DialogResult::Yes) ExitPlaying();
    return closing_;
}
