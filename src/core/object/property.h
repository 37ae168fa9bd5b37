// A class of title objects lists its stored members in a table, one row each, in the order of the
// file. Loading, storing, copying and access by name all follow from that table.
//
//     const PropertyTable& KeyboardSCRIPT::GetPropTable() const {
//         static const PropertyTable table = FeedbackSCRIPT::GetPropTable().With({
//             {"Key", &KeyboardSCRIPT::key},
//             {"OnlyOnce", &KeyboardSCRIPT::onlyOnce, Since(1, 11)},
//         });
//         return table;
//     }
//
// The member's type gives the row's type:
//
//     any 32-bit integer, enum or Flags    integer
//     double, std::string                  real, string
//     IntList, StringList                  lists of values
//     ScriptARRAY, ScriptArrayOf<T>        object list
//     ScriptSWITCH                         switch
//     std::unique_ptr<T>                   an object that may be absent
//     T                                    an object that is always there: absent in a file means default
//
// where T is a class of title objects with a `kClassCode`.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <string_view>
#include <variant>

#include "core/object/containers.h"
#include "core/object/format_version.h"

// Rows that hold one object have its class code, 100 or more, for their type.
enum class PropertyType {
    Inferred,
    Integer,
    Real,
    String,
    FileName,
    IntList,
    StringList,
    ObjectList,
    Switch
};

constexpr PropertyType ObjectProperty(ClassCode code) {
    return static_cast<PropertyType>(code);
}

// A member of 32 bits, whatever type its class gives it.
class IntegerSlot {
public:
    explicit IntegerSlot(void* word) : word_(word) {}

    int32_t Get() const {
        int32_t value;
        std::memcpy(&value, word_, sizeof value);
        return value;
    }
    void Set(int32_t value) const { std::memcpy(word_, &value, sizeof value); }

private:
    void* word_;
};

// A member that holds one object.
struct ObjectSlot {
    ScriptBASE* held;
    // Replaces the object by a default one, or by none if the member allows that. Gives the new one.
    std::function<ScriptBASE*(bool present)> reset;
};

// One member of one object.
using PropertySlot = std::variant<IntegerSlot, double*, std::string*, IntList*, StringList*, ScriptARRAY*,
                                  ScriptSWITCH*, ObjectSlot>;

struct PropertyOptions {
    int nameId = 0;  // of the localized name in the UI resource library
    PropertyType type = PropertyType::Inferred;
    FormatVersion since = 0;
};

constexpr PropertyOptions kFileNameProperty{.type = PropertyType::FileName};

constexpr PropertyOptions Since(uint32_t major, uint32_t minor) {
    return {.since = MakeFormatVersion(major, minor)};
}

namespace property_binding {

template <class Class>
concept TitleClass = requires {
    Class::kClassCode;
};

template <class Word>
concept Word32 = sizeof(Word) == sizeof(int32_t) && std::is_trivially_copyable_v<Word> &&
                 !std::is_same_v<Word, float>;

// For each kind of member: the type of its row, and its slot.
template <class Member>
struct Binding;

template <class Member, PropertyType kItsType>
struct Direct {
    static constexpr PropertyType kType = kItsType;
    static PropertySlot Slot(Member& member) { return &member; }
};
template <>
struct Binding<double> : Direct<double, PropertyType::Real> {};
template <>
struct Binding<std::string> : Direct<std::string, PropertyType::String> {};
template <>
struct Binding<IntList> : Direct<IntList, PropertyType::IntList> {};
template <>
struct Binding<StringList> : Direct<StringList, PropertyType::StringList> {};
template <>
struct Binding<ScriptSWITCH> : Direct<ScriptSWITCH, PropertyType::Switch> {};
template <std::derived_from<ScriptARRAY> List>
struct Binding<List> : Direct<ScriptARRAY, PropertyType::ObjectList> {};

template <Word32 Word>
struct Binding<Word> {
    static constexpr PropertyType kType = PropertyType::Integer;
    static PropertySlot Slot(Word& member) { return IntegerSlot(&member); }
};

template <TitleClass Class>
struct Binding<std::unique_ptr<Class>> {
    static constexpr PropertyType kType = ObjectProperty(Class::kClassCode);
    static PropertySlot Slot(std::unique_ptr<Class>& member) {
        const auto reset = [&member](bool present) {
            member = present ? std::make_unique<Class>() : nullptr;
            return member.get();
        };
        return ObjectSlot{member.get(), reset};
    }
};

template <TitleClass Class>
struct Binding<Class> {
    static constexpr PropertyType kType = ObjectProperty(Class::kClassCode);
    static PropertySlot Slot(Class& member) {
        return ObjectSlot{&member, [&member](bool) { return &(member = Class()); }};
    }
};

}  // namespace property_binding

class PropertyROW {
public:
    template <class Owner, class Member>
    PropertyROW(std::string_view name, Member Owner::*member, PropertyOptions options = {})
        : name_(name), options_(options) {
        Bind<Owner>([member](Owner& owner) -> Member& { return owner.*member; });
    }

    // A field of a member: {"_Left", &ShapeRECT::bounds, &Rect::left}.
    template <class Owner, class Record, class Member>
    PropertyROW(std::string_view name, Record Owner::*record, Member Record::*member,
                PropertyOptions options = {})
        : name_(name), options_(options) {
        Bind<Owner>([record, member](Owner& owner) -> Member& { return owner.*record.*member; });
    }

    // An element of a member: {"Reserved1", &ObjectSCRIPT::reserved, 0}.
    template <class Owner, class Member, size_t kCount>
    PropertyROW(std::string_view name, std::array<Member, kCount> Owner::*array, size_t index) : name_(name) {
        Bind<Owner>([array, index](Owner& owner) -> Member& { return (owner.*array).at(index); });
    }

    std::string_view Name() const { return name_; }
    int NameId() const { return options_.nameId; }
    PropertyType Type() const { return options_.type; }
    FormatVersion Since() const { return options_.since; }

    // Geometry that is kept in eighths of a pixel, but that scripts read and write in pixels.
    bool IsInEighths() const { return name_.starts_with('_'); }

    // The row's member of `object`, which is of the row's class. Constness is the caller's to keep.
    PropertySlot In(const ScriptBASE& object) const { return locate_(const_cast<ScriptBASE&>(object)); }

private:
    template <class Owner, class Find>
    void Bind(Find find) {
        using Binding =
            property_binding::Binding<std::remove_reference_t<std::invoke_result_t<Find, Owner&>>>;
        if (options_.type == PropertyType::Inferred) options_.type = Binding::kType;
        locate_ = [find](ScriptBASE& object) { return Binding::Slot(find(static_cast<Owner&>(object))); };
    }

    std::string_view name_;
    PropertyOptions options_;
    std::function<PropertySlot(ScriptBASE&)> locate_;
};

// All rows of a class, those of its bases first.
class PropertyTable : public std::vector<PropertyROW> {
public:
    using std::vector<PropertyROW>::vector;

    [[nodiscard]] PropertyTable With(std::initializer_list<PropertyROW> ownRows) const {
        PropertyTable extended = *this;
        extended.insert(extended.end(), ownRows);
        return extended;
    }
};
