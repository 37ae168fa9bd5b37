// One datum of a running script, with its type: a number, a string or the components of a TYPE.
// Numbers lie in the value itself. Copies of a string share its bytes until one of them changes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/value/memory.h"
#include "script/value/types.h"

class VarVALUE;

class VALUE {
public:
    // The INTEGER 0.
    VALUE() = default;
    explicit VALUE(int32_t integer, ScriptType type = ScriptType::Integer)
        : payload_{.integer = integer}, type_(type) {}
    explicit VALUE(double number, ScriptType type = ScriptType::Double)
        : payload_{.number = number}, type_(type) {}
    // A STRING; it ends at the first NUL.
    explicit VALUE(std::string text);
    // The same, of a copy of the bytes.
    static VALUE StringOf(std::string_view bytes);

    // A STRING * length: the bytes, cut or filled up with NULs.
    static VALUE FixedString(std::string_view bytes, size_t length);
    static VALUE Struct(ScriptType type, std::vector<VarVALUE> components);
    // 0, 0.0 or the empty string. Not for STRING * n and TYPEs, which need their declaration.
    static VALUE Zero(ScriptType type) { return {Payload{}, type}; }

    VALUE(const VALUE& other) : payload_(other.payload_), type_(other.type_) {
        if (OnHeap()) CopyValue();
    }
    VALUE(VALUE&& other)
    noexcept : payload_(other.payload_), type_(std::exchange(other.type_, ScriptType::Integer)) {}
    VALUE& operator=(VALUE other) noexcept {
        std::swap(payload_, other.payload_);
        std::swap(type_, other.type_);
        return *this;
    }
    ~VALUE() {
        if (OnHeap()) KillValue();
    }

    ScriptType Type() const { return type_; }
    bool IsInteger() const { return IsIntegerType(type_); }
    bool IsDouble() const { return IsDoubleType(type_); }
    bool IsNumber() const { return IsNumberType(type_); }
    bool IsString() const { return IsStringType(type_); }
    bool IsStruct() const { return IsStructType(type_); }

    // Each of these needs a value of its own kind.
    int32_t Integer() const { return static_cast<int32_t>(payload_.integer); }
    double Double() const { return payload_.number; }
    double Number() const { return IsInteger() ? Integer() : Double(); }
    // Of either kind of string, up to the first NUL.
    std::string_view Text() const {
        return type_ == ScriptType::FixedString ? FixedText() : std::string_view(Bytes());
    }
    // The same for a STRING; all n bytes of a STRING * n.
    const std::string& Bytes() const { return payload_.text ? payload_.text->bytes : kNoBytes; }
    std::span<VarVALUE> Components();
    std::span<const VarVALUE> Components() const;

    // For a value that is a number already.
    void SetInteger(int32_t integer, ScriptType type = ScriptType::Integer) {
        payload_.integer = integer;
        type_ = type;
    }
    void SetDouble(double number, ScriptType type = ScriptType::Double) {
        payload_.number = number;
        type_ = type;
    }
    // Changes the type to one that is stored alike.
    void Relabel(ScriptType type) { type_ = type; }

    // Makes a string the STRING of its text followed by `tail`.
    void Append(std::string_view tail);
    // The same with the result of a built-in, up to its first NUL, which is made only to be appended. While
    // it is appended it is charged as the string of its own that it would otherwise be, so that a script
    // runs out of memory at the same point either way.
    void AppendResult(std::string_view result);
    // Whether the value is a string whose bytes no other value shares, which go when it goes.
    bool HoldsBytesAlone() const { return IsString() && payload_.text && payload_.text->owners == 1; }

    // The bytes of a string, with a NUL behind them, for a library to change in place. EndTextAtNul follows.
    char* WritableBytes();
    void EndTextAtNul();

    // Numbers convert to numbers and strings to strings; anything else fails with TypeMismatch.
    // A STRING * n keeps its own length.
    void ConvertType(DeclaredType to) {
        if (type_ == to.code) return;
        // The commonest conversion: an INTEGER constant given to a DOUBLE.
        if (IsInteger() && IsDoubleType(to.code)) return SetDouble(Integer(), to.code);
        ConvertToOtherType(to);
    }

    // Assignment as scripts do it: this value keeps its type, its length if it is a STRING * n, and the
    // storage of its components, so references to those stay good.
    void Assign(VALUE&& source) {
        if (type_ == source.type_ && !OnHeap()) {
            payload_ = source.payload_;
        } else {
            AssignConverted(std::move(source));
        }
    }

    // A second owner of the very same components, which keeps them alive. Copying would duplicate them.
    VALUE Share() const;

private:
    // The bytes of a string, shared by its copies.
    struct TextBlock {
        explicit TextBlock(std::string&& text);
        explicit TextBlock(std::string_view text);
        static void* operator new(size_t);
        static void operator delete(void* block);

        ScriptMemoryCharge charge;
        std::string bytes;
        size_t owners = 1;
    };
    struct StructBlock;

    static const std::string kNoBytes;
    union Payload {
        int64_t integer = 0;  // Holds 32 bits. Filling the whole word keeps copies of it quick.
        double number;
        TextBlock* text;  // Null for an empty STRING.
        StructBlock* components;
    };

    VALUE(Payload payload, ScriptType type) : payload_(payload), type_(type) {}

    // Numbers are the commonest values, and for them each of these is a single test. The payload of a copy
    // is still its source's.
    bool OnHeap() const { return type_ >= ScriptType::String; }
    void CopyValue() {
        if (IsStruct()) return CopyStruct();
        if (payload_.text) ++payload_.text->owners;
    }
    void KillValue() noexcept {
        if (IsStruct()) return KillStruct(payload_.components);
        if (payload_.text && --payload_.text->owners == 0) DeleteText(payload_.text);
    }
    std::string_view FixedText() const;
    void CopyStruct();
    static void DeleteText(TextBlock* text) noexcept;
    static void KillStruct(StructBlock* components) noexcept;
    [[gnu::noinline]] void AppendToCopy(std::string_view tail);
    void ConvertToOtherType(DeclaredType to);
    void AssignConverted(VALUE&& source);

    Payload payload_;
    ScriptType type_ = ScriptType::Integer;
};
