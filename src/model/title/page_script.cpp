/*
 * Binds the property names of page and object scripts to the C++ members that hold their values.
 * The tables store pointers to members, not addresses inside an object, so one static table serves
 * all instances of its class. It is built on the first call of GetPropTable and handed out by
 * reference from then on. Where a member is an array, the number after it picks the element.
 */
#include "model/title/page_script.h"

namespace {

// Shared by thirteen entries of the page table, so a name alone does not identify an entry there:
// the member and its index do. The constant of this name in title_script.cpp is a shorter string,
// so the two are not interchangeable.
constexpr std::string_view kReserved = "_________";

}  // namespace

const PropertyTable& ObjectSCRIPT::GetPropTable() const {
    // exitScript is declared as an EnterSCRIPT, so its entry states ClassCode::ExitScript itself;
    // the member's type alone would give the class code of the enter class. The reserved names
    // count from 1 and the indices from 0: "Reserved8" is element 7, the last of the array.
    static const PropertyTable table = {
        {"EnterScript", &ObjectSCRIPT::enterScript},
        {"HoldScript", &ObjectSCRIPT::holdScript},
        {"ExitScript", &ObjectSCRIPT::exitScript, {.type = ObjectProperty(ClassCode::ExitScript)}},
        {"InterActCondition", &ObjectSCRIPT::interActCondition},
        {"CursorIndex", &ObjectSCRIPT::cursorIndex},
        {"LBDown", &ObjectSCRIPT::lbDown},
        {"LBUp", &ObjectSCRIPT::lbUp},
        {"LBDbClk", &ObjectSCRIPT::lbDbClk},
        {"RBDown", &ObjectSCRIPT::rbDown},
        {"RBUp", &ObjectSCRIPT::rbUp},
        {"RBDbClk", &ObjectSCRIPT::rbDbClk},
        {"CursorEnter", &ObjectSCRIPT::cursorEnter},
        {"CursorOuter", &ObjectSCRIPT::cursorOuter},
        {"DragDrop", &ObjectSCRIPT::dragDrop},
        {"BeforeEnter", &ObjectSCRIPT::beforeEnter},
        {"AfterExit", &ObjectSCRIPT::afterExit},
        {"Reserved1", &ObjectSCRIPT::reserved, 0},
        {"Reserved2", &ObjectSCRIPT::reserved, 1},
        {"Reserved3", &ObjectSCRIPT::reserved, 2},
        {"Reserved4", &ObjectSCRIPT::reserved, 3},
        {"Reserved5", &ObjectSCRIPT::reserved, 4},
        {"Reserved6", &ObjectSCRIPT::reserved, 5},
        {"Reserved7", &ObjectSCRIPT::reserved, 6},
        {"Reserved8", &ObjectSCRIPT::reserved, 7},
    };
    return table;
}

const PropertyTable& PageSCRIPT::GetPropTable() const {
    // The indices under the repeated name start again at 0 for the second array: 0 to 3 belong to
    // reservedEvents, 0 to 8 to reserved. They have to stay within the array sizes declared in the
    // header.
    static const PropertyTable table = {
        {"Background", &PageSCRIPT::background},
        {"BackColor", &PageSCRIPT::backColor},
        {"EnterOption", &PageSCRIPT::enterOption},
        {"EnterScript", &PageSCRIPT::enterScript},
        {"ExitOption", &PageSCRIPT::exitOption},
        {"ExitScript", &PageSCRIPT::exitScript},  // of the enter class, unlike an object's
        {"AfterEnter", &PageSCRIPT::afterEnter},
        {"HoldTime", &PageSCRIPT::holdTime},
        {"AutoLink", &PageSCRIPT::autoLink},
        {"BackSound", &PageSCRIPT::backSound},
        {"PageCaption", &PageSCRIPT::pageCaption},
        {"Navigation", &PageSCRIPT::navigation},
        {"CursorNo", &PageSCRIPT::cursorNo},
        {"LBUp", &PageSCRIPT::lbUp},
        {"LBDbClk", &PageSCRIPT::lbDbClk},
        {kReserved, &PageSCRIPT::reservedEvents, 0},
        {kReserved, &PageSCRIPT::reservedEvents, 1},
        {kReserved, &PageSCRIPT::reservedEvents, 2},
        {kReserved, &PageSCRIPT::reservedEvents, 3},
        {"KeyActions", &PageSCRIPT::keyActions},
        {"TimeActions", &PageSCRIPT::timeActions},
        {"CommandActions", &PageSCRIPT::commandActions},
        {kReserved, &PageSCRIPT::reserved, 0},
        {kReserved, &PageSCRIPT::reserved, 1},
        {kReserved, &PageSCRIPT::reserved, 2},
        {kReserved, &PageSCRIPT::reserved, 3},
        {kReserved, &PageSCRIPT::reserved, 4},
        {kReserved, &PageSCRIPT::reserved, 5},
        {kReserved, &PageSCRIPT::reserved, 6},
        {kReserved, &PageSCRIPT::reserved, 7},
        {kReserved, &PageSCRIPT::reserved, 8},
    };
    return table;
}
