// The storage of a variable or of a TYPE's component, and references into such storage.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "script/status.h"
#include "script/value/memory.h"
#include "script/value/value.h"

constexpr size_t kMaxScriptDimensions = 20;

// One value, or an array of values whose last subscript varies fastest.
class VarVALUE {
public:
    VarVALUE() = default;
    explicit VarVALUE(VALUE&& scalar) : scalar_(std::move(scalar)) {}
    explicit VarVALUE(const VALUE& scalar) : scalar_(scalar) {}
    // An array of copies of `blank`.
    VarVALUE(const VALUE& blank, std::vector<int32_t> dimensions);
    // A dynamic array that waits for its REDIM.
    static VarVALUE Unsized(ScriptType type);

    VarVALUE(const VarVALUE& other);
    VarVALUE(VarVALUE&&) = default;
    VarVALUE& operator=(VarVALUE&&) = default;

    ScriptType Type() const { return array_ ? array_->type : scalar_.Type(); }
    bool IsArray() const { return array_ != nullptr; }
    bool IsUnsized() const { return array_ && array_->dimensions.empty(); }
    std::span<const int32_t> Dimensions() const { return array_->dimensions; }  // Of an array.
    VALUE& Scalar() { return scalar_; }                                         // Of anything else.

    std::span<VALUE> Elements() { return array_ ? std::span(array_->elements) : std::span(&scalar_, 1); }
    std::span<const VALUE> Elements() const { return const_cast<VarVALUE*>(this)->Elements(); }

private:
    struct Array {
        explicit Array(ScriptType elementType) : type(elementType) {}

        ScriptMemoryCharge charge{0};
        ScriptType type;
        std::vector<int32_t> dimensions;
        std::vector<VALUE> elements;
    };

    VALUE scalar_;
    std::unique_ptr<Array> array_;
};

// Visits a number or a string itself, and of a TYPE value every number and string within, in the order of
// their declaration and storage.
template <class Value, class Visitor>
void ForEachLeafValue(Value& value, Visitor&& visit) {
    if (!value.IsStruct()) return visit(value);
    for (auto& component : value.Components()) {
        for (Value& element : component.Elements()) ForEachLeafValue(element, visit);
    }
}

// What a name with its subscripts and components stands for. It holds an element's number and not its
// address, so it follows an array through REDIM, and fails with SubscriptOutOfRange once the element is gone.
class VarReference {
public:
    enum class Extent : uint8_t {
        Scalar,   // One value.
        Element,  // One value, reached by subscripts.
        Boxed,    // One value given to an ANY parameter, where it also serves as an array of one.
        Tail,     // An element given to an ANY parameter: an array of it and all that follow it.
        Whole,    // An array with its own dimensions.
    };

    VarReference() = default;
    // A value of its own, bound at once to a parameter of type `declared` (BindToParameter). What it
    // becomes is known here, without reading back what was just written.
    VarReference(VarVALUE& scalar, ScriptType declared)
        : variable_(&scalar),
          type_(declared == ScriptType::Any ? scalar.Scalar().Type() : declared),
          extent_(declared == ScriptType::Any ? Extent::Boxed : Extent::Scalar),
          plain_(declared == ScriptType::Any ? nullptr : &scalar.Scalar()) {}
    explicit VarReference(VarVALUE& variable)
        : variable_(&variable),
          type_(variable.Type()),
          extent_(variable.IsArray() ? Extent::Whole : Extent::Scalar) {}

    ScriptType Type() const { return type_; }
    Extent GetExtent() const { return extent_; }
    bool IsArray() const { return extent_ >= Extent::Tail; }

    // The number of dimensions, and the size of one; 0 for a dimension that is not there.
    size_t Rank() const { return extent_ == Extent::Whole ? variable_->Dimensions().size() : 1; }
    int32_t Size(size_t dimension) const {
        if (dimension >= Rank()) return 0;
        return extent_ == Extent::Whole ? variable_->Dimensions()[dimension]
                                        : static_cast<int32_t>(Elements().size());
    }

    // Every value that the reference covers, in storage order. Good until the script goes on.
    std::span<VALUE> Elements() const;

    // The value, or the first of an array.
    VALUE& Value() const {
        const std::span<VALUE> all = variable_->Elements();
        if (index_ >= all.size()) FailScript(ScriptStatus::SubscriptOutOfRange);
        return all[index_];
    }

    // Once bound to a parameter: the value itself when the reference is to a scalar variable under its own
    // type, else null. Unlike an element, it stays where it is while the script goes on.
    VALUE* Plain() const { return plain_; }

    // Assigns to Value(). A number for a string, or the reverse, fails with TypeMismatch.
    void Store(int32_t integer) const { Value().Assign(VALUE(integer)); }
    void Store(double number) const { Value().Assign(VALUE(number)); }
    void Store(std::string text) const { Value().Assign(VALUE(std::move(text))); }

    // The steps by which the runner narrows a reference, and binds it to a parameter.
    void SelectElement(uint32_t offset) {
        index_ += offset;
        extent_ = extent_ == Extent::Boxed ? Extent::Scalar : Extent::Element;
        plain_ = nullptr;
    }
    void SelectComponent(size_t component);
    void BindToParameter(ScriptType declared) {
        // A reference taken from another parameter comes with that one's binding, whose type may differ.
        plain_ = nullptr;
        if (declared != ScriptType::Any) {
            // A variable that is no array has one value, whatever the reference has been through.
            if (!variable_->IsArray() && declared == variable_->Type()) plain_ = &variable_->Scalar();
            type_ = declared;
            extent_ = Extent::Scalar;
        } else if (!IsArray()) {
            extent_ = extent_ == Extent::Element ? Extent::Tail : Extent::Boxed;
        }
    }

private:
    // Keeps alive the TYPE value of which the variable is a component.
    struct Pin {
        Pin() = default;
        Pin(const Pin& other) : owner(other.owner.IsStruct() ? other.owner.Share() : VALUE()) {}
        Pin(Pin&&) = default;
        Pin& operator=(Pin&&) = default;

        VALUE owner;
    };

    VarVALUE* variable_ = nullptr;
    uint32_t index_ = 0;
    ScriptType type_ = ScriptType::Integer;
    Extent extent_ = Extent::Scalar;
    VALUE* plain_ = nullptr;
    Pin pin_;
};

// One argument of a call. The reference leads to the caller's variable, or to `copy`. It must stay where
// it was made.
struct ScriptArgument {
    ScriptArgument() = default;
    // An argument passed by value, already converted to the parameter's type unless that is ANY.
    ScriptArgument(VALUE&& value, ScriptType declared) : copy(std::move(value)), reference(copy, declared) {}
    ScriptArgument(const VALUE& value, ScriptType declared) : copy(value), reference(copy, declared) {}

    VarVALUE copy;
    VarReference reference;
};

using ScriptArguments = std::span<const ScriptArgument>;
