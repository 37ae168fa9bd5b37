/*
 * Lists the properties of each simple effect and of the script that groups them, by tying a name
 * to a member. Each table is built at the first call and then shared by all objects of the class,
 * since it holds pointers to members and no values. Effects on a page object extend the table of
 * SimpleObjectEffect; the others start one of their own.
 */
#include "model/actions/effects.h"

#include <algorithm>

const PropertyTable& SimpleObjectEffect::GetPropTable() const {
    static const PropertyTable table = {
        {"ObjectName", &SimpleObjectEffect::objectName},
    };
    return table;
}

// With adds to the inherited entries, so ObjectName need not be repeated here. SimpleERASE has no
// table of its own and uses the inherited one as it is.
const PropertyTable& SimpleOFFSET::GetPropTable() const {
    static const PropertyTable table = SimpleObjectEffect::GetPropTable().With({
        {"OffDx", &SimpleOFFSET::offDx},
        {"OffDy", &SimpleOFFSET::offDy},
    });
    return table;
}

const PropertyTable& SimpleAPPEAR::GetPropTable() const {
    static const PropertyTable table = SimpleObjectEffect::GetPropTable().With({
        {"BringToTop", &SimpleAPPEAR::bringToTop, Since(1, 3)},
    });
    return table;
}

const PropertyTable& SimpleFLASH::GetPropTable() const {
    static const PropertyTable table = SimpleObjectEffect::GetPropTable().With({
        {"Mode", &SimpleFLASH::mode},
        {"During", &SimpleFLASH::during},
        {"Times", &SimpleFLASH::times},
        {"FlashColor", &SimpleFLASH::flashColor},
    });
    return table;
}

const PropertyTable& SimpleMOVE::GetPropTable() const {
    static const PropertyTable table = SimpleObjectEffect::GetPropTable().With({
        {"Mode", &SimpleMOVE::mode},
        {"Times", &SimpleMOVE::times},
        {"Foreground", &SimpleMOVE::foreground},
        {"Speed", &SimpleMOVE::speed},
        {"Path", &SimpleMOVE::path},
        {"CurveFlag", &SimpleMOVE::curveFlag},
    });
    return table;
}

size_t SimpleMOVE::GetPointCount() const {
    // An odd number at the end of the path is dropped. Seven numbers make 3 pairs, and with two
    // curve flags only 2 points count.
    const size_t pairs = path.size() / 2;
    return curveFlag.empty() ? pairs : std::min(pairs, curveFlag.size());
}

std::vector<PathVertex> SimpleMOVE::Vertices() const {
    // The path is cut to whole, counted points: in the case of 7 numbers and two flags, the first
    // 4 numbers are passed on.
    return PathVerticesOf(std::span(path).first(2 * GetPointCount()), curveFlag);
}

const PropertyTable& SimpleDELAY::GetPropTable() const {
    static const PropertyTable table = {
        {"DelayTime", &SimpleDELAY::delayTime},
    };
    return table;
}

const PropertyTable& SimpleCOMMAND::GetPropTable() const {
    static const PropertyTable table = {
        {"PageName", &SimpleCOMMAND::pageName},
        {"Command", &SimpleCOMMAND::command},
        {"bToOtherTitle", &SimpleCOMMAND::toOtherTitle},
        {"TitleName", &SimpleCOMMAND::titleName},
    };
    return table;
}

const PropertyTable& SimpleEFFECT::GetPropTable() const {
    static const PropertyTable table = {
        {"Switch", &SimpleEFFECT::action},
    };
    return table;
}

const PropertyTable& EffectSCRIPT::GetPropTable() const {
    static const PropertyTable table = {
        {"Effects", &EffectSCRIPT::effects},
        {"NeedSound", &EffectSCRIPT::needSound},
        {"Concurrent", &EffectSCRIPT::concurrent},
        {"Sound", &EffectSCRIPT::sound},
    };
    return table;
}
