/*
 * Opens shared libraries by name and calls their functions with argument lists known only at run
 * time. Module::Load turns a name into candidates and tries them in order, and Find looks up an
 * address in the opened library. CallForeign then has ForeignArguments collect a type and a
 * pointer for each argument and hands both arrays to libffi. Those pointers lead into the caller's
 * arguments and into the collector, so both must last until the call returns.
 */
#include "platform/process/module.h"

#include <dlfcn.h>
#include <ffi.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/files/path.h"
#include "platform/process/confinement.h"
#include "platform/process/search.h"
#include "platform/text/gbk.h"

namespace platform {
namespace {

// The name as given comes first: "sound.dll" yields "sound.dll", "sound.so" and "libsound.so". A
// name with any other extension is tried only as it stands.
std::vector<std::string> NamesToTry(std::string_view name) {
    std::vector<std::string> names{std::string(name)};
    const PathParts parts = SplitPath(name);
    if (parts.extension.empty() || EqualsNoCase(parts.extension, ".dll")) {
        const std::string folder = std::string(parts.drive).append(parts.folder);
        for (const char* prefix : {"", "lib"})
            names.push_back(folder + prefix + std::string(parts.name) + ".so");
    }
    return names;
}

void* OpenLibrary(const std::string& hostName) {
    // RTLD_NOW makes a library with unresolved functions fail here, not in the middle of a later
    // call. RTLD_LOCAL keeps its symbols from satisfying those of libraries loaded afterwards.
    return dlopen(hostName.c_str(), RTLD_NOW | RTLD_LOCAL);
}

// The general case is null, so every argument or result type that is passed through libffi by
// value needs its own specialization below.
template <class Value>
ffi_type* const kForeignType = nullptr;
template <>
ffi_type* const kForeignType<uint8_t> = &ffi_type_uint8;
template <>
ffi_type* const kForeignType<int16_t> = &ffi_type_sint16;
template <>
ffi_type* const kForeignType<int32_t> = &ffi_type_sint32;
template <>
ffi_type* const kForeignType<float> = &ffi_type_float;
template <>
ffi_type* const kForeignType<double> = &ffi_type_double;
template <>
ffi_type* const kForeignType<void*> = &ffi_type_pointer;

ffi_type* TypeOf(ForeignField field) {
    switch (field) {
        case ForeignField::Byte: return &ffi_type_uint8;
        case ForeignField::Short: return &ffi_type_sint16;
        case ForeignField::Integer: return &ffi_type_sint32;
        case ForeignField::Single: return &ffi_type_float;
        case ForeignField::Double: return &ffi_type_double;
        case ForeignField::Pointer: return &ffi_type_pointer;
    }
    return &ffi_type_uint8;
}

// The members by their types when each lies on its natural boundary, as in a structure of the host's
// own; otherwise one byte after another.
std::vector<ffi_type*> Members(const ForeignStructure& structure) {
    std::vector<ffi_type*> members;
    size_t offset = 0;
    for (const ForeignField field : structure.fields) {
        ffi_type* const type = TypeOf(field);
        // A Byte followed by an Integer stops here at offset 1, and its 5 bytes are described
        // singly. Short, Short, Integer reaches offset 8 with each member aligned and keeps its
        // types.
        if (offset % type->alignment != 0) break;
        members.push_back(type);
        offset += type->size;
    }
    // Both tests are needed: the bytes must be covered exactly, without padding at the end, and
    // the loop must not have stopped early.
    if (offset == structure.bytes.size() && members.size() == structure.fields.size()) return members;
    return std::vector<ffi_type*>(structure.bytes.size(), &ffi_type_uint8);
}

// The two parallel arrays that libffi takes, and what they point to.
struct ForeignArguments {
    struct Structure {
        std::vector<uint8_t> bytes;
        std::vector<ffi_type*> members;
        ffi_type type{};
    };

