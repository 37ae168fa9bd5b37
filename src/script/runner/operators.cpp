#include "script/runner/operators.h"

#include <cmath>

namespace {

template <class T>
bool Holds(T left, T right, ScriptToken comparison) {
    switch (comparison) {
        case ScriptToken::Greater: return left > right;
        case ScriptToken::Equal: return left == right;
        case ScriptToken::Less: return left < right;
        case ScriptToken::GreaterOrEqual: return left >= right;
        case ScriptToken::LessOrEqual: return left <= right;
        case ScriptToken::NotEqual: return left != right;
        default: return false;
    }
}

}  // namespace

void scriptCombineBits(VALUE& left, const VALUE& right, ScriptToken operation) {
    if (!right.IsNumber()) FailScript(ScriptStatus::ConditionNotNumber);
    left.ConvertType({ScriptType::Integer});
    const int32_t a = left.Integer();
    const int32_t b = scriptDoubleToInt(right.Number());
    switch (operation) {
        case ScriptToken::And: return left.SetInteger(a & b);
        case ScriptToken::Or: return left.SetInteger(a | b);
        default: return left.SetInteger(a ^ b);
    }
}

void scriptNegate(VALUE& value) {
    if (!value.IsNumber()) FailScript(ScriptStatus::TypeMismatch);
    if (value.IsInteger()) return value.SetInteger(WrapSub(0, value.Integer()), value.Type());
    value.SetDouble(-value.Double(), value.Type());
}

void scriptRaise(VALUE& base, const VALUE& exponent) {
    if (!base.IsNumber() || !exponent.IsNumber()) FailScript(ScriptStatus::TypeMismatch);
    const double x = base.Number();
    const double y = exponent.Number();
    double power = std::pow(x, y);
    if (std::isfinite(x) && std::isfinite(y)) {
        if (std::isnan(power) || (x == 0 && y < 0)) FailScript(ScriptStatus::BadPower);
        if (x != 0) power = scriptLimitRange(power);
    }
    scriptIsIntegral(power) ? base.SetInteger(scriptDoubleToInt(power)) : base.SetDouble(power);
}

bool CompareValue(const VALUE& left, const VALUE& right, ScriptToken comparison) {
    if (left.IsNumber() && right.IsNumber()) return Holds(left.Number(), right.Number(), comparison);
    if (left.IsString() && right.IsString()) {
        if (comparison == ScriptToken::Like) return scriptLikeMatch(left.Text(), right.Text());
        return Holds(left.Text(), right.Text(), comparison);
    }
    for (const VALUE* operand : {&left, &right}) {
        if (!operand->IsNumber() && !operand->IsString()) FailScript(ScriptStatus::CannotCompare);
    }
    return false;
}
