// For running titles that nobody has looked at, as the fuzzers do.
#pragma once

namespace platform {

// While confined, no program is started, no module is loaded and no file is written or made.
void SetConfined(bool confined);
bool IsConfined();

}  // namespace platform
