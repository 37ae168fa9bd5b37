// Calls of built-ins, global functions, library procedures and the script's own functions.

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <utility>

#include "script/global_context.h"
#include "script/runner/interpreter.h"
#include "script/runner/operators.h"
#include "script/system_context.h"

namespace {

template <class Entry>
[[gnu::always_inline]] inline void PopTo(std::vector<Entry>& stack, size_t depth) {
    // Compared as addresses, which spares a division by the size of an entry.
    const auto keep = stack.begin() + static_cast<std::ptrdiff_t>(depth);
    if (keep < stack.end()) stack.erase(keep, stack.end());
}

}  // namespace

// Makes a frame the current one. However the call ends, the blocks that it left open go with it, and so do
// the values of its locals.
class ScriptInterpreter::FrameScope {
public:
    FrameScope(ScriptInterpreter& script, CallFRAME& frame, LocalSlot& slot)
        : script_(script), caller_(std::exchange(script.frame_, &frame)), slot_(slot) {
        script.Show(frame);
    }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
    [[gnu::always_inline]] ~FrameScope() {
        const CallFRAME& frame = *std::exchange(script_.frame_, caller_);
        script_.Show(*caller_);
        PopTo(script_.ifs_, frame.ifDepth);
        PopTo(script_.fors_, frame.forDepth);
        PopTo(script_.dos_, frame.doDepth);
        ReleaseLocals();
    }

private:
    [[gnu::always_inline]] void ReleaseLocals() {
        if (!slot_.readyFor) return slot_.locals.clear();
        auto definition = slot_.readyFor->locals.begin();
        for (VarVALUE& local : slot_.locals) local.Scalar() = VALUE::Zero((definition++)->type.code);
    }

    ScriptInterpreter& script_;
    CallFRAME* caller_;
    LocalSlot& slot_;
};

// The script's own functions come first, as the commonest.
[[gnu::always_inline]] inline const FuncDECLARE* ScriptInterpreter::DeclarationAt(CODE record) const {
    const int32_t index = record.Operand();
    const DeclarationSet* owner = &code_;
    if (!record.Is(ScriptFunction)) {
        if (record.Is(HostFunction)) return HostDeclarationAt(index);
        owner = binding_.globals;
        if (!owner) FailScript(ScriptStatus::FunctionNotAvailable);
    }
    if (index >= owner->Functions().Count()) FailScript(ScriptStatus::FunctionNotAvailable);
    return &owner->GetFuncDeclare(index);
}

const FuncDECLARE* ScriptInterpreter::HostDeclarationAt(int32_t index) const {
    const FuncDECLARE* const declaration = binding_.host ? binding_.host->GetFuncDeclare(index) : nullptr;
    if (!declaration) FailScript(ScriptStatus::FunctionNotAvailable);
    return declaration;
}

// call: function ( [argument {, argument}] )
VALUE ScriptInterpreter::eval_exp6(CallResult use) {
    CountStatement();
    const ScriptToken kind = pc_.Token();
    if (kind == ScriptFunction || kind == HostFunction) {
        uint32_t& site = callSiteAt_[code_.PositionOf(pc_)];
        if (site == kSiteUnknown) site = kind == ScriptFunction ? MakeCallSite(pc_) : MakeHostSite(pc_);
        if (site > kNoSite) {
            if (kind == ScriptFunction) return CallAtSite(callSites_[site - 2]);
            const HostSITE host = hostSites_[site - 2];  // A call among the arguments may add sites.
            pc_ = pc_.After(CODE::kOperandLength);
            return CallHostByValue(host.id, *host.function);
        }
    }
    const FuncDECLARE* const declaration = DeclarationAt(pc_);
    const int32_t index = TakeOperand();
    if (kind == ScriptFunction && plainCalls_[index])
        return CallWithPlainArguments(static_cast<const ExFuncDECLARE&>(*declaration));

    const ScriptListPool<ScriptArgument>::Loan arguments(argumentLists_);
    GetParam(*declaration, *arguments);

    if (kind == HostFunction) return binding_.host->CallFunction(index, *arguments, types_);
    if (kind == GlobalFunction)
        return binding_.globals->CallFunction(index, *arguments, use, *statementsLeft_);
    const auto& function = static_cast<const ExFuncDECLARE&>(*declaration);
    if (function.library) return libraries_.CallDllFunction(index, function, *arguments, use);
    return CallNativeFunction(function, *arguments);
}

