// Shared libraries by name, and calls into them with arguments that are known only at run time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/bytes.h"

namespace platform {

using Procedure = void (*)();

class Module {
public:
    // A bare name is looked for in the program folder, the current folder and then wherever the host
    // keeps libraries. "name.dll" is tried as it stands, then as name.so and libname.so.
    static std::optional<Module> Load(std::string_view name);
    // One of the program's own libraries, by its file name in the program folder. Being part of the
    // program, it loads also while confined.
    static std::optional<Module> LoadProgramLibrary(std::string_view fileName);

    // Null when the library has no such export.
    Procedure Find(std::string_view name) const;

    template <class Function>
    Function* FindAs(std::string_view name) const {
        return reinterpret_cast<Function*>(Find(name));
    }

private:
    explicit Module(void* handle);

    std::shared_ptr<void> handle_;  // copies share it; the last one unloads the library
};

// A member of a structure passed by value. The members lie one after another without padding.
enum class ForeignField : uint8_t { Byte, Short, Integer, Single, Double, Pointer };

// A structure passed by value. The host's convention puts it in registers by the types of its members,
// when they lie where that convention would put them; otherwise it goes as a structure of plain bytes.
struct ForeignStructure {
    ByteSpan bytes;
    std::vector<ForeignField> fields;  // Covering the bytes.
};

using ForeignArgument = std::variant<uint8_t, int16_t, int32_t, float, double, void*, ForeignStructure>;

// Calls by the host's C convention. Result is one of int32_t, float, double and void*.
template <class Result>
Result CallForeign(Procedure procedure, std::span<const ForeignArgument> arguments);

}  // namespace platform
