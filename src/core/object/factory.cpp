/*
 * Makes title objects from their class codes through one map of maker functions, which
 * InstallClass extends and ClassScope puts back.
 */
#include <map>

#include "core/object/archive.h"
#include "core/object/script_base.h"

namespace {

std::map<ClassCode, ScriptBASE::Maker>& Makers() {
    // Built on first use, so classes can be installed during static initialisation in any order.
    static std::map<ClassCode, ScriptBASE::Maker> makers = {
        {ClassCode::Base, [] { return std::make_unique<ScriptBASE>(); }},
    };
    return makers;
}

}  // namespace

void ScriptBASE::InstallClass(ClassCode code, Maker make) {
    // A later install for the same code replaces the earlier one.
    Makers()[code] = make;
}

// Copies the map, so that the destructor can undo installs made in between.
ScriptBASE::ClassScope::ClassScope() : found_(Makers().begin(), Makers().end()) {}

ScriptBASE::ClassScope::~ClassScope() {
    Makers() = {found_.begin(), found_.end()};
}

std::unique_ptr<ScriptBASE> ScriptBASE::CreateObject(ClassCode code) {
    const auto found = Makers().find(code);
    return found == Makers().end() ? nullptr : found->second();
}

std::unique_ptr<ScriptBASE> ScriptBASE::LoadUpgradedObject(ScriptARCHIVE& archive, ClassCode code) {
    std::unique_ptr<ScriptBASE> object = CreateObject(code);
    if (!object) throw DamagedData("an object is of an unknown class");
    archive.TransferObject(*object);
    return object;
}
