// Title files name classes by these numbers. They are also the kinds of the layout tree's nodes.
#pragma once

#include <cstdint>

enum class ClassCode : uint16_t {
    None = 0,

    Base = 100,
    MenuItem = 101,
    PopupMenu = 102,
    GadgetItem = 103,
    WindowStyle = 104,
    SoundScript = 105,
    MotionScript = 106,
    EnterScript = 107,
    HoldScript = 108,
    ExitScript = 109,  // an EnterSCRIPT too
    SimpleOffset = 110,
    SimpleAppear = 111,
    SimpleErase = 112,
    SimpleFlash = 113,
    SimpleMove = 114,
    SimpleEffect = 115,
    EffectScript = 116,
    LinkScript = 117,
    FeedbackScript = 118,
    KeyboardScript = 119,
    DragAndDrop = 120,
    TimeAction = 121,
    PaletteUse = 122,
    ReadUse = 123,
    TitleScript = 124,  // made by the document, never by the factory
    PageScript = 125,
    ObjectScript = 126,
    FillCell = 127,
    ColorStop = 128,
    Fill = 129,
    HotText = 130,
    CommandScript = 131,
    SimpleDelay = 132,
    SimpleCommand = 133,

    UnknownObject = 300,  // has a display name, but no class
    Group = 301,
    Rectangle = 302,
    Line = 303,
    PolyLine = 304,
    RoundRect = 305,
    Pie = 306,
    Polygon = 307,
    Ellipse = 308,
    Arc = 309,
    TextFrame = 320,
    Image = 322,
    Sound = 323,
    Animation = 324,
    Video = 325,  // an ObjectANIMATE too
    Button = 326,
    Frame = 327,
    Window = 329,  // has a display name, but no class
};

constexpr bool IsDrawingClass(ClassCode code) {
    return code >= ClassCode::Group && code <= ClassCode::Frame;
}
