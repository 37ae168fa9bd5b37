// How a page or an object arrives, stays and leaves. Times are in tenths of a second.
#pragma once

#include "model/actions/effects.h"

class MotionSCRIPT : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::MotionScript;
    const PropertyTable& GetPropTable() const override;

    int32_t pathMode = 0;
    std::unique_ptr<SimpleMOVE> movePath;
    int32_t fade = 0;
    int32_t mode = 0;
    int32_t blockRate = 2;
    int32_t needSound = 0;
    std::unique_ptr<SoundSCRIPT> sound;
};

// Serves for exits too. Its mode is the transition.
class EnterSCRIPT : public MotionSCRIPT {
public:
    static constexpr ClassCode kClassCode = ClassCode::EnterScript;
    const PropertyTable& GetPropTable() const override;

    int32_t startTime = 0;
    int32_t during = 0;
};

class HoldSCRIPT : public MotionSCRIPT {
public:
    static constexpr ClassCode kClassCode = ClassCode::HoldScript;
    const PropertyTable& GetPropTable() const override;

    int32_t flashMode = 0;
    uint32_t flashColor = kDefaultFlashColor;
    int32_t limitTime = 0;
    int32_t holdTime = 30;
};