void ScriptInterpreter::GetParam(const FuncDECLARE& function, std::vector<ScriptArgument>& arguments) {
    // The list must not move afterwards: an argument passed by value refers to its own copy.
    arguments.reserve(function.parameters.size());
    Expect(OpenParen);
    for (const ParamType& parameter : function.parameters) {
        if (!arguments.empty()) Expect(Comma, ScriptStatus::ArgumentMissing);
        if (At(CloseParen)) FailScript(ScriptStatus::ArgumentMissing);

        if (parameter.byRef) {
            if (TakeByReference(parameter.type.code, arguments.emplace_back())) {
                arguments.back().reference.BindToParameter(parameter.type.code);
                continue;
            }
            arguments.pop_back();
        }
        // Most arguments are a constant or a plain variable, copied straight into their place.
        CODE next;
        if (const VALUE* const plain = PlainOperandAt(pc_, next);
            plain && (next.Is(Comma) || next.Is(CloseParen)) && ReadsListItemAtOnce(pc_)) {
            pc_ = next;
            VALUE& copy = arguments.emplace_back(*plain, parameter.type.code).copy.Scalar();
            if (parameter.type.code != ScriptType::Any) copy.ConvertType(parameter.type);
            continue;
        }
        VALUE copy = eval_cond1();
        if (parameter.type.code != ScriptType::Any) copy.ConvertType(parameter.type);
        arguments.emplace_back(std::move(copy), parameter.type.code);
    }
    Expect(CloseParen);
}

[[gnu::always_inline]] inline bool ScriptInterpreter::IsPassedAsValue(const ParamType& parameter) {
    const ScriptType type = parameter.type.code;
    return !parameter.byRef && type != ScriptType::Any && type < ScriptType::FixedString;
}

bool ScriptInterpreter::TakesValuesOnly(const FuncDECLARE& function) {
    if (function.parameters.size() > kMostValueArguments) return false;
    for (const ParamType& parameter : function.parameters) {
        if (!IsPassedAsValue(parameter)) return false;
    }
    return true;
}

// The arguments of a call that takes values only, each made in its place as it is read.
class ScriptInterpreter::ValueArguments {
public:
    ValueArguments() = default;
    ValueArguments(const ValueArguments&) = delete;
    ValueArguments& operator=(const ValueArguments&) = delete;
    ~ValueArguments() { std::destroy_n(&slots_[0].value, count_); }

    template <class Make>
    VALUE& Add(Make make) {
        VALUE* const value = new (&slots_[count_].value) VALUE(make());
        ++count_;
        return *value;
    }
    std::span<const VALUE> All() const { return {&slots_[0].value, count_}; }
    bool AnyHoldsBytesAlone() const {
        return std::ranges::any_of(All(), [](const VALUE& value) { return value.HoldsBytesAlone(); });
    }

private:
    // Left unmade until their turn.
    union Slot {
        Slot() {}
        ~Slot() {}
        VALUE value;
    };

    std::array<Slot, kMostValueArguments> slots_;
    size_t count_ = 0;
};

// Only a built-in that takes values only has a site.
uint32_t ScriptInterpreter::MakeHostSite(CODE at) {
    const int32_t id = at.Operand();
    const FuncDECLARE* const function = binding_.host ? binding_.host->GetFuncDeclare(id) : nullptr;
    if (!function || !TakesValuesOnly(*function)) return kNoSite;
    const CODE open = at.After(CODE::kOperandLength);
    const std::optional<CODE> after =
        open.Is(OpenParen) ? CodeBUFFER::AfterParenthesized(open) : std::nullopt;
    const OperatorLevel next = after ? LevelOf(after->Token()) : OperatorLevel::None;
    const bool appendsAlone = function->result.code == ScriptType::String && after &&
                              next != OperatorLevel::Product && next != OperatorLevel::Power;
    hostSites_.push_back({function, id, appendsAlone});
    return static_cast<uint32_t>(hostSites_.size() + 1);
}

