// What the operators do to values. Each leaves its result in the left operand.
#pragma once

#include <algorithm>
#include <functional>
#include <string_view>

#include "script/code/tokens.h"
#include "script/status.h"
#include "script/value/numbers.h"
#include "script/value/value.h"

// Two integers give an integer of the wider type, which wraps at 32 bits; other numbers give a DOUBLE.
template <class Operation>
void scriptArithmetic(VALUE& left, const VALUE& right, Operation operation) {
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

// For \ and MOD, which make INTEGERs of both operands first.
template <class Operation>
void scriptDivideIntegers(VALUE& left, VALUE right, Operation operation) {
    left.ConvertType({ScriptType::Integer});
    right.ConvertType({ScriptType::Integer});
    if (right.Integer() == 0) FailScript(ScriptStatus::DivisionByZero);
    left.SetInteger(Wrap32(operation(int64_t{left.Integer()}, int64_t{right.Integer()})));
}

// For AND, OR and XOR, whose left operand is known to be a number.
template <class Operation>
void scriptCombineBits(VALUE& left, const VALUE& right, Operation operation) {
    if (!right.IsNumber()) FailScript(ScriptStatus::ConditionNotNumber);
    left.ConvertType({ScriptType::Integer});
    left.SetInteger(operation(left.Integer(), scriptDoubleToInt(right.Number())));
}

inline bool scriptIsTrue(const VALUE& condition) {
    if (!condition.IsNumber()) FailScript(ScriptStatus::ConditionNotNumber);
    return condition.Number() != 0;
}

void scriptNegate(VALUE& value);
void scriptRaise(VALUE& base, const VALUE& exponent);

constexpr bool IsComparisonToken(ScriptToken token) {
    return (token >= ScriptToken::Greater && token <= ScriptToken::NotEqual) || token == ScriptToken::Like;
}

// Every comparison of a number with a string is false.
bool CompareValue(const VALUE& left, const VALUE& right, ScriptToken comparison);

// ? is any byte, # a digit, [a-c] and [!a-c] a set, and * one byte or more.
bool scriptLikeMatch(std::string_view text, std::string_view pattern);
