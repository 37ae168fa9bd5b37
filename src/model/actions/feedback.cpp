/*
 * Lists the properties of links, of feedbacks and their kinds, and of drag and drop. The keyboard,
 * time and command scripts extend the feedback table, so each also has an order, a program,
 * effects and a link. A new feedback property therefore belongs in the base table alone.
 */
#include "model/actions/feedback.h"

const PropertyTable& LinkSCRIPT::GetPropTable() const {
    static const PropertyTable table = {
        {"Type", &LinkSCRIPT::type},
        {"PageName", &LinkSCRIPT::pageName},
        {"GotoState", &LinkSCRIPT::gotoState},
        {"TitleName", &LinkSCRIPT::titleName, Since(1, 1)},
        {"NewWindow", &LinkSCRIPT::newWindow, Since(1, 1)},
        {"ProgramName", &LinkSCRIPT::programName, Since(1, 6)},
        {"bWaitForEnd", &LinkSCRIPT::waitForEnd, Since(1, 13)},
        {"WWWAddress", &LinkSCRIPT::wwwAddress, Since(1, 10)},
    };
    return table;
}

// `compiled` and `givenUp` have no entry, because they belong to the running of the program and
// not to what is stored.
const PropertyTable& FeedbackSCRIPT::GetPropTable() const {
    static const PropertyTable table = {
        {"Order", &FeedbackSCRIPT::order},
        {"ProgramText", &FeedbackSCRIPT::programText},
        {"EffectScript", &FeedbackSCRIPT::effectScript},
        {"LinkScript", &FeedbackSCRIPT::linkScript},
    };
    return table;
}

// Key holds the modifiers in its top bits: Ctrl+Shift+A is 0x40000000 + 0x20000000 + 0x41, or
// 0x60000041.
const PropertyTable& KeyboardSCRIPT::GetPropTable() const {
    static const PropertyTable table = FeedbackSCRIPT::GetPropTable().With({
        {"Key", &KeyboardSCRIPT::key},
        {"OnlyOnce", &KeyboardSCRIPT::onlyOnce, Since(1, 11)},
        {"Remember", &KeyboardSCRIPT::remember, Since(1, 11)},
        {"UseKeyDown", &KeyboardSCRIPT::useKeyDown, Since(1, 15)},
    });
    return table;
}

const PropertyTable& TimeACTION::GetPropTable() const {
    static const PropertyTable table = FeedbackSCRIPT::GetPropTable().With({
        {"StartTime", &TimeACTION::startTime},
        {"Period", &TimeACTION::period},
    });
    return table;
}

const PropertyTable& CommandSCRIPT::GetPropTable() const {
    static const PropertyTable table = FeedbackSCRIPT::GetPropTable().With({
        {"Command", &CommandSCRIPT::command},
    });
    return table;
}

// Not a feedback itself: it owns one for the drag and one for the drop, and either pointer is null
// by default.
const PropertyTable& DragAndDROP::GetPropTable() const {
    static const PropertyTable table = {
        {"RangeMode", &DragAndDROP::rangeMode},
        {"MoveRange", &DragAndDROP::moveRange},
        {"DragFeedback", &DragAndDROP::dragFeedback},
        {"DropFeedback", &DragAndDROP::dropFeedback},
    };
    return table;
}
