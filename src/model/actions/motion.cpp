#include "model/actions/motion.h"

const PropertyTable& MotionSCRIPT::GetPropTable() const {
    static const PropertyTable table = {
        {"PathMode", &MotionSCRIPT::pathMode},   {"MovePath", &MotionSCRIPT::movePath},
        {"Fade", &MotionSCRIPT::fade},  // files have it before the mode
        {"Mode", &MotionSCRIPT::mode},           {"BlockRate", &MotionSCRIPT::blockRate},
        {"NeedSound", &MotionSCRIPT::needSound}, {"Sound", &MotionSCRIPT::sound},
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

const PropertyTable& HoldSCRIPT::GetPropTable() const {
    static const PropertyTable table = MotionSCRIPT::GetPropTable().With({
        {"FlashMode", &HoldSCRIPT::flashMode},
        {"FlashColor", &HoldSCRIPT::flashColor},
        {"LimitTime", &HoldSCRIPT::limitTime},
        {"HoldTime", &HoldSCRIPT::holdTime},
    });
    return table;
}
