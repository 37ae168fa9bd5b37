// The simple effects that feedbacks and scripts queue, and the script that groups them. Times are in
// tenths of a second, colours 0x00BBGGRR.
#pragma once

#include "draw/motion/smooth_path.h"
#include "model/actions/sound.h"

constexpr uint32_t kDefaultFlashColor = 0x0280FFFF;

// A simple effect that acts on an object of the page.
class SimpleObjectEffect : public ScriptBASE {
public:
    const PropertyTable& GetPropTable() const override;

    std::string objectName;
};

class SimpleOFFSET : public SimpleObjectEffect {
public:
    static constexpr ClassCode kClassCode = ClassCode::SimpleOffset;
    const PropertyTable& GetPropTable() const override;

    int32_t offDx = 0;
    int32_t offDy = 0;
};

class SimpleAPPEAR : public SimpleObjectEffect {
public:
    static constexpr ClassCode kClassCode = ClassCode::SimpleAppear;
    const PropertyTable& GetPropTable() const override;

    int32_t bringToTop = 0;
};

class SimpleERASE : public SimpleObjectEffect {
public:
    static constexpr ClassCode kClassCode = ClassCode::SimpleErase;
};

class SimpleFLASH : public SimpleObjectEffect {
public:
    static constexpr ClassCode kClassCode = ClassCode::SimpleFlash;
    const PropertyTable& GetPropTable() const override;

    int32_t mode = 0;
    int32_t during = 20;
    int32_t times = 4;
    uint32_t flashColor = kDefaultFlashColor;
};

// Also the path of a motion script, and the range of a drag.
class SimpleMOVE : public SimpleObjectEffect {
public:
    static constexpr ClassCode kClassCode = ClassCode::SimpleMove;
    const PropertyTable& GetPropTable() const override;

    // The curve flags count the points. Without any flags, every pair of the path is a corner.
    size_t GetPointCount() const;
    std::vector<PathVertex> Vertices() const;
    Point GetPathPoint(size_t index) const { return {path[2 * index], path[2 * index + 1]}; }

    int32_t mode = 3;
    int32_t times = 1;
    int32_t foreground = 0;
    int32_t speed = 200;  // pixels a second
    IntList path;         // x, y pairs in pixels
    IntList curveFlag;    // one for each point; not 0 for a smooth vertex
};

class SimpleDELAY : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::SimpleDelay;
    const PropertyTable& GetPropTable() const override;

    int32_t delayTime = 10;
};

class SimpleCOMMAND : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::SimpleCommand;
    const PropertyTable& GetPropTable() const override;

    std::string pageName;
    std::string command;
    int32_t toOtherTitle = 0;
    std::string titleName;
};

// One simple effect of any class. A file may put anything here, or nothing: ask `action.As<Class>()`.
class SimpleEFFECT : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::SimpleEffect;
    const PropertyTable& GetPropTable() const override;

    ScriptSWITCH action{ClassCode::SimpleOffset};
};

class EffectSCRIPT : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::EffectScript;
    const PropertyTable& GetPropTable() const override;

    // Appends a default simple effect of that class.
    template <class Effect>
    Effect& Add() {
        return effects.Add().action.Emplace<Effect>();
    }

    ScriptArrayOf<SimpleEFFECT> effects;
    int32_t needSound = 0;
    int32_t concurrent = 0;  // the effects run together
    std::unique_ptr<SoundSCRIPT> sound;
};
