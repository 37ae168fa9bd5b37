/*
 * Describes the parts of a title to the property system and works out the defaults that cannot be
 * plain constants. Each GetPropTable returns a static table of names and pointers to members,
 * built once and shared by all objects of its class. TitleSCRIPT holds its palette, reading aids
 * and window style by value, so constructing a title also runs the two constructors here, which
 * ask for the screen size and the default palette.
 */
#include "model/title/title_script.h"

#include "core/util/palette.h"
#include "platform/ui/screen.h"

namespace {

// Names six entries of the title's table, which differ only in their index.
constexpr std::string_view kReserved = "________";

// What the frame of a window is reckoned to take of the screen, in pixels.
constexpr int32_t kWindowEdge = 2;
// Counted once in the height, while the edge counts twice in both directions.
constexpr int32_t kWindowCaption = 19;

}  // namespace

// On a screen of 1024 by 768 this gives 1024 - 4 = 1020 and 768 - 4 - 19 = 745. The screen is
// asked when the object is made, so a later change of resolution does not reach an existing style.
WindowSTYLE::WindowSTYLE()
    : initCX(platform::ScreenSize().width - 2 * kWindowEdge),
      initCY(platform::ScreenSize().height - 2 * kWindowEdge - kWindowCaption) {}

const PropertyTable& WindowSTYLE::GetPropTable() const {
    // DefBackColor alone carries a version condition, 1.7; without a value from elsewhere the
    // member keeps its white default, 0xFFFFFF.
    static const PropertyTable table = {
        {"BorderStyle", &WindowSTYLE::borderStyle},
        {"HasCaption", &WindowSTYLE::hasCaption},
        {"CaptionStr", &WindowSTYLE::captionStr},
        {"HasMinBox", &WindowSTYLE::hasMinBox},
        {"HasMaxBox", &WindowSTYLE::hasMaxBox},
        {"HasVScrollBar", &WindowSTYLE::hasVScrollBar},
        {"HasHScrollBar", &WindowSTYLE::hasHScrollBar},
        {"PosInScreen", &WindowSTYLE::posInScreen},
        {"SizeOption", &WindowSTYLE::sizeOption},
        {"InitCX", &WindowSTYLE::initCX},
        {"InitCY", &WindowSTYLE::initCY},
        {"DefBackColor", &WindowSTYLE::defBackColor, Since(1, 7)},
    };
    return table;
}

const PropertyTable& MenuITEM::GetPropTable() const {
    static const PropertyTable table = {
        {"Level", &MenuITEM::level},       {"ID", &MenuITEM::id},
        {"String", &MenuITEM::string},     {"HotKey", &MenuITEM::hotKey},
        {"Feedback", &MenuITEM::feedback},  // absent, it does nothing
    };
    return table;
}

const PropertyTable& PopupMENU::GetPropTable() const {
    static const PropertyTable table = {
        {"MenuItems", &PopupMENU::menuItems},
    };
    return table;
}

const PropertyTable& GadgetITEM::GetPropTable() const {
    // The member is a pointer and may be null, unlike the feedback of a MenuITEM, which is held by
    // value.
    static const PropertyTable table = {
        {"Feedback", &GadgetITEM::feedback},
    };
    return table;
}

// The list is full from the start, so code that brings its own colours has to replace the entries,
// not append to them. Red 1, green 2, blue 3 with zero flags is stored as 0x00030201.
PaletteUSE::PaletteUSE() {
    for (const platform::Color color : utilMakePalette()) colors.push_back(static_cast<int32_t>(color.Bgr()));
}

const PropertyTable& PaletteUSE::GetPropTable() const {
    static const PropertyTable table = {
        {"UseSystem", &PaletteUSE::useSystem},
        {"Protect", &PaletteUSE::protect},
        {"Colors", &PaletteUSE::colors},
    };
    return table;
}

const PropertyTable& ReadUSE::GetPropTable() const {
    static const PropertyTable table = {
        {"History", &ReadUSE::history},  // all are switches
        {"Note", &ReadUSE::note},
        {"BookMark", &ReadUSE::bookMark},
        {"NextPrev", &ReadUSE::nextPrev},
        {"AddInMenu", &ReadUSE::addInMenu},
        {"AddInToolbar", &ReadUSE::addInToolbar},
    };
    return table;
}

const PropertyTable& TitleSCRIPT::GetPropTable() const {
    // The elements of reserved are pointers to ScriptBASE, so they can hold objects of different
    // script classes; the indices 0 to 5 fill the array exactly.
    static const PropertyTable table = {
        {"TitleCaption", &TitleSCRIPT::titleCaption},
        {"Author", &TitleSCRIPT::author},
        {"PaletteUse", &TitleSCRIPT::paletteUse},
        {"ReadUse", &TitleSCRIPT::readUse},
        {"WindowsStyle", &TitleSCRIPT::windowsStyle},
        {"Menus", &TitleSCRIPT::menus},
        {"SpeedBar", &TitleSCRIPT::speedBar},
        {"MainDir", &TitleSCRIPT::mainDir},  // replaced when the title is opened
        {"ImageDir", &TitleSCRIPT::imageDir},
        {"SoundDir", &TitleSCRIPT::soundDir},
        {"AnimDir", &TitleSCRIPT::animDir},
        {"VideoDir", &TitleSCRIPT::videoDir},
        {kReserved, &TitleSCRIPT::reserved, 0},
        {kReserved, &TitleSCRIPT::reserved, 1},
        {kReserved, &TitleSCRIPT::reserved, 2},
        {kReserved, &TitleSCRIPT::reserved, 3},
        {kReserved, &TitleSCRIPT::reserved, 4},
        {kReserved, &TitleSCRIPT::reserved, 5},
    };
    return table;
}
