// Virtual-key codes, as titles and scripts know them. Letters and digits are their upper-case ASCII.
#pragma once

namespace platform {

enum VirtualKey : int {
    VK_LBUTTON = 0x01,
    VK_RBUTTON = 0x02,
    VK_MBUTTON = 0x04,
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_CLEAR = 0x0C,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,  // Alt
    VK_PAUSE = 0x13,
    VK_CAPITAL = 0x14,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_SNAPSHOT = 0x2C,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_LWIN = 0x5B,
    VK_APPS = 0x5D,
    VK_NUMPAD0 = 0x60,  // to 9 at 0x69
    VK_MULTIPLY = 0x6A,
    VK_ADD = 0x6B,
    VK_SUBTRACT = 0x6D,
    VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F,
    VK_F1 = 0x70,  // to F24 at 0x87
    VK_F4 = 0x73,
    VK_F10 = 0x79,
    VK_NUMLOCK = 0x90,
    VK_SCROLL = 0x91,
    VK_SEMICOLON = 0xBA,
    VK_EQUALS = 0xBB,
    VK_COMMA = 0xBC,
    VK_MINUS = 0xBD,
    VK_PERIOD = 0xBE,
    VK_SLASH = 0xBF,
    VK_BACKQUOTE = 0xC0,
    VK_OPEN_BRACKET = 0xDB,
    VK_BACKSLASH = 0xDC,
    VK_CLOSE_BRACKET = 0xDD,
    VK_QUOTE = 0xDE,
};

}  // namespace platform
