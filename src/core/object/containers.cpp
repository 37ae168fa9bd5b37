/*
 * Keeps owned objects together with the class code needed to write them back or make more of them.
 * Lists grow through Append, which also marks them present. Copying makes a default object from
 * the code and then copies the source object into it.
 */
#include "core/object/containers.h"

#include "core/object/script_base.h"

// Defined here because deleting a ScriptBASE needs its full definition, which the header lacks.
ScriptARRAY::ScriptARRAY() = default;
ScriptARRAY::ScriptARRAY(ScriptARRAY&&) noexcept = default;
ScriptARRAY& ScriptARRAY::operator=(ScriptARRAY&&) noexcept = default;
ScriptARRAY::~ScriptARRAY() = default;

void ScriptARRAY::Clear() {
    Reset(ClassCode::None);
    // Must follow Reset, which marks the list present.
    present_ = false;
}

void ScriptARRAY::Reset(ClassCode elementClass) {
    elements_.clear();
    elementClass_ = elementClass;
    present_ = true;
}

std::unique_ptr<ScriptBASE> ScriptARRAY::NewElement() const {
    return ScriptBASE::CreateObject(elementClass_);
}

// The element must not be null, as it is dereferenced for the result.
ScriptBASE& ScriptARRAY::Append(ClassCode elementClass, std::unique_ptr<ScriptBASE> element) {
    elementClass_ = elementClass;
    present_ = true;
    return *elements_.emplace_back(std::move(element));
}

ScriptBASE* ScriptARRAY::AddElement() {
    std::unique_ptr<ScriptBASE> element = NewElement();
    return element ? &Append(elementClass_, std::move(element)) : nullptr;
}

void ScriptARRAY::RemoveAt(size_t index) {
    if (index < size()) elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(index));
}

void ScriptARRAY::CopyFrom(const ScriptARRAY& source) {
    if (this == &source) return;
    Reset(source.elementClass_);
    // Reset has marked this list present, but the copy of an absent list must stay absent.
    present_ = source.present_;
    for (const auto& element : source.elements_) {
        if (ScriptBASE* copy = AddElement()) copy->Copy(*element);
    }
}

ScriptSWITCH::ScriptSWITCH(ClassCode defaultCode) : code_(defaultCode) {}
ScriptSWITCH::ScriptSWITCH(ScriptSWITCH&&) noexcept = default;
ScriptSWITCH& ScriptSWITCH::operator=(ScriptSWITCH&&) noexcept = default;
ScriptSWITCH::~ScriptSWITCH() = default;

ScriptBASE* ScriptSWITCH::Hold(ClassCode code, std::unique_ptr<ScriptBASE> object) {
    code_ = code;
    object_ = std::move(object);
    return object_.get();
}

void ScriptSWITCH::CopyFrom(const ScriptSWITCH& source) {
    // The copy is finished before Hold replaces the old object, so a switch can be copied onto
    // itself.
    std::unique_ptr<ScriptBASE> copy = source.object_ ? ScriptBASE::CreateObject(source.code_) : nullptr;
    if (copy) copy->Copy(*source.object_);
    Hold(source.code_, std::move(copy));
}
