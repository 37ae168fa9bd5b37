// The storage of a script's module variables, or of the title's global ones.
#pragma once

#include <optional>
#include <vector>

#include "script/code/type_scope.h"

class ScriptVariableList {
public:
    // A variable for which there is no memory is left as an array without a size.
    void InitVarList(const ScriptNameTable<VarDEFINE>& definitions, const ScriptTypeScope& types);

    // The line that declares the first such variable.
    std::optional<int32_t> FailedLine() const { return failedLine_; }

    // There are no variables until InitVarList, which never comes if the global script does not compile.
    VarVALUE& operator[](size_t index) {
        if (index >= variables_.size()) FailScript(ScriptStatus::ArrayNotSized);
        return variables_[index];
    }

private:
    std::vector<VarVALUE> variables_;
    std::optional<int32_t> failedLine_;
};
