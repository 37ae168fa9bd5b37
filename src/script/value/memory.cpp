#include "script/value/memory.h"

#include "script/status.h"

namespace {

struct {
    size_t limit = kDefaultScriptMemory;
    size_t used = 0;
} allowance;

}  // namespace

void SetScriptMemoryLimit(size_t bytes) {
    allowance.limit = bytes;
}

void RequireScriptMemory(size_t bytes) {
    if (bytes > allowance.limit || allowance.used > allowance.limit - bytes)
        FailScript(ScriptStatus::OutOfMemory);
}

ScriptMemoryCharge::~ScriptMemoryCharge() {
    allowance.used -= bytes_;
}

void ScriptMemoryCharge::Resize(size_t bytes) {
    if (bytes > bytes_) RequireScriptMemory(bytes - bytes_);
    allowance.used = allowance.used - bytes_ + bytes;
    bytes_ = bytes;
}
