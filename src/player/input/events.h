// What can happen to an object. The codes below 1280 are those of the mouse messages.
#pragma once

enum class ObjectEvent {
    LeftDown = 513,
    LeftUp = 514,
    DoubleClick = 515,
    RightDown = 516,
    CursorEnters = 1280,
    CursorLeaves = 1281,
    Dragged = 1282,
    Dropped = 1283,
    ButtonOn = 1284,
    ButtonOff = 1285,
    AnimationEnded = 1286,
    SoundEnded = 1287,
};
