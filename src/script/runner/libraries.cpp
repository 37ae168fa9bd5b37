#include "script/runner/libraries.h"

#include <list>
#include <map>

#include "platform/process/module.h"
#include "script/value/packing.h"

namespace {

constexpr size_t kMaxFlatArguments = 100;
// What is passed by value goes onto the player's own stack.
constexpr size_t kMaxStackBytes = size_t{256} << 10;

// The arguments of one call as the library takes them, and the way back for those that it may change.
class ForeignArguments {
public:
    void Add(const ParamType& parameter, const VarReference& argument) {
        parameter.byRef ? AddByReference(parameter.type.code, argument)
                        : AddByValue(parameter.type, argument.Value());
        stackBytes_ += sizeof(void*);
        if (stackBytes_ > kMaxStackBytes) FailScript(ScriptStatus::OutOfMemory);
    }

    std::span<const platform::ForeignArgument> List() const { return list_; }

    void CopyBack() {
        for (VALUE* text : texts_) text->EndTextAtNul();
        for (const Cell& cell : cells_) cell.CopyBack();
        for (const Flat& flat : flats_) RestoreVarValue(flat.bytes, flat.elements);
    }

private:
    // A number passed BYREF.
    struct Cell {
        VALUE& variable;
        ScriptType declared;
        int32_t integer = 0;
        float single = 0;
        double number = 0;

        void* Load() {
            if (IsIntegerType(declared)) return &(integer = variable.Integer());
            if (declared == ScriptType::Single) return &(single = scriptNarrowToSingle(variable.Double()));
            return &(number = variable.Double());
        }
        void CopyBack() const {
            if (IsIntegerType(declared)) return variable.Assign(VALUE(integer));
            variable.Assign(VALUE(declared == ScriptType::Single ? double{single} : number));
        }
    };

    // A TYPE or ANY passed BYREF.
    struct Flat {
        std::span<VALUE> elements;
        std::vector<uint8_t> bytes;
        ScriptMemoryCharge charge{bytes.size()};
    };

    // ANY goes by the type of the value that it carries.
    void AddByValue(DeclaredType declared, VALUE& value) {
        switch (value.Type()) {
            case ScriptType::Byte: return list_.push_back(static_cast<uint8_t>(value.Integer()));
            case ScriptType::Short: return list_.push_back(static_cast<int16_t>(value.Integer()));
            case ScriptType::Integer: return list_.push_back(value.Integer());
            case ScriptType::Single: return list_.push_back(scriptNarrowToSingle(value.Double()));
            case ScriptType::Double: return list_.push_back(value.Double());
            case ScriptType::String: return list_.push_back(value.WritableBytes());
            default: break;
        }
        std::vector<uint8_t>& bytes = blocks_.emplace_back(LoadVarValue({&value, 1}));
        const size_t size = declared.code == ScriptType::FixedString ? declared.length : bytes.size();
        stackBytes_ += size;
        if (stackBytes_ > kMaxStackBytes) FailScript(ScriptStatus::OutOfMemory);
        bytes.resize(size);
        if (size > 0) list_.push_back(ByteSpan(bytes));
    }

    void AddByReference(ScriptType declared, const VarReference& argument) {
        if (IsNumberType(declared)) {
            list_.push_back(cells_.emplace_back(argument.Value(), declared).Load());
        } else if (IsStringType(declared)) {
            list_.push_back(texts_.emplace_back(&argument.Value())->WritableBytes());
        } else {
            if (flats_.size() == kMaxFlatArguments) FailScript(ScriptStatus::TooManyFlatArguments);
            const std::span<VALUE> elements = argument.Elements();
            list_.push_back(flats_.emplace_back(elements, LoadVarValue(elements)).bytes.data());
        }
    }

    std::vector<platform::ForeignArgument> list_;
    size_t stackBytes_ = 0;
    // Lists, because the library is given addresses within them.
    std::list<Cell> cells_;
    std::list<Flat> flats_;
    std::list<std::vector<uint8_t>> blocks_;
    std::vector<VALUE*> texts_;
};

// Nothing for a type that no library can return. A null string is an empty one.
std::optional<VALUE> Call(platform::Procedure procedure, std::span<const platform::ForeignArgument> arguments,
                          DeclaredType result) {
    using platform::CallForeign;
    if (result.code == ScriptType::Single)
        return VALUE(double{CallForeign<float>(procedure, arguments)}, result.code);
    if (result.code == ScriptType::Double) return VALUE(CallForeign<double>(procedure, arguments));
    if (IsStringType(result.code)) {
        const auto* text = static_cast<const char*>(CallForeign<void*>(procedure, arguments));
        if (result.code == ScriptType::String) return VALUE(std::string(text ? text : ""));
        return VALUE::FixedString({text, text ? static_cast<size_t>(result.length) : 0}, result.length);
    }
    const int32_t integer = CallForeign<int32_t>(procedure, arguments);
    if (!IsIntegerType(result.code)) return std::nullopt;
    return VALUE(integer, result.code);
}

}  // namespace

struct ScriptLibraries::Bindings {
    std::map<std::string, std::optional<platform::Module>> modules;
    std::map<int32_t, platform::Procedure> procedures;  // By the function's index; only those found.
};

ScriptLibraries::ScriptLibraries() = default;
ScriptLibraries::~ScriptLibraries() = default;

void ScriptLibraries::Bind(const DeclarationSet& declarations) {
    FreeDll();
    for (int32_t index = 0; index < declarations.Functions().Count(); ++index) {
        const ExFuncDECLARE& function = declarations.GetFuncDeclare(index);
        if (!function.library) continue;
        if (!bindings_) bindings_ = std::make_unique<Bindings>();

        const auto [entry, isNew] = bindings_->modules.try_emplace(*function.library);
        std::optional<platform::Module>& module = entry->second;
        if (isNew) module = platform::Module::Load(*function.library);
        if (!module) continue;

        platform::Procedure procedure = module->Find(function.name);
        if (!procedure) procedure = module->Find(function.name + 'A');
        if (procedure) bindings_->procedures[index] = procedure;
    }
}

void ScriptLibraries::FreeDll() {
    bindings_ = nullptr;
}

VALUE ScriptLibraries::CallDllFunction(int32_t index, const ExFuncDECLARE& function,
                                       ScriptArguments arguments) const {
    if (!bindings_ || !bindings_->procedures.contains(index)) FailScript(ScriptStatus::ProcedureNotFound);

    ForeignArguments foreign;
    for (size_t i = 0; i < arguments.size(); ++i) foreign.Add(function.parameters[i], arguments[i].reference);
    std::optional<VALUE> result = Call(bindings_->procedures.at(index), foreign.List(), function.result);
    foreign.CopyBack();
    if (!result) FailScript(ScriptStatus::BadLibraryResult);
    return std::move(*result);
}
