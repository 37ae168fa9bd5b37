// What the operators do to values. Each leaves its result in the left operand.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

#include "script/code/tokens.h"
#include "script/status.h"
#include "script/value/numbers.h"
#include "script/value/value.h"

// Two integers give an integer of the wider type, which wraps at 32 bits; other numbers give a DOUBLE.
template <class Operation>
[[gnu::always_inline]] inline void scriptArithmetic(VALUE& left, const VALUE& right, Operation operation) {
    if (left.IsInteger() && right.IsInteger()) {
        const int64_t exact = operation(int64_t{left.Integer()}, int64_t{right.Integer()});
        left.SetInteger(Wrap32(exact), std::max(left.Type(), right.Type()));
    } else if (left.IsNumber() && right.IsNumber()) {
        left.SetDouble(operation(left.Number(), right.Number()));
    } else {
        FailScript(ScriptStatus::TypeMismatch);
    }
}

inline void scriptAdd(VALUE& left, const VALUE& right) {
    if (left.IsString() && right.IsString()) return left.Append(right.Text());
    scriptArithmetic(left, right, std::plus());
}

inline void scriptDivide(VALUE& left, const VALUE& right) {
    scriptArithmetic(left, right, [](auto dividend, auto divisor) {
        if (divisor == 0) FailScript(ScriptStatus::DivisionByZero);
        return dividend / divisor;
    });
}

// As ConvertType to INTEGER does it, without changing the value.
inline int32_t scriptAsInteger(const VALUE& number) {
    if (number.IsInteger()) return number.Integer();
    if (!number.IsDouble()) FailScript(ScriptStatus::TypeMismatch);
    return scriptWrapToInt(number.Double());
}

// For \ and MOD, which make INTEGERs of both operands first.
inline void scriptDivideIntegers(VALUE& left, const VALUE& right, ScriptToken operation) {
    // In 64 bits, the lowest INTEGER can be divided by -1 like any other.
    const int64_t dividend = scriptAsInteger(left);
    const int64_t divisor = scriptAsInteger(right);
    if (divisor == 0) FailScript(ScriptStatus::DivisionByZero);
    left.SetInteger(Wrap32(operation == ScriptToken::Mod ? dividend % divisor : dividend / divisor));
}

// For AND, OR and XOR, whose left operand is known to be a number.
void scriptCombineBits(VALUE& left, const VALUE& right, ScriptToken operation);

inline bool scriptIsTrue(const VALUE& condition) {
    if (!condition.IsNumber()) FailScript(ScriptStatus::ConditionNotNumber);
    return condition.Number() != 0;
}

// A subscript or a size.
inline int32_t scriptToIndex(const VALUE& number) {
    if (number.IsInteger()) return number.Integer();
    if (!number.IsDouble()) FailScript(ScriptStatus::TypeMismatch);
    return scriptDoubleToInt(number.Double());
}

// The same without failing: false for what is no number.
[[gnu::always_inline]] inline bool scriptTryIndex(const VALUE& number, int32_t& index) {
    if (!number.IsNumber()) return false;
    index = number.IsInteger() ? number.Integer() : scriptDoubleToInt(number.Double());
    return true;
}

[[gnu::always_inline]] inline void ApplySum(VALUE& left, ScriptToken operation, const VALUE& right) {
    operation == ScriptToken::Plus ? scriptAdd(left, right) : scriptArithmetic(left, right, std::minus());
}

[[gnu::always_inline]] inline void ApplyProduct(VALUE& left, ScriptToken operation, const VALUE& right) {
    switch (operation) {
        case ScriptToken::Times: return scriptArithmetic(left, right, std::multiplies());
        case ScriptToken::Divide: return scriptDivide(left, right);
        default: return scriptDivideIntegers(left, right, operation);
    }
}

void scriptNegate(VALUE& value);
void scriptRaise(VALUE& base, const VALUE& exponent);

// The levels of the grammar at which each binary operator is taken, loosest first.
enum class OperatorLevel : uint8_t { None, Either, Both, Comparison, Sum, Product, Power };

// After each operand every level asks whether the next record is its operator, so one look serves them all.
inline constexpr auto kOperatorLevels = [] {
    using enum ScriptToken;
    std::array<OperatorLevel, 256> levels{};
    for (ScriptToken token : {Or, Xor}) levels[static_cast<uint8_t>(token)] = OperatorLevel::Either;
    levels[static_cast<uint8_t>(And)] = OperatorLevel::Both;
    for (ScriptToken token : {Greater, Equal, Less, GreaterOrEqual, LessOrEqual, NotEqual, Like})
        levels[static_cast<uint8_t>(token)] = OperatorLevel::Comparison;
    for (ScriptToken token : {Plus, Minus}) levels[static_cast<uint8_t>(token)] = OperatorLevel::Sum;
    for (ScriptToken token : {Times, Divide, IntegerDivide, Mod})
        levels[static_cast<uint8_t>(token)] = OperatorLevel::Product;
    levels[static_cast<uint8_t>(Power)] = OperatorLevel::Power;
    return levels;
}();

constexpr OperatorLevel LevelOf(ScriptToken token) {
    return kOperatorLevels[static_cast<uint8_t>(token)];
}

constexpr bool IsComparisonToken(ScriptToken token) {
    return LevelOf(token) == OperatorLevel::Comparison;
}

// Every comparison of a number with a string is false.
bool CompareValue(const VALUE& left, const VALUE& right, ScriptToken comparison);

// ? is any byte, # a digit, [a-c] and [!a-c] a set, and * one byte or more.
bool scriptLikeMatch(std::string_view text, std::string_view pattern);
