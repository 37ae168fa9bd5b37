/*
 * Turns a title's description of its window into a frame style, a place on the screen and a menu
 * bar. PlacePlayWindow measures the frame that the window has at that moment, so the style must be
 * in effect before it runs. BuildTitleMenu walks the flat list of items once and hangs them under
 * the newest pop-up of the level above, with GetHotKeyText giving the captions of plain entries.
 * Nothing is kept between calls.
 */
#include "player/frame/window_layout.h"

#include <array>

#include "platform/ui/keys.h"
#include "platform/ui/screen.h"

using namespace platform;

namespace {

constexpr int32_t kSizableBorder = 1;
constexpr int32_t kWholeScreen = 0;

// By PosInScreen: how many halves of the free space lie to the left of the window and above it.
constexpr std::array<Point, 9> kPlaces{{
    {1, 1},
    {0, 0},
    {1, 0},
    {2, 0},
    {0, 1},
    {2, 1},
    {0, 2},
    {1, 2},
    {2, 2},
}};

enum MenuLevel : int32_t { kOnBar, kInPopup, kInSubPopup };

struct KeyName {
    uint32_t code;
    const char* name;
};

// Letters, digits and function keys are named by rule.
constexpr KeyName keyNameTable[] = {
    {0, " "},
    {VK_RETURN, "Enter"},
    {VK_ESCAPE, "ESC"},
    {VK_SPACE, "SpaceBar"},
    {VK_BACK, "BackSpace"},
    {VK_PRIOR, "PgUp"},
    {VK_NEXT, "PgDn"},
    {VK_END, "End"},
    {VK_HOME, "Home"},
    {VK_LEFT, "Left"},
    {VK_RIGHT, "Right"},
    {VK_UP, "Up"},
    {VK_DOWN, "Down"},
    {VK_INSERT, "Ins"},
    {VK_DELETE, "Del"},
};
constexpr KeyName kModifierNames[] = {
    {KeyboardSCRIPT::kAlt, "Alt+"},
    {KeyboardSCRIPT::kCtrl, "Ctrl+"},
    {KeyboardSCRIPT::kShift, "Shift+"},
};
constexpr uint32_t kNamedFunctionKeys = 12;

// Empty for a key that has no name here. VK_F1 + 4 gives "F5".
std::string NameOfKey(uint16_t code) {
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return {static_cast<char>(code)};
    if (code >= VK_F1 && code < VK_F1 + kNamedFunctionKeys) return "F" + std::to_string(code - VK_F1 + 1);
    const auto row = std::ranges::find(keyNameTable, code, &KeyName::code);
    return row == std::end(keyNameTable) ? "" : row->name;
}

MenuItem PopupOf(const MenuITEM& item) {
    return {.kind = MenuItem::Kind::Popup, .text = item.string};
}

MenuItem EntryOf(const MenuITEM& item, size_t index) {
    // A negative id marks a separator. It still uses up an index, so the commands after it keep
    // matching the title's list: the item at index 3 has command 103.
    if (item.id < 0) return {.kind = MenuItem::Kind::Separator};
    return {.text = GetHotKeyText(item), .command = kFirstMenuCommand + static_cast<int32_t>(index)};
}

// The items of the newest pop-up in `menu`; null when there is none.
Menu* LastPopup(Menu* menu) {
    // Null in gives null out, so that a search for a sub-pop-up can start from a pop-up that was
    // not found.
    if (!menu) return nullptr;
    const auto popup =
        std::ranges::find(menu->rbegin(), menu->rend(), MenuItem::Kind::Popup, &MenuItem::kind);
    return popup == menu->rend() ? nullptr : &popup->items;
}

}  // namespace

Flags<WindowStyle> PlayWindowStyle(const WindowSTYLE& style) {
    Flags<WindowStyle> flags{WindowStyle::Popup, WindowStyle::ClipChildren};
    flags.Set(WindowStyle::ThickFrame, style.borderStyle == kSizableBorder);
    if (style.hasCaption) flags.Set({WindowStyle::Caption, WindowStyle::SysMenu, WindowStyle::MinimizeBox});
    return flags;
}

void PlacePlayWindow(Window& window, const WindowSTYLE& style) {
    const Size screen = ScreenSize();
    if (style.sizeOption == kWholeScreen) return window.Move(Rect::Of(screen));

    const Rect outer = window.WindowRect();
    const Rect client = window.ClientRect();
    // The difference between outer and client size is the frame. With an outer width of 416 and a
    // client width of 400, a wanted 800 becomes 816. The clamp is on the client area alone.
    const Size size{std::clamp(style.initCX, 1, screen.width) + outer.Width() - client.Width(),
                    std::clamp(style.initCY, 1, screen.height) + outer.Height() - client.Height()};
    const bool known = style.posInScreen >= 0 && style.posInScreen < std::ssize(kPlaces);
    // An unknown position falls back to the first entry, the centre.
    const Point halves = kPlaces[known ? style.posInScreen : 0];
    // On a screen 1024 wide, a window of 800 leaves 224 free: 0 halves put it at x = 0, 1 at 112
    // and 2 at 224.
    window.Move(Rect::At(
        {(screen.width - size.width) * halves.x / 2, (screen.height - size.height) * halves.y / 2}, size));
}

Menu BuildTitleMenu(const ScriptArrayOf<MenuITEM>& items) {
    Menu bar;
    for (size_t index = 0; index < items.size(); ++index) {
        const MenuITEM& item = items[index];
        // Looked up anew for each item, since adding to the bar may move the entries that the
        // pointer leads into.
        Menu* popup = LastPopup(&bar);
        if (item.level == kOnBar) {
            bar.push_back(PopupOf(item));
        } else if (item.level == kInPopup && popup) {
            // Only the next item tells whether this one opens a sub-pop-up. Levels 0, 1, 2, 1 give
            // a pop-up that holds a sub-pop-up with one entry, and then a plain entry. An item
            // with no pop-up to go into is left out.
            const bool opensSubPopup = index + 1 < items.size() && items[index + 1].level == kInSubPopup;
            popup->push_back(opensSubPopup ? PopupOf(item) : EntryOf(item, index));
        } else if (Menu* subPopup = LastPopup(popup); item.level == kInSubPopup && subPopup) {
            subPopup->push_back(EntryOf(item, index));
        }
    }
    return bar;
}

std::string GetHotKeyText(const MenuITEM& item) {
    std::string text = item.string + '\t';
    if (item.hotKey == 0) return text;
    for (const KeyName& modifier : kModifierNames) {
        if (item.hotKey & modifier.code) text += modifier.name;
    }
    // The cast keeps the low 16 bits, the key itself. Ctrl with S on the item "Save" gives "Save",
    // a tab and "Ctrl+S".
    return text + NameOfKey(static_cast<uint16_t>(item.hotKey));
}
