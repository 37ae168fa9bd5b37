/*
 * Keeps one flag, off until set, which Module::Load reads on each call.
 */
#include "platform/process/confinement.h"

namespace platform {
namespace {

bool isConfined = false;

}  // namespace

void SetConfined(bool confined) {
    isConfined = confined;
}

bool IsConfined() {
    return isConfined;
}

}  // namespace platform
