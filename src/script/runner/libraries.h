// The libraries that DECLARE statements name, and the calls into them.
#pragma once

#include <memory>

#include "script/code/declarations.h"
#include "script/value/variable.h"

class ScriptLibraries {
public:
    ScriptLibraries();
    ~ScriptLibraries();

    // Loads the libraries and looks up the procedures. Only a call tells that one is missing.
    void Bind(const DeclarationSet& declarations);
    void FreeDll();

    // Calls function number `index` of the set that was bound.
    VALUE CallDllFunction(int32_t index, const ExFuncDECLARE& function, ScriptArguments arguments) const;

private:
    struct Bindings;
    std::unique_ptr<Bindings> bindings_;
};
