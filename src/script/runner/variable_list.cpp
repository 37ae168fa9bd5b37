#include "script/runner/variable_list.h"

void ScriptVariableList::InitVarList(const ScriptNameTable<VarDEFINE>& definitions,
                                     const ScriptTypeScope& types) {
    *this = {};
    variables_.reserve(definitions.Count());
    for (const VarDEFINE& definition : definitions) {
        const ScriptStatus status =
            ScriptStatusOf([&] { variables_.push_back(types.InitVarValue(definition)); });
        count_ = variables_.size();
        if (status == ScriptStatus::Ok) continue;
        failedLine_ = definition.line;
        return;
    }
}
