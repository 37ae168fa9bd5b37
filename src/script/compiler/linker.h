// The compiler's second pass: turns label numbers into positions, and gives each IF, ELSEIF, FOR and DO its
// jump targets.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "script/code/code_buffer.h"

struct LabelENTRY {
    int32_t position = 0;  // Of the label's line; for a DATA label, the index of its first item.
    bool isData = false;
};

// By their numbers.
using ScriptLabels = std::unordered_map<int32_t, LabelENTRY>;

// `line` follows the walk, so after a failure it names the culprit.
void scriptLinkCode(CodeBUFFER& code, const ScriptLabels& labels, int32_t& line);
