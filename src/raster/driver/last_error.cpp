/*
 * Keeps the latest failure in one record shared by all callers. A new failure replaces both code
 * and text, also behind a reference that gkLastErrorText gave out earlier.
 */
#include "raster/driver/last_error.h"

#include <utility>

namespace {

struct Failure {
    KernelError error = KernelError::None;
    std::string text;
} lastFailure;

}  // namespace

KernelError gkLastError() {
    return lastFailure.error;
}

const std::string& gkLastErrorText() {
    return lastFailure.text;
}

void gkSetLastError(KernelError error, std::string text) {
    lastFailure = {error, std::move(text)};
}

void gkSetOpenError(std::string_view fileName) {
    gkSetLastError(KernelError::OpenFailed, "Unable to open file " + std::string(fileName) + "!");
}

void gkSetMemoryError() {
    gkSetLastError(KernelError::OutOfMemory, "Not Enough Memory!");
}
