// A sound that a page, an effect or a motion plays.
#pragma once

#include "core/object/script_base.h"

// What a SoundSCRIPT and a sound object have in common.
struct SoundSettings {
    int32_t controlType = 0;
    int32_t times = 1;  // number of plays
    int32_t soundType = 0;
    std::string soundFile;
    int32_t startTime = 0;
    int32_t endTime = 0;
    int32_t startTrack = 1;
    int32_t endTrack = 1;
    int32_t hasCondition = 0;
    std::string expCondition;  // a script expression; counts with hasCondition
    int32_t iconic = 0;

protected:
    // The rows of these fields in class `Owner`, which has one of its own in their midst.
    template <class Owner>
    static PropertyTable WithSoundRows(const PropertyTable& base, const PropertyROW& breakRow) {
        const auto own = []<class Member>(Member SoundSettings::*member) -> Member Owner::* {
            return member;
        };
        return base.With({
            {"ControlType", own(&SoundSettings::controlType)},
            {"Times", own(&SoundSettings::times)},
            {"SoundType", own(&SoundSettings::soundType)},
            {"SoundFile", own(&SoundSettings::soundFile), kFileNameProperty},
            {"StartTime", own(&SoundSettings::startTime)},
            {"EndTime", own(&SoundSettings::endTime)},
            {"StartTrack", own(&SoundSettings::startTrack)},
            {"EndTrack", own(&SoundSettings::endTrack)},
            breakRow,
            {"HasCondition", own(&SoundSettings::hasCondition)},
            {"ExpCondition", own(&SoundSettings::expCondition)},
            {"Iconic", own(&SoundSettings::iconic)},
        });
    }
};

class SoundSCRIPT : public ScriptBASE, public SoundSettings {
public:
    static constexpr ClassCode kClassCode = ClassCode::SoundScript;
    const PropertyTable& GetPropTable() const override;

    int32_t noBreak = 0;  // not interrupted
    std::string iconFile;
};
