// How compiling or running a script ended. Every status but Ok and Stop is also the id of its message
// in the UI resource library.
#pragma once

#include <cstdint>
#include <new>

enum class ScriptStatus : uint16_t {
    Ok = 0x4000,
    Stop = 0x4001,  // No error: a built-in has changed the page or ended playing.
    BadArgument = 0x4002,
    BadCharacter = 0x4003,
    Syntax = 0x4004,
    StringNotClosed = 0x4005,
    LabelDefinedTwice = 0x4006,
    KeywordAsName = 0x4007,
    NameDefinedTwice = 0x4008,
    NoSuchType = 0x4009,
    NoSuchLabel = 0x400a,
    ExpressionMissing = 0x400c,
    CloseParenMissing = 0x400d,
    SubscriptOutOfRange = 0x400e,
    FunctionNotAvailable = 0x400f,
    NameIsBuiltin = 0x4010,
    NameIsGlobalVariable = 0x4011,
    TypeMismatch = 0x4012,
    GosubTooDeep = 0x4013,
    ReturnWithoutGosub = 0x4014,
    ConditionNotNumber = 0x4016,
    DotWithoutType = 0x4017,
    ElseIfWithoutIf = 0x4018,
    ElseWithoutIf = 0x4019,
    UnmatchedEndIf = 0x401a,
    IfWithoutThen = 0x401b,
    AsExpected = 0x401c,
    DimNotAtLineStart = 0x401d,
    DeclarationNotAtLineStart = 0x401e,
    NoSuchComponent = 0x401f,
    WholeArray = 0x4020,
    BadSubscripts = 0x4021,
    ForWithoutNext = 0x4023,
    NextWithoutFor = 0x4024,
    GosubWithoutReturn = 0x4025,
    TooManyTypes = 0x4026,
    TypeNameExpected = 0x4027,
    BadStringLength = 0x4028,
    IfTooDeep = 0x4029,
    ForTooDeep = 0x402a,
    DoTooDeep = 0x402b,
    LoopWithoutDo = 0x402c,
    DoWithoutLoop = 0x402d,
    LoopTestedTwice = 0x402e,
    WhileWithoutDo = 0x402f,  // Never raised: WHILE and UNTIL begin no statement, so a stray one is
    UntilWithoutDo = 0x4030,  // a syntax error.
    FunctionExpected = 0x4031,
    CannotCompare = 0x4032,
    StepZero = 0x4033,
    NameIsParameter = 0x4034,
    LibExpected = 0x4035,
    LibraryNameExpected = 0x4036,
    ProcedureNotFound = 0x4037,
    BadLibraryResult = 0x4038,
    PassingModeExpected = 0x4039,
    TooManyFlatArguments = 0x403a,
    NestedFunction = 0x403c,
    FunctionRedeclared = 0x403d,
    FunctionDefinedTwice = 0x403e,
    OutsideFunction = 0x403f,
    FunctionNotEnded = 0x4041,
    CallStackFull = 0x4042,
    PublicNotAllowed = 0x4043,
    DivisionByZero = 0x4044,
    NameIsGlobalFunction = 0x4045,
    JumpToDataLabel = 0x4046,
    RestoreToCodeLabel = 0x4047,
    BadDataItem = 0x4048,
    TypeNameWithSuffix = 0x4049,
    TooManyDimensions = 0x404a,
    OutOfData = 0x404b,
    OpenParenMissing = 0x404c,
    ArgumentMissing = 0x404d,
    LocalTypeToGlobalFunction = 0x404e,
    BadTreat = 0x404f,
    ArrayNotSized = 0x4050,
    BadRedim = 0x4051,
    BadPower = 0x4053,
    TooManyInputItems = 0x4054,
    BadInputType = 0x4056,
    NumberTooLarge = 0x4057,
    AnyNotAllowed = 0x4058,
    OutOfMemory = 0x4059,
    NestedTooDeep = 0x405a,
    StatementLimit = 0x405b,
    BadExit = 0x4060,
    ExitOutsideFunction = 0x4061,
    FileNotOpened = 0x4500,
    BadFileNumber = 0x4501,
    BadFileMode = 0x4502,
};

// The id of the status's message text.
constexpr int ScriptMessageId(ScriptStatus status) {
    return static_cast<int>(status);
}

constexpr bool IsScriptError(ScriptStatus status) {
    return status != ScriptStatus::Ok && status != ScriptStatus::Stop;
}

// Carries a status from where it arises to DoScan, DoRun or one of their kin, which return it.
struct ScriptAbort {
    ScriptStatus status;
};

// Ends the compile or the run. For the engine and for the handlers of built-ins.
[[noreturn]] void FailScript(ScriptStatus status);

// Ends the run without an error, after a built-in has taken over.
[[noreturn]] inline void StopScript() {
    FailScript(ScriptStatus::Stop);
}

// Does the work and tells how it ended.
template <class Work>
ScriptStatus ScriptStatusOf(Work work) {
    try {
        work();
        return ScriptStatus::Ok;
    } catch (const ScriptAbort& abort) {
        return abort.status;
    } catch (const std::bad_alloc&) {
        return ScriptStatus::OutOfMemory;
    }
}
