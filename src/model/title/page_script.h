// The behaviour of a page and of an object. Times are in tenths of a second, colours 0x00BBGGRR.
#pragma once

#include <array>

#include "model/actions/feedback.h"
#include "model/actions/motion.h"

// Null where the event does nothing.
using FeedbackSlot = std::unique_ptr<FeedbackSCRIPT>;

class ObjectSCRIPT : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::ObjectScript;
    const PropertyTable& GetPropTable() const override;

    EnterSCRIPT enterScript;
    HoldSCRIPT holdScript;
    EnterSCRIPT exitScript;
    std::string interActCondition;  // a script expression; the object reacts only while it holds
    int32_t cursorIndex = 0;

    FeedbackSlot lbDown;  // of a sound: its end
    FeedbackSlot lbUp;
    FeedbackSlot lbDbClk;
    FeedbackSlot rbDown;
    FeedbackSlot rbUp;     // of a button: switched on; of an animation or video: its end
    FeedbackSlot rbDbClk;  // of a button: switched off
    FeedbackSlot cursorEnter;
    FeedbackSlot cursorOuter;
    std::unique_ptr<DragAndDROP> dragDrop;
    FeedbackSlot beforeEnter;
    FeedbackSlot afterExit;
    std::array<FeedbackSlot, 8> reserved;
};

class PageSCRIPT : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::PageScript;
    const PropertyTable& GetPropTable() const override;

    int32_t background = 0;
    uint32_t backColor = 0;
    int32_t enterOption = 0;
    EnterSCRIPT enterScript;
    int32_t exitOption = 0;
    EnterSCRIPT exitScript;
    int32_t afterEnter = 0;
    int32_t holdTime = 0;  // before the automatic link
    std::unique_ptr<LinkSCRIPT> autoLink;
    std::unique_ptr<SoundSCRIPT> backSound;
    std::string pageCaption;
    int32_t navigation = 1;
    int32_t cursorNo = 0;

    FeedbackSlot lbUp;
    FeedbackSlot lbDbClk;
    std::array<FeedbackSlot, 4> reservedEvents;
    ScriptArrayOf<KeyboardSCRIPT> keyActions;
    ScriptArrayOf<TimeACTION> timeActions;
    ScriptArrayOf<CommandSCRIPT> commandActions;
    std::array<FeedbackSlot, 9> reserved;
};
