// Reading and writing single properties by name.
#include <algorithm>

#include "core/object/script_base.h"
#include "core/util/texts.h"
#include "platform/base/arithmetic.h"
#include "platform/text/gbk.h"

namespace {

// Rows in eighths store eight units for each pixel, so 12 from a script is kept as 96.
constexpr int kEighthsPerPixel = 8;

// A first byte of 0x80 or more marks the name as localized. It is then compared byte for byte with
// the text of the row's name id, and a row whose id is 0 cannot match. Other names, the empty one
// included, are compared with Name() in any case.
bool IsNamed(const PropertyROW& row, std::string_view name) {
    const bool localized = !name.empty() && static_cast<uint8_t>(name[0]) >= 0x80;
    if (localized) return row.NameId() != 0 && utilLoadString(row.NameId()) == name;
    return platform::EqualsNoCase(row.Name(), name);
}

// The member that a name stands for, if it is of the kind asked for.
template <class Slot>
std::optional<Slot> FindSlot(const ScriptBASE& object, const PropertyROW* row) {
    // Callers pass the result of FindProp straight in, so a name without a row ends here.
    if (!row) return std::nullopt;
    const PropertySlot slot = row->In(object);
    const Slot* ofKind = std::get_if<Slot>(&slot);
    return ofKind ? std::optional(*ofKind) : std::nullopt;
}

std::optional<ObjectSlot> FindObjectSlot(const ScriptBASE& object, std::string_view name, ClassCode code) {
    const PropertyROW* row = object.FindProp(name);
    // The type must equal that of `code` exactly, so a member that holds another class counts as
    // missing although it is an object slot too.
    return row && row->Type() == ObjectProperty(code) ? FindSlot<ObjectSlot>(object, row) : std::nullopt;
}

// Stored units in one unit of the scripts.
int Scale(const PropertyROW& row) {
    return row.IsInEighths() ? kEighthsPerPixel : 1;
}

// Compares before writing, so that a repeated value is told apart from a real change. A NaN equals
// nothing, so storing one gives Changed each time.
template <class Member, class Value>
SetResult Assign(Member& member, const Value& value) {
    if (member == value) return SetResult::Unchanged;
    member = value;
    return SetResult::Changed;
}

// Replaces the list without comparing, so even equal items give Changed.
template <class Item>
SetResult SetList(ScriptBASE& object, std::string_view name, const std::vector<Item>* items) {
    const auto list = FindSlot<ValueList<Item>*>(object, object.FindProp(name));
    if (!list) return SetResult::NoSuchProperty;
    **list = items ? ValueList<Item>(*items) : ValueList<Item>();
    return SetResult::Changed;
}

// The optional tells whether the property exists, the pointer inside it whether there is a value:
// nullopt without a fitting row, nullptr for an absent list. Otherwise the pointer leads to the
// member itself, and writing through it changes the object.
template <class List>
std::optional<List*> GetList(ScriptBASE& object, std::string_view name) {
    const auto list = FindSlot<List*>(object, object.FindProp(name));
    if (!list) return std::nullopt;
    return (*list)->IsPresent() ? *list : nullptr;
}

}  // namespace

const PropertyROW* ScriptBASE::FindPropInTable(const PropertyTable& table, std::string_view name) {
    const auto found =
        std::ranges::find_if(table, [&](const PropertyROW& row) { return IsNamed(row, name); });
    return found == table.end() ? nullptr : &*found;
}

// A double holds every 32-bit integer exactly, in pixels or in eighths.
SetResult ScriptBASE::SetPropInt(std::string_view name, int32_t value) {
    return SetPropDouble(name, value);
}

std::optional<int32_t> ScriptBASE::GetPropInt(std::string_view name) const {
    const std::optional<double> value = GetPropDouble(name);
    // The fraction is lost here: 100 stored eighths are 12.5 pixels and come back as 12.
    return value ? std::optional(Truncate32(*value)) : std::nullopt;
}

SetResult ScriptBASE::SetPropDouble(std::string_view name, double value) {
    const PropertyROW* row = FindProp(name);
    // A real member takes the value as it is; scaling applies to integer slots only.
    if (const auto real = FindSlot<double*>(*this, row)) return Assign(**real, value);
    const auto integer = FindSlot<IntegerSlot>(*this, row);
    if (!integer) return SetResult::NoSuchProperty;
    const double stored = value * Scale(*row);
    // The comparison comes before the truncation. With 20 stored in eighths, 2.5 gives 20.0 and is
    // Unchanged, while 2.6 gives 20.8 and is Changed, though 20 is what gets stored.
    if (stored == integer->Get()) return SetResult::Unchanged;
    integer->Set(Truncate32(stored));
    return SetResult::Changed;
}

std::optional<double> ScriptBASE::GetPropDouble(std::string_view name) const {
    const PropertyROW* row = FindProp(name);
    if (const auto real = FindSlot<double*>(*this, row)) return **real;
    // Divides as double, so that eighths keep their fraction: 20 reads as 2.5.
    if (const auto integer = FindSlot<IntegerSlot>(*this, row)) return double(integer->Get()) / Scale(*row);
    return std::nullopt;
}

SetResult ScriptBASE::SetPropString(std::string_view name, std::string_view value) {
    const auto text = FindSlot<std::string*>(*this, FindProp(name));
    return text ? Assign(**text, value) : SetResult::NoSuchProperty;
}

std::optional<std::string> ScriptBASE::GetPropString(std::string_view name) const {
    const auto text = FindSlot<std::string*>(*this, FindProp(name));
    return text ? std::optional(**text) : std::nullopt;
}

SetResult ScriptBASE::SetPropIntList(std::string_view name, const std::vector<int32_t>* list) {
    return SetList(*this, name, list);
}

std::optional<IntList*> ScriptBASE::GetPropIntList(std::string_view name) {
    return GetList<IntList>(*this, name);
}

SetResult ScriptBASE::SetPropStringList(std::string_view name, const std::vector<std::string>* list) {
    return SetList(*this, name, list);
}

std::optional<StringList*> ScriptBASE::GetPropStringList(std::string_view name) {
    return GetList<StringList>(*this, name);
}

SetResult ScriptBASE::SetPropObject(std::string_view name, const ScriptBASE* object, ClassCode code) {
    const auto slot = FindObjectSlot(*this, name, code);
    if (!slot) return SetResult::NoSuchProperty;
    // Handing back the object that the slot holds, or null to an empty slot, skips the reset.
    // Since reset comes before Copy, the held object could not serve as its own source. The result
    // is Changed all the same.
    if (object != slot->held) {
        ScriptBASE* fresh = slot->reset(object != nullptr);
        if (object) fresh->Copy(*object);
    }
    return SetResult::Changed;
}

// Null inside the optional means that the property exists but holds no object.
std::optional<ScriptBASE*> ScriptBASE::GetPropObject(std::string_view name, ClassCode code) {
    const auto slot = FindObjectSlot(*this, name, code);
    return slot ? std::optional(slot->held) : std::nullopt;
}
