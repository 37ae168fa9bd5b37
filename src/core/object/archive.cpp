/*
 * Moves title data between objects and bytes, in the direction that the constructor fixed. The
 * Transfer calls pick loading or storing themselves, and the Load routines read in the order in
 * which their Store counterparts write. Loaded counts are checked against the bytes left before
 * lists are sized by them, and nested objects recurse through TransferObject.
 */
#include "core/object/archive.h"

#include <algorithm>

#include "core/object/script_base.h"

namespace {

// The fewest bytes that one can take: a length and a terminator; the user-property word.
constexpr size_t kSmallestString = sizeof(uint32_t) + 1;
constexpr size_t kSmallestObject = sizeof(uint32_t);

// Counts one level for as long as it lives, so the depth also drops back when Serialize throws.
class Nested {
public:
    explicit Nested(int& depth) : depth_(++depth) {}
    ~Nested() { --depth_; }

private:
    int& depth_;
};

}  // namespace

void ScriptARCHIVE::Transfer(std::span<uint8_t> bytes) {
    if (IsStoring()) {
        StoreBytes(bytes);
    } else {
        std::ranges::copy(LoadBytes(bytes.size()), bytes.begin());
    }
}

void ScriptARCHIVE::Transfer(std::string& text) {
    if (IsStoring()) {
        StoreString(text);
    } else {
        text = LoadString();
    }
}

bool ScriptARCHIVE::TransferPresence(bool present) {
    // Storing leaves this word at 0 or 1; loading overwrites it, and any nonzero value means
    // present.
    uint32_t word = present;
    Transfer(word);
    return word != 0;
}

void ScriptARCHIVE::TransferObject(ScriptBASE& object) {
    const Nested nested(nesting_);
    // The outermost object is level 1, so level 64 still loads and level 65 throws before
    // recursing further.
    if (IsLoading() && nesting_ > kMaxNesting) throw DamagedData("objects are nested too deeply");
    object.Serialize(*this);
}

ByteSpan ScriptARCHIVE::LoadBytes(size_t count) {
    if (count > reader_->Left()) throw ShortTransfer(ShortTransfer::kRead);
    return reader_->Bytes(count);
}

size_t ScriptARCHIVE::LoadCount(size_t itemSize) {
    const size_t count = LoadUInt();
    // Dividing cannot overflow, as count * itemSize could. With 10 bytes left and items of 4, 10 /
    // 4 allows 2, so a count of 3 throws.
    if (count > reader_->Left() / itemSize) throw ShortTransfer(ShortTransfer::kRead);
    return count;
}

std::string ScriptARCHIVE::LoadString() {
    const size_t length = LoadCount(1);
    // LoadCount allowed for the text alone; if the terminator is missing, LoadBytes throws.
    return std::string(ByteReader(LoadBytes(length + 1)).PaddedText(length));
}

void ScriptARCHIVE::StoreString(std::string_view text) {
    StoreCount(text.size());
    writer_->Text(text).U8(0);
}

std::vector<int32_t> ScriptARCHIVE::LoadIntList() {
    std::vector<int32_t> list(LoadCount(sizeof(int32_t)));
    for (int32_t& item : list) item = LoadLong();
    return list;
}

void ScriptARCHIVE::StoreIntList(std::span<const int32_t> list) {
    StoreCount(list.size());
    for (const int32_t item : list) StoreLong(item);
}

std::vector<std::string> ScriptARCHIVE::LoadStringList() {
    std::vector<std::string> list(LoadCount(kSmallestString));
    for (std::string& item : list) item = LoadString();
    return list;
}

void ScriptARCHIVE::StoreStringList(std::span<const std::string> list) {
    StoreCount(list.size());
    for (const std::string& item : list) StoreString(item);
}

void ScriptARCHIVE::LoadObjectList(ScriptARRAY& list) {
    // Sets the class that AddElement makes. A typed list refuses a foreign code only at the first
    // element, so a count of 0 passes with any code.
    list.Reset(ClassCode{LoadShort()});
    for (size_t left = LoadCount(kSmallestObject); left > 0; --left) {
        ScriptBASE* element = list.AddElement();
        if (!element) throw DamagedData("a list holds objects of a class that it cannot hold");
        TransferObject(*element);
    }
}

void ScriptARCHIVE::StoreObjectList(const ScriptARRAY& list) {
    StoreShort(static_cast<uint16_t>(list.ElementClass()));
    StoreCount(list.size());
    for (size_t i = 0; i < list.size(); ++i) TransferObject(list[i]);
}

void ScriptARCHIVE::LoadSwitch(ScriptSWITCH& held) {
    const ClassCode code{LoadShort()};
    // Hold takes the code even when no object could be made, so None loads as an empty switch.
    if (ScriptBASE* object = held.Hold(code, ScriptBASE::CreateObject(code))) {
        TransferObject(*object);
    } else if (code != ClassCode::None) {
        throw DamagedData("a switch holds an object of an unknown class");
    }
}

void ScriptARCHIVE::StoreSwitch(const ScriptSWITCH& held) {
    // A default code without an object must not promise one.
    StoreShort(static_cast<uint16_t>(held.Object() ? held.Code() : ClassCode::None));
    if (held.Object()) TransferObject(*held.Object());
}
