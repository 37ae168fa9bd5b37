// The look of a play window as its title describes it: frame, place on the screen, and menu bar.
#pragma once

#include "model/title/title_script.h"
#include "platform/ui/window.h"

Flags<platform::WindowStyle> PlayWindowStyle(const WindowSTYLE& style);

// Sizes the window so that its client area is as the title wants it, and puts it in its place.
void PlacePlayWindow(platform::Window& window, const WindowSTYLE& style);

// Nests the items by their levels. An item's command is its index plus kFirstMenuCommand.
constexpr int32_t kFirstMenuCommand = 100;
platform::Menu BuildTitleMenu(const ScriptArrayOf<MenuITEM>& items);

// The item's text, a tab, and the name of its hot key. The key is only shown, not bound.
std::string GetHotKeyText(const MenuITEM& item);
