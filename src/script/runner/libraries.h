// The libraries that DECLARE statements name, and the calls into them.
#pragma once

#include <memory>

#include "script/code/declarations.h"
#include "script/value/variable.h"

// A call that stands as a statement drops its result.
enum class CallResult { Wanted, Dropped };

class ScriptLibraries {
public:
    ScriptLibraries();
    ~ScriptLibraries();

    // Loads the libraries and looks up the procedures. Only a call tells that one is missing.
    void Bind(const DeclarationSet& declarations);
    void FreeDll();
    // Leaves the bound libraries loaded until the program ends.
    void KeepLoaded() const;

    // Calls function number `index` of the set that was bound.
    VALUE CallDllFunction(int32_t index, const ExFuncDECLARE& function, ScriptArguments arguments,
                          CallResult use) const;

private:
    struct Bindings;
    std::unique_ptr<Bindings> bindings_;
};
