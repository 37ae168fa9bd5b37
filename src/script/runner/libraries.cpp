#include "script/runner/libraries.h"

#include <list>
#include <map>
#include <set>

#include "platform/process/module.h"
#include "script/value/packing.h"

namespace {

constexpr size_t kMaxFlatArguments = 100;
// What is passed by value goes onto the player's own stack.
constexpr size_t kMaxStackBytes = size_t{256} << 10;

using SharedModule = std::shared_ptr<const platform::Module>;

struct {
    std::map<std::string, std::weak_ptr<const platform::Module>> byName;  // In upper case.
    std::set<SharedModule> kept;
} loadedModules;

// A library that any script has loaded is found by its name, wherever the current folder is by now.
SharedModule FindOrLoad(const std::string& name) {
    std::weak_ptr<const platform::Module>& known = loadedModules.byName[platform::ToUpper(name)];
    if (SharedModule module = known.lock()) return module;
    std::optional<platform::Module> loaded = platform::Module::Load(name);
    if (!loaded) {
        loadedModules.byName.erase(platform::ToUpper(name));
        return nullptr;
    }
    SharedModule module = std::make_shared<platform::Module>(std::move(*loaded));
    known = module;
    return module;
}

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
        explicit Flat(std::span<VALUE> values) : elements(values), bytes(LoadVarValue(values)) {}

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
        if (size > 0) list_.push_back(platform::ForeignStructure{bytes, GetFlatFields(value)});
    }

    void AddByReference(ScriptType declared, const VarReference& argument) {
        // A BYREF SINGLE parameter that is passed on is a float, even with a DOUBLE variable behind it.
        if (declared == ScriptType::Any && !argument.IsArray() && argument.Type() != argument.Value().Type())
            declared = argument.Type();

        if (IsNumberType(declared)) {
            cells_.push_back({argument.Value(), declared});
            list_.push_back(cells_.back().Load());
        } else if (IsStringType(declared)) {
            list_.push_back(texts_.emplace_back(&argument.Value())->WritableBytes());
        } else {
            if (flats_.size() == kMaxFlatArguments) FailScript(ScriptStatus::TooManyFlatArguments);
            const std::span<VALUE> elements = argument.Elements();
            list_.push_back(flats_.emplace_back(elements).bytes.data());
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
    std::set<SharedModule> modules;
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

        const SharedModule module = FindOrLoad(*function.library);
        if (!module) continue;
        bindings_->modules.insert(module);

        platform::Procedure procedure = module->Find(function.name);
        if (!procedure) procedure = module->Find(function.name + 'A');
        if (procedure) bindings_->procedures[index] = procedure;
    }
}

void ScriptLibraries::FreeDll() {
    bindings_ = nullptr;
}

void ScriptLibraries::KeepLoaded() const {
    if (bindings_) loadedModules.kept.insert(bindings_->modules.begin(), bindings_->modules.end());
}

VALUE ScriptLibraries::CallDllFunction(int32_t index, const ExFuncDECLARE& function,
                                       ScriptArguments arguments, CallResult use) const {
    if (!bindings_ || !bindings_->procedures.contains(index)) FailScript(ScriptStatus::ProcedureNotFound);

    ForeignArguments foreign;
    for (size_t i = 0; i < arguments.size(); ++i) foreign.Add(function.parameters[i], arguments[i].reference);
    // A result that is dropped is not looked at, so its declared type does not matter.
    const DeclaredType type = use == CallResult::Wanted ? function.result : DeclaredType{ScriptType::Integer};
    std::optional<VALUE> result = Call(bindings_->procedures.at(index), foreign.List(), type);
    foreign.CopyBack();
    if (!result) FailScript(ScriptStatus::BadLibraryResult);
    return std::move(*result);
}
