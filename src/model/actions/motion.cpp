/*
 * Lists the properties of motion scripts. Entry and hold scripts extend the common table, so what
 * is added to MotionSCRIPT shows up in both.
 */
#include "model/actions/motion.h"

const PropertyTable& MotionSCRIPT::GetPropTable() const {
    static const PropertyTable table = {
        {"PathMode", &MotionSCRIPT::pathMode},
        {"MovePath", &MotionSCRIPT::movePath},  // of an entry or exit: only with path mode 9
        {"Fade", &MotionSCRIPT::fade},
        {"Mode", &MotionSCRIPT::mode},
        {"BlockRate", &MotionSCRIPT::blockRate},
        {"NeedSound", &MotionSCRIPT::needSound},
        {"Sound", &MotionSCRIPT::sound},
    };
    return table;
}

const PropertyTable& EnterSCRIPT::GetPropTable() const {
    static const PropertyTable table = MotionSCRIPT::GetPropTable().With({
        {"StartTime", &EnterSCRIPT::startTime},
        {"During", &EnterSCRIPT::during},
    });
    return table;
}

// Only the flash and the two times are added here; path, fade, block rate and sound come from the
// motion table, which the call builds first if need be.
const PropertyTable& HoldSCRIPT::GetPropTable() const {
    static const PropertyTable table = MotionSCRIPT::GetPropTable().With({
        {"FlashMode", &HoldSCRIPT::flashMode},
        {"FlashColor", &HoldSCRIPT::flashColor},
        {"LimitTime", &HoldSCRIPT::limitTime},
        {"HoldTime", &HoldSCRIPT::holdTime},
    });
    return table;
}