    template <class Value>
    void operator()(const Value& value) {
        types.push_back(kForeignType<Value>);
        // Only the address is kept, so the argument must stay where it is until ffi_call has read
        // it.
        values.push_back(const_cast<Value*>(&value));
    }

    void operator()(const ForeignStructure& argument) {
        const ByteSpan bytes = argument.bytes;
        // An empty structure takes no place in the argument list at all.
        if (bytes.empty()) return;
        Structure& structure = structures.emplace_back();
        structure.bytes.assign(bytes.begin(), bytes.end());
        // Registers are filled by whole words, and the convention may round the structure up.
        structure.bytes.resize(bytes.size() + 2 * sizeof(ffi_arg));
        structure.members = Members(argument);
        // libffi finds the end of the member list by this null. It is added before `data()` is
        // taken below, since growing the vector may move its storage.
        structure.members.push_back(nullptr);
        // Size and alignment stay zero from the initializer, which leaves ffi_prep_cif to work
        // them out from the elements.
        structure.type.type = FFI_TYPE_STRUCT;
        structure.type.elements = structure.members.data();
        types.push_back(&structure.type);
        values.push_back(structure.bytes.data());
    }

    std::vector<ffi_type*> types;
    std::vector<void*> values;
    // A deque, because adding at its end leaves earlier elements in place; `types` and `values`
    // hold pointers into them.
    std::deque<Structure> structures;
};

}  // namespace

Module::Module(void* handle) : handle_(handle, dlclose) {}

std::optional<Module> Module::Load(std::string_view name) {
    if (name.empty() || IsConfined()) return std::nullopt;
    const std::vector<std::string> names = NamesToTry(name);
    for (const std::string& candidate : names) {
        // All candidates go through FindNearby before any is left to the system's own search, so a
        // library found that way takes precedence.
        const auto host = FindNearby(candidate);
        if (void* handle = host ? OpenLibrary(*host) : nullptr) return Module(handle);
    }
    // A name that includes a path is not looked for elsewhere.
    if (!IsBareName(name)) return std::nullopt;
    for (const std::string& candidate : names) {
        if (void* handle = OpenLibrary(GbkToUtf8(candidate))) return Module(handle);
    }
    return std::nullopt;
}

std::optional<Module> Module::LoadProgramLibrary(std::string_view fileName) {
    // The ".." cancels the program's own file name, which leaves its folder.
    const auto host = HostPath(ProgramFile() + "\\..\\" + std::string(fileName));
    void* handle = host ? OpenLibrary(*host) : nullptr;
    return handle ? std::optional(Module(handle)) : std::nullopt;
}

Procedure Module::Find(std::string_view name) const {
    // The copy supplies the terminating zero that a string_view need not have. A missing symbol
    // gives null, and the address does not keep the library loaded.
    return reinterpret_cast<Procedure>(dlsym(handle_.get(), std::string(name).c_str()));
}

template <class Result>
Result CallForeign(Procedure procedure, std::span<const ForeignArgument> arguments) {
    ForeignArguments list;
    // `list` is visited as an lvalue, so each call adds to the same arrays, in the order of the
    // arguments.
    for (const ForeignArgument& argument : arguments) std::visit(list, argument);

    ffi_cif call;
    ffi_prep_cif(&call, FFI_DEFAULT_ABI, list.types.size(), kForeignType<Result>, list.types.data());
    // libffi stores an integer result as a whole register.
    std::conditional_t<std::is_integral_v<Result>, ffi_sarg, Result> result{};
    ffi_call(&call, procedure, &result, list.values.data());
    return static_cast<Result>(result);
}

// The template's body is visible only here, so these four are the result types other files can
// link against.
template int32_t CallForeign(Procedure, std::span<const ForeignArgument>);
template float CallForeign(Procedure, std::span<const ForeignArgument>);
template double CallForeign(Procedure, std::span<const ForeignArgument>);
template void* CallForeign(Procedure, std::span<const ForeignArgument>);

}  // namespace platform
