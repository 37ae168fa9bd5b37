// What happens on an event: a program, effects, and a link to somewhere else.
#pragma once

#include "model/actions/effects.h"

class CodeBUFFER;

// Titles may store any number here, not only the named ones.
enum class LinkType : int32_t {
    NextPage,
    PreviousPage,
    GotoPage,
    PopupPage,
    ErasePage,
    Return,
    NextSubPage,
    PreviousSubPage,
    SelectSubPage,
    ExitPlaying,
    PlayTitle,
    ExecuteProgram,
    OpenAddress,
};

class LinkSCRIPT : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::LinkScript;
    const PropertyTable& GetPropTable() const override;

    LinkType type = LinkType::NextPage;
    std::string pageName;
    int32_t gotoState = 0;  // in which the page is entered
    std::string titleName;
    int32_t newWindow = 0;
    std::string programName;
    int32_t waitForEnd = 0;
    std::string wwwAddress = "http://";
};

enum class FeedbackOrder : int32_t { ProgramFirst = 0, EffectsFirst = 1 };

class FeedbackSCRIPT : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::FeedbackScript;
    const PropertyTable& GetPropTable() const override;

    FeedbackOrder order = FeedbackOrder::ProgramFirst;  // as is any unnamed value
    std::string programText;
    std::unique_ptr<EffectSCRIPT> effectScript;
    std::unique_ptr<LinkSCRIPT> linkScript;

    // The program, from its first run on. Neither stored nor copied; a run holds a share of its own.
    std::shared_ptr<CodeBUFFER> compiled;
    // The program failed where nobody had just asked for it, and the user chose to go on: until its page
    // is shown anew the action runs without it, so that the error is not reported again and again.
    bool givenUp = false;
};

class KeyboardSCRIPT : public FeedbackSCRIPT {
public:
    static constexpr ClassCode kClassCode = ClassCode::KeyboardScript;
    const PropertyTable& GetPropTable() const override;

    static constexpr uint32_t kAlt = 0x80000000;
    static constexpr uint32_t kCtrl = 0x40000000;
    static constexpr uint32_t kShift = 0x20000000;

    uint32_t key = 0;  // a virtual key with the bits above; 0 is any key
    int32_t onlyOnce = 0;
    std::string remember;
    int32_t useKeyDown = 0;
};

class TimeACTION : public FeedbackSCRIPT {
public:
    static constexpr ClassCode kClassCode = ClassCode::TimeAction;
    const PropertyTable& GetPropTable() const override;

    int32_t startTime = 0;  // both in tenths of a second
    int32_t period = 0;
};

class CommandSCRIPT : public FeedbackSCRIPT {
public:
    static constexpr ClassCode kClassCode = ClassCode::CommandScript;
    const PropertyTable& GetPropTable() const override;

    std::string command;
};

class DragAndDROP : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::DragAndDrop;
    const PropertyTable& GetPropTable() const override;

    int32_t rangeMode = 0;
    std::unique_ptr<SimpleMOVE> moveRange;
    std::unique_ptr<FeedbackSCRIPT> dragFeedback;
    std::unique_ptr<FeedbackSCRIPT> dropFeedback;
};
