#include "script/value/memory.h"

#include "script/status.h"

using script_memory::allowance;

void SetScriptMemoryLimit(size_t bytes) {
    allowance.limit = bytes;
}

void script_memory::FailOutOfMemory() {
    FailScript(ScriptStatus::OutOfMemory);
}