// As GetParam reads them, into values of their own, which need not be bound to their parameters.
void ScriptInterpreter::ReadValueArguments(const FuncDECLARE& function, ValueArguments& values) {
    const size_t count = function.parameters.size();
    Expect(OpenParen);
    for (size_t index = 0; index < count; ++index) {
        if (index > 0) Expect(Comma, ScriptStatus::ArgumentMissing);
        if (At(CloseParen)) FailScript(ScriptStatus::ArgumentMissing);
        values.Add([this] { return EvalListItem(); }).ConvertType(function.parameters[index].type);
    }
    Expect(CloseParen);
}

VALUE ScriptInterpreter::CallHostByValue(int32_t id, const FuncDECLARE& function) {
    ValueArguments values;
    ReadValueArguments(function, values);
    return binding_.host->CallFunctionByValue(id, values.All(), types_);
}

// A term of text = text + term {+ term} that is a call of a built-in by value with a STRING result, and
// nothing more: the result goes onto the tail in place, as scriptAdd would put it there. False, with nothing
// done, for any other term.
bool ScriptInterpreter::AppendCallResult(VALUE& tail) {
    if (!At(HostFunction)) return false;
    uint32_t& entry = callSiteAt_[code_.PositionOf(pc_)];
    if (entry == kSiteUnknown) entry = MakeHostSite(pc_);
    if (entry <= kNoSite || !hostSites_[entry - 2].appendsAlone) return false;
    const HostSITE host = hostSites_[entry - 2];
    CountStatement();
    pc_ = pc_.After(CODE::kOperandLength);
    VALUE result;
    {
        ValueArguments values;
        ReadValueArguments(*host.function, values);
        if (!values.AnyHoldsBytesAlone()) {
            binding_.host->AppendFunctionResult(host.id, values.All(), types_, tail);
            return true;
        }
        // Bytes of an argument's own are gone before the result is appended, as they are when it is an
        // operand.
        result = binding_.host->CallFunctionByValue(host.id, values.All(), types_);
    }
    scriptAdd(tail, result);
    return true;
}

// Whatever is no variable of a fitting type is left to be read again, as a value.
bool ScriptInterpreter::TakeByReference(ScriptType declared, ScriptArgument& argument) {
    if (!IsVariableToken(pc_.Token())) return false;
    const CODE start = pc_;
    VarReference reference = GetVarAddress();
    const bool fits = declared == ScriptType::Any
                          ? At(Comma) || At(CloseParen)
                          : !reference.IsArray() && StoredAlike(reference.Type(), declared);
    if (fits) {
        argument.reference = std::move(reference);
    } else {
        pc_ = start;
    }
    return fits;
}

[[gnu::always_inline]] inline std::vector<VarVALUE>& ScriptInterpreter::PrepareLocals(
    const ExFuncDECLARE& function, LocalSlot& slot) {
    if (slot.readyFor == &function) return slot.locals;
    return MakeLocals(function, slot);
}

std::vector<VarVALUE>& ScriptInterpreter::MakeLocals(const ExFuncDECLARE& function, LocalSlot& slot) {
    slot.readyFor = nullptr;
    slot.locals.clear();
    bool plain = true;
    try {
        for (const VarDEFINE& local : function.locals) {
            slot.locals.push_back(types_.InitVarValue(local));
            plain = plain && ScriptTypeScope::IsPlain(local);
        }
    } catch (...) {
        slot.locals.clear();  // There was no memory for one.
        throw;
    }
    if (plain) slot.readyFor = &function;
    return slot.locals;
}

[[gnu::always_inline]] inline VALUE ScriptInterpreter::RunFunction(const ExFuncDECLARE& function,
                                                                   ScriptArguments arguments,
                                                                   LocalSlot& slot) {
    CallFRAME frame{.function = &function,
                    .arguments = arguments,
                    .result = VarVALUE(types_.InitValue(function.result)),
                    .locals = PrepareLocals(function, slot),
                    .ifDepth = ifs_.size(),
                    .forDepth = fors_.size(),
                    .doDepth = dos_.size(),
                    .nCallTop = frame_->nCallTop + 1};
    const FrameScope scope(*this, frame, slot);

    const CODE returnTo = pc_;
    JumpTo(function.body);
    RunUntil(frame.exited);
    if (!frame.exited) FailScript(ScriptStatus::FunctionNotEnded);
    pc_ = returnTo;
    return std::move(frame.result.Scalar());
}

