// The type codes of script values.
#pragma once

#include <cstdint>

// Codes beyond the named ones are TYPEs: a script's own from STRUCTBEGIN, the title's from kGlobalTypeBegin.
enum class ScriptType : uint16_t {
    Any,    // Only parameters have it; the argument carries its real type.
    Byte,   // BYTE and SHORT hold 32 bits, and SINGLE a double. They are narrowed only on their way
    Short,  // into a file or a library.
    Integer,
    Double,
    Single,
    String,
    FixedString,  // STRING * n
};

constexpr int STRUCTBEGIN = 8;
constexpr int kGlobalTypeBegin = 0x8000;

constexpr bool IsIntegerType(ScriptType type) {
    return type >= ScriptType::Byte && type <= ScriptType::Integer;
}
constexpr bool IsDoubleType(ScriptType type) {
    return type == ScriptType::Double || type == ScriptType::Single;
}
constexpr bool IsNumberType(ScriptType type) {
    return type >= ScriptType::Byte && type <= ScriptType::Single;
}
constexpr bool IsStringType(ScriptType type) {
    return type == ScriptType::String || type == ScriptType::FixedString;
}
constexpr bool IsStructType(ScriptType type) {
    return static_cast<int>(type) >= STRUCTBEGIN;
}
constexpr bool IsGlobalType(ScriptType type) {
    return static_cast<int>(type) >= kGlobalTypeBegin;
}

// Whether values of the two types are stored alike, so that one can stand for the other unconverted.
constexpr bool StoredAlike(ScriptType a, ScriptType b) {
    return a == b || (IsIntegerType(a) && IsIntegerType(b)) || (IsDoubleType(a) && IsDoubleType(b));
}

// A type as an AS clause names it.
struct DeclaredType {
    ScriptType code = ScriptType::Integer;
    int32_t length = 0;  // The n of STRING * n.

    bool operator==(const DeclaredType&) const = default;
};
