/*
 * Builds the arrays behind variables and follows references into them. A reference holds an index,
 * which Value and Elements check against the array's present size.
 */
#include "script/value/variable.h"

#include <algorithm>

namespace {

// Stops at a count for which there can be no memory.
size_t sysDimProduct(std::span<const int32_t> dimensions) {
    constexpr uint64_t kBeyondReach = UINT32_MAX;
    uint64_t count = 1;
    // The cap keeps each product within 64 bits: 70000 by 70000 gives 4900000000 and is cut to
    // 4294967295.
    for (const int32_t size : dimensions) count = std::min(count * static_cast<uint64_t>(size), kBeyondReach);
    return count;
}

}  // namespace

VarVALUE::VarVALUE(const VALUE& blank, std::vector<int32_t> dimensions) {
    const size_t count = sysDimProduct(dimensions);
    array_ = std::make_unique<Array>(blank.Type());
    array_->charge.Resize(sizeof(Array) + count * sizeof(VALUE));
    array_->dimensions = std::move(dimensions);
    array_->elements = std::vector<VALUE>(count, blank);
}

VarVALUE VarVALUE::Unsized(ScriptType type) {
    VarVALUE variable;
    variable.array_ = std::make_unique<Array>(type);
    return variable;
}

VarVALUE::VarVALUE(const VarVALUE& other)
    : scalar_(other.scalar_), array_(other.array_ ? std::make_unique<Array>(*other.array_) : nullptr) {}

std::span<VALUE> VarReference::Elements() const {
    if (!IsArray()) return {&Value(), 1};
    const std::span<VALUE> all = variable_->Elements();
    // After a REDIM to fewer elements this gives an empty span, not one out of bounds.
    return all.subspan(std::min<size_t>(index_, all.size()));
}

void VarReference::SelectComponent(size_t component) {
    // The assignment below drops the old pin, perhaps the last other owner of these components, so
    // a new owner is taken first.
    VALUE owner = Value().Share();
    // TREAT lets a script claim any TYPE for an ANY parameter.
    if (component >= owner.Components().size()) FailScript(ScriptStatus::NoSuchComponent);
    *this = VarReference(owner.Components()[component]);
    pin_.owner = std::move(owner);
}
