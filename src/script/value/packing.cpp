#include "script/value/packing.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "script/value/variable.h"

namespace {

constexpr size_t kFlatAlignment = 4;

size_t PaddingAfter(size_t size) {
    return (kFlatAlignment - size % kFlatAlignment) % kFlatAlignment;
}

size_t FlatSize(std::span<const VALUE> elements) {
    size_t size = 0;
    for (const VALUE& element : elements) {
        if (element.IsStruct()) {
            size += GetStructSize(element);
        } else {
            size += element.Type() == ScriptType::String ? sizeof(char*) : scriptPackedSize(element);
        }
    }
    return size;
}

void LoadStruct(ByteWriter& out, VALUE& value);
void RestoreStruct(ByteReader& in, VALUE& value);

void LoadElements(ByteWriter& out, std::span<VALUE> elements) {
    for (VALUE& element : elements) {
        if (element.IsStruct()) {
            LoadStruct(out, element);
        } else if (element.Type() == ScriptType::String) {
            out.Bytes(std::bit_cast<std::array<uint8_t, sizeof(char*)>>(element.WritableBytes()));
        } else {
            scriptPack(out, element);
        }
    }
}

void LoadStruct(ByteWriter& out, VALUE& value) {
    const size_t start = out.Size();
    for (VarVALUE& component : value.Components()) LoadElements(out, component.Elements());
    out.Zeros(PaddingAfter(out.Size() - start));
}

void RestoreElements(ByteReader& in, std::span<VALUE> elements) {
    for (VALUE& element : elements) {
        if (element.IsStruct()) {
            RestoreStruct(in, element);
        } else if (element.Type() == ScriptType::String) {
            in.Skip(sizeof(char*));
            element.EndTextAtNul();
        } else {
            scriptUnpack(in, element);
        }
    }
}

void RestoreStruct(ByteReader& in, VALUE& value) {
    const size_t start = in.Position();
    for (VarVALUE& component : value.Components()) RestoreElements(in, component.Elements());
    in.Skip(PaddingAfter(in.Position() - start));
}

using platform::ForeignField;

struct FlatFields {
    void Add(ForeignField field, size_t bytes, size_t count = 1) {
        fields.insert(fields.end(), count, field);
        size += bytes * count;
    }

    std::vector<ForeignField> fields;
    size_t size = 0;
};

void AddStructFields(FlatFields& flat, const VALUE& value);

void AddElementFields(FlatFields& flat, std::span<const VALUE> elements) {
    for (const VALUE& element : elements) {
        switch (element.Type()) {
            case ScriptType::Byte: flat.Add(ForeignField::Byte, sizeof(uint8_t)); break;
            case ScriptType::Short: flat.Add(ForeignField::Short, sizeof(int16_t)); break;
            case ScriptType::Integer: flat.Add(ForeignField::Integer, sizeof(int32_t)); break;
            case ScriptType::Single: flat.Add(ForeignField::Single, sizeof(float)); break;
            case ScriptType::Double: flat.Add(ForeignField::Double, sizeof(double)); break;
            case ScriptType::String: flat.Add(ForeignField::Pointer, sizeof(char*)); break;
            case ScriptType::FixedString:
                flat.Add(ForeignField::Byte, sizeof(uint8_t), element.Bytes().size());
                break;
            default: AddStructFields(flat, element);
        }
    }
}

void AddStructFields(FlatFields& flat, const VALUE& value) {
    const size_t start = flat.size;
    for (const VarVALUE& component : value.Components()) AddElementFields(flat, component.Elements());
    flat.Add(ForeignField::Byte, sizeof(uint8_t), PaddingAfter(flat.size - start));
}

}  // namespace

float scriptNarrowToSingle(double number) {
    const bool tooLarge = std::abs(number) > std::numeric_limits<float>::max();
    return static_cast<float>(tooLarge ? number * HUGE_VAL : number);
}

size_t scriptPackedSize(const VALUE& value) {
    switch (value.Type()) {
        case ScriptType::Byte: return sizeof(uint8_t);
        case ScriptType::Short: return sizeof(uint16_t);
        case ScriptType::Integer: return sizeof(int32_t);
        case ScriptType::Single: return sizeof(float);
        case ScriptType::Double: return sizeof(double);
        case ScriptType::FixedString: return value.Bytes().size();
        default: return 0;
    }
}

void scriptPack(ByteWriter& out, const VALUE& value) {
    switch (value.Type()) {
        case ScriptType::Byte: out.U8(static_cast<uint8_t>(value.Integer())); break;
        case ScriptType::Short: out.U16(static_cast<uint16_t>(value.Integer())); break;
        case ScriptType::Integer: out.I32(value.Integer()); break;
        case ScriptType::Single: out.Write(scriptNarrowToSingle(value.Double())); break;
        case ScriptType::Double: out.F64(value.Double()); break;
        case ScriptType::FixedString: out.Text(value.Bytes()); break;
        default: break;
    }
}

void scriptUnpack(ByteReader& in, VALUE& value) {
    switch (const ScriptType type = value.Type()) {
        case ScriptType::Byte: return value.SetInteger(in.U8(), type);
        case ScriptType::Short: return value.SetInteger(in.U16(), type);
        case ScriptType::Integer: return value.SetInteger(in.I32(), type);
        case ScriptType::Single: return value.SetDouble(in.Read<float>(), type);
        case ScriptType::Double: return value.SetDouble(in.F64(), type);
        case ScriptType::FixedString:
            value = VALUE::FixedString(in.Text(value.Bytes().size()), value.Bytes().size());
            return;
        default: return;
    }
}

size_t GetStructSize(const VALUE& value) {
    size_t size = 0;
    for (const VarVALUE& component : value.Components()) size += FlatSize(component.Elements());
    return size + PaddingAfter(size);
}

size_t GetVarSize(std::span<const VALUE> elements) {
    const size_t size = FlatSize(elements);
    return size + PaddingAfter(size);
}

std::vector<uint8_t> LoadVarValue(std::span<VALUE> elements) {
    // Strings share their bytes, so the flat form may be far larger than the values.
    RequireScriptMemory(GetVarSize(elements));
    ByteWriter out;
    LoadElements(out, elements);
    return out.Zeros(PaddingAfter(out.Size())).Take();
}

void RestoreVarValue(ByteSpan flat, std::span<VALUE> elements) {
    ByteReader in(flat);
    RestoreElements(in, elements);
}

std::vector<platform::ForeignField> GetFlatFields(const VALUE& value) {
    FlatFields flat;
    AddElementFields(flat, {&value, 1});
    flat.Add(ForeignField::Byte, sizeof(uint8_t), PaddingAfter(flat.size));
    return std::move(flat.fields);
}
