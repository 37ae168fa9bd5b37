// Gives a variable another value until the end of the scope. Guards against re-entry are made of these.
#pragma once

#include <type_traits>
#include <utility>

template <class Value>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(Value& variable, std::type_identity_t<Value> value)
        : variable_(variable), former_(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { variable_ = std::move(former_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    Value& variable_;
    Value former_;
};
