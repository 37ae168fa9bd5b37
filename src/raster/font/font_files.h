// Opening the program's own font files.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/files/file.h"

// Opens the dot fonts and the Western vector fonts; called at start-up. False, with the kernel's error
// text set, when one that cannot be done without is missing or damaged.
bool fontOpenAll();

// Frees the Western dot fonts, at exit.
void fontFreeWestern();

std::optional<platform::MappedFile> fontOpenFile(const std::string& name);

// Every font file's name passes through the hook first. A bare name that comes out of it is looked up in
// the program folder. An empty hook changes no name.
void fontSetFileNameHook(std::function<std::string(const std::string&)> hook);
