#include "script/value/memory.h"

#include "script/status.h"

using script_memory::allowance;

void SetScriptMemoryLimit(size_t bytes) {
    allowance.limit = bytes;
}

void RequireScriptMemory(size_t bytes) {
    if (bytes > allowance.limit || allowance.used > allowance.limit - bytes)
        FailScript(ScriptStatus::OutOfMemory);
}
