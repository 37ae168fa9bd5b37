// The commonest assignments, worked out once from their records: a target takes one operand, or two with
// an operator between them, up to the end of the statement.
//
//     c = a + b        f = c - a        s = s + f(i, 2)        m(5, i) = m(5, i) + a(i)        x = 0
//
// The target is a variable, parameter or result named alone, or an element whose subscripts are each a
// constant or such a name, or two of them with + or - between; an operand is a constant, a name alone,
// such an element or a call. Calls and elements are not kept together, since a call may REDIM the array.
// Running a plan does what reading the records does, step for step, without finding the way again.
#pragma once

#include <array>
#include <cstdint>

#include "script/code/tokens.h"

struct PlanOPERAND {
    enum class Kind : uint8_t { Constant, ModuleVariable, LocalVariable, Parameter, Result, Element, Call };

    Kind kind = Kind::Constant;
    // Of the constant, variable or parameter; of an element, its PlanELEMENT, or kFromRecords.
    int32_t index = 0;
    CODE record;  // Of an element or a call: where it begins.

    static constexpr int32_t kFromRecords = -1;
};

// A constant or a name alone, within a subscript.
struct PlanNAME {
    PlanOPERAND::Kind kind = PlanOPERAND::Kind::Constant;
    int32_t index = 0;
};

// One name or constant, or two with + or - between them.
struct PlanSUBSCRIPT {
    static constexpr ScriptToken kAlone = ScriptToken::EndOfLine;

    PlanNAME left;
    ScriptToken operation = kAlone;
    PlanNAME right;
};

// An element of a module or local array, by its subscripts.
struct PlanELEMENT {
    static constexpr size_t kMaxRank = 3;

    PlanNAME array;
    uint8_t rank = 0;
    // A subscript with an operator, or a parameter or the result alone, which counts as an expression in
    // progress as no constant or variable named alone does.
    bool nests = false;
    std::array<PlanSUBSCRIPT, kMaxRank> subscripts;
};

struct AssignPLAN {
    static constexpr ScriptToken kNoOperation = ScriptToken::EndOfLine;

    PlanOPERAND target;     // Never a constant or a call.
    bool appends = false;   // The value begins with the target and +, as text = text + ... does.
    bool elements = false;  // The target or an operand is an element.
    bool calls = false;     // An operand is a call.
    PlanOPERAND left;
    ScriptToken operation = kNoOperation;  // An operator of a comparison, a sum, a product or a power.
    PlanOPERAND right;
    CODE end;  // The end of the line, or the ELSE of a single-line IF.
};