VALUE ScriptInterpreter::CallNativeFunction(const ExFuncDECLARE& function, ScriptArguments arguments) {
    return RunFunction(function, arguments, SlotForCall(function));
}

// The slot of the call about to begin, once it is known that it may.
ScriptInterpreter::LocalSlot& ScriptInterpreter::SlotForCall(const ExFuncDECLARE& function) {
    if (function.body == kNoCodePosition) FailScript(ScriptStatus::ProcedureNotFound);
    const int depth = frame_->nCallTop + 1;
    if (depth > kMaxCalls) FailScript(ScriptStatus::CallStackFull);
    return localSlots_[depth];
}

// Numbers and STRINGs passed by value are all that most FUNCTIONs take. Their arguments need no list of their
// own: each goes straight into the copy to which its parameter is bound already.
bool ScriptInterpreter::TakesPlainArguments(const ExFuncDECLARE& function) {
    if (function.library) return false;
    for (const ParamType& parameter : function.parameters) {
        if (!IsPassedAsValue(parameter)) return false;
    }
    return true;
}

// Lends a slot's parameter copies to one call while its arguments are read, and empties them when it ends,
// however it ends. A call that an argument makes at the same depth meanwhile finds them lent.
class ScriptInterpreter::PlainArguments {
public:
    PlainArguments(LocalSlot& slot, const ExFuncDECLARE& function) : slot_(slot) {
        if (slot.argumentsFor != &function) Bind(function);
        slot.argumentsLent = true;
    }
    PlainArguments(const PlainArguments&) = delete;
    PlainArguments& operator=(const PlainArguments&) = delete;
    ~PlainArguments() {
        slot_.argumentsLent = false;
        // Numbers are left behind, to be overwritten by the next call; strings would hold on to memory.
        if (!slot_.argumentsHoldText) return;
        for (ScriptArgument& argument : slot_.arguments)
            argument.copy.Scalar() = VALUE::Zero(argument.reference.Type());
    }

    VALUE& operator[](size_t index) const { return slot_.arguments[index].copy.Scalar(); }
    ScriptArguments All() const { return slot_.arguments; }

private:
    void Bind(const ExFuncDECLARE& function) {
        slot_.argumentsFor = nullptr;
        slot_.arguments.clear();
        // Each argument refers to its own copy, so the list must not move once it is made.
        slot_.arguments.reserve(function.parameters.size());
        slot_.argumentsHoldText = false;
        for (const ParamType& parameter : function.parameters) {
            slot_.arguments.emplace_back(VALUE::Zero(parameter.type.code), parameter.type.code);
            slot_.argumentsHoldText = slot_.argumentsHoldText || parameter.type.code == ScriptType::String;
        }
        slot_.argumentsFor = &function;
    }

    LocalSlot& slot_;
};

// As GetParam and CallNativeFunction do it, in the same order, but with the arguments read straight into
// their places. Only a call past the limit, or one made by an argument of another call at its depth, takes
// the general way.
VALUE ScriptInterpreter::CallWithPlainArguments(const ExFuncDECLARE& function) {
    const int depth = frame_->nCallTop + 1;
    if (depth > kMaxCalls || localSlots_[depth].argumentsLent) {
        const ScriptListPool<ScriptArgument>::Loan arguments(argumentLists_);
        GetParam(function, *arguments);
        return CallNativeFunction(function, *arguments);
    }
    LocalSlot& slot = localSlots_[depth];
    const PlainArguments arguments(slot, function);
    const size_t count = function.parameters.size();
    Expect(OpenParen);
    for (size_t index = 0; index < count; ++index) {
        if (index > 0) Expect(Comma, ScriptStatus::ArgumentMissing);
        if (At(CloseParen)) FailScript(ScriptStatus::ArgumentMissing);
        // Converted before it is stored, so that the copy always has its parameter's type.
        VALUE value = EvalListItem();
        value.ConvertType(function.parameters[index].type);
        arguments[index] = std::move(value);
    }
    Expect(CloseParen);
    SlotForCall(function);
    return RunFunction(function, arguments.All(), slot);
}

