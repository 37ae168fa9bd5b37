// What a title says about itself: its window, menus and media folders.
#pragma once

#include <array>

#include "model/actions/feedback.h"

class WindowSTYLE : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::WindowStyle;
    const PropertyTable& GetPropTable() const override;

    // With the size of a window that fills the screen.
    WindowSTYLE();

    int32_t borderStyle = 0;
    int32_t hasCaption = 1;
    std::string captionStr;
    int32_t hasMinBox = 0;
    int32_t hasMaxBox = 0;
    int32_t hasVScrollBar = 0;
    int32_t hasHScrollBar = 0;
    int32_t posInScreen = 0;
    int32_t sizeOption = 2;
    int32_t initCX;
    int32_t initCY;
    uint32_t defBackColor = 0xFFFFFF;
};

class MenuITEM : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::MenuItem;
    const PropertyTable& GetPropTable() const override;

    int32_t level = 0;  // nesting depth
    int32_t id = 0;     // of its command
    std::string string;
    uint32_t hotKey = 0;
    FeedbackSCRIPT feedback;
};

class PopupMENU : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::PopupMenu;
    const PropertyTable& GetPropTable() const override;

    ScriptArrayOf<MenuITEM> menuItems;
};

class GadgetITEM : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::GadgetItem;
    const PropertyTable& GetPropTable() const override;

    std::unique_ptr<FeedbackSCRIPT> feedback;
};

class PaletteUSE : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::PaletteUse;
    const PropertyTable& GetPropTable() const override;

    // With the 256 colours of the default palette.
    PaletteUSE();

    int32_t useSystem = 1;
    int32_t protect = 1;
    IntList colors;  // red, green, blue and flags, from the low byte up
};

// Reading aids.
class ReadUSE : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::ReadUse;
    const PropertyTable& GetPropTable() const override;

    int32_t history = 0;
    int32_t note = 0;
    int32_t bookMark = 0;
    int32_t nextPrev = 0;
    int32_t addInMenu = 0;
    int32_t addInToolbar = 0;
};

class TitleSCRIPT : public ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::TitleScript;
    const PropertyTable& GetPropTable() const override;

    std::string titleCaption = "Untitle";
    std::string author = "noname";
    PaletteUSE paletteUse;
    ReadUSE readUse;
    WindowSTYLE windowsStyle;
    ScriptArrayOf<MenuITEM> menus;  // nested by their levels
    ScriptARRAY speedBar;

    std::string mainDir;  // the folder of the title's file; the next four lie below it
    std::string imageDir;
    std::string soundDir;
    std::string animDir;
    std::string videoDir;
    std::array<std::unique_ptr<ScriptBASE>, 6> reserved;
};
