#include "script/status.h"

void FailScript(ScriptStatus status) {
    throw ScriptAbort{status};
}