// Only a call that CallWithPlainArguments would make, with arguments that it would read at once, has a site.
uint32_t ScriptInterpreter::MakeCallSite(CODE at) {
    const int32_t index = at.Operand();
    if (index < 0 || index >= code_.Functions().Count() || !plainCalls_[index]) return kNoSite;
    const auto& function = static_cast<const ExFuncDECLARE&>(code_.GetFuncDeclare(index));
    if (function.body == kNoCodePosition) return kNoSite;

    CODE record = at.After(CODE::kOperandLength);
    if (!record.Is(OpenParen)) return kNoSite;
    record = record.After(CODE::kPlainLength);
    const size_t firstArgument = siteArguments_.size();
    const size_t count = function.parameters.size();
    if (count > kMostSiteArguments) return kNoSite;
    for (size_t argument = 0; argument < count; ++argument) {
        if (argument > 0) {
            if (!record.Is(Comma)) break;
            record = record.After(CODE::kPlainLength);
        }
        const ScriptToken token = record.Token();
        if (token != Constant && token > Parameter) break;
        const CODE next = record.After(CODE::kOperandLength);
        if (!next.Is(argument + 1 < count ? Comma : CloseParen)) break;
        siteArguments_.push_back({token, record.Operand()});
        record = next;
    }
    if (siteArguments_.size() - firstArgument != count || !record.Is(CloseParen)) {
        siteArguments_.resize(firstArgument);
        return kNoSite;
    }
    callSites_.push_back({&function, record.After(CODE::kPlainLength), static_cast<uint32_t>(firstArgument),
                          static_cast<uint32_t>(count)});
    return static_cast<uint32_t>(callSites_.size() + 1);
}

// What EvalListItem would read at once for the argument, or null where it would do more than that.
[[gnu::always_inline]] inline const VALUE* ScriptInterpreter::SiteArgumentValue(
    const SiteARGUMENT& argument) {
    const size_t index = argument.operand;
    VarVALUE* variable;
    switch (argument.token) {
        case Constant: return &code_.Constants()[index];
        case Parameter:
            // A parameter is not among the names that are read at once whatever the depth.
            if (index >= argumentCount_ || !NestingGuard::HasRoom(2)) return nullptr;
            return arguments_[index].reference.Plain();
        case ModuleVariable: variable = &variables_[index]; break;
        case LocalVariable:
            if (index >= localCount_) return nullptr;
            variable = &locals_[index];
            break;
        default:
            if (!binding_.globals) return nullptr;
            variable = &binding_.globals->Storage()[index];
    }
    return variable->IsArray() ? nullptr : &variable->Scalar();
}

// As CallWithPlainArguments does it, in the same order. Anything out of the ordinary, found before a thing
// has changed, is left to it.
VALUE ScriptInterpreter::CallAtSite(const CallSITE& site) {
    const ExFuncDECLARE& function = *site.function;
    const int depth = frame_->nCallTop + 1;
    const size_t count = site.count;
    std::array<const VALUE*, kMostSiteArguments> values;
    bool usual = depth <= kMaxCalls && !localSlots_[depth].argumentsLent;
    for (size_t index = 0; usual && index < count; ++index) {
        values[index] = SiteArgumentValue(siteArguments_[site.firstArgument + index]);
        usual = values[index] != nullptr;
    }
    if (!usual) {
        TakeOperand();
        return CallWithPlainArguments(function);
    }

    LocalSlot& slot = localSlots_[depth];
    const CODE after = site.after;
    const PlainArguments arguments(slot, function);
    for (size_t index = 0; index < count; ++index) {
        const DeclaredType type = function.parameters[index].type;
        const VALUE& given = *values[index];
        VALUE& copy = arguments[index];
        if (given.IsNumber() && copy.IsNumber()) {
            // A number owns nothing, so the copy's may simply be written over.
            VALUE number = given;
            number.ConvertType(type);
            if (number.IsInteger()) {
                copy.SetInteger(number.Integer(), number.Type());
            } else {
                copy.SetDouble(number.Double(), number.Type());
            }
        } else if (given.Type() == type.code) {
            copy = given;
        } else {
            VALUE value = given;
            value.ConvertType(type);
            copy = std::move(value);
        }
    }
    pc_ = after;
    return RunFunction(function, arguments.All(), slot);
}
