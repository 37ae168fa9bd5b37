// Why the graphics kernel last failed to load a driver or font file. Start-up shows the text.
#pragma once

#include <string>
#include <string_view>

enum class KernelError {
    None = 0,
    OpenFailed = -1,
    BadFormat = -2,
    OutOfMemory = -3,
};

KernelError gkLastError();

// Empty until something has failed.
const std::string& gkLastErrorText();

void gkSetLastError(KernelError error, std::string text);

// The two failures that every loader words alike.
void gkSetOpenError(std::string_view fileName);
void gkSetMemoryError();
