// The storage of a script's module variables, or of the title's global ones.
#pragma once

#include <optional>
#include <vector>

#include "script/code/type_scope.h"

class ScriptVariableList {
public:
    // Stops at a variable for which there is no memory.
    void InitVarList(const ScriptNameTable<VarDEFINE>& definitions, const ScriptTypeScope& types);

    // The line that declares that variable.
    std::optional<int32_t> FailedLine() const { return failedLine_; }

    // The title plays on when its global script has failed, so a variable may never have been made.
    bool Has(size_t index) const { return index < count_; }
    VarVALUE& operator[](size_t index) {
        if (index >= count_) FailScript(ScriptStatus::ArrayNotSized);
        return variables_[index];
    }

private:
    std::vector<VarVALUE> variables_;
    size_t count_ = 0;  // Of variables_, kept apart since it is asked for at every use.
    std::optional<int32_t> failedLine_;
};
