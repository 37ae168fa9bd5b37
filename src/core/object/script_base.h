// The base of every title object. A class declares its members and a property table (see property.h);
// from the table it gets loading, storing, deep copying, and the access by name that scripts use.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/object/property.h"

class ScriptARCHIVE;

// What setting a property came to. Scripts see these numbers.
enum class SetResult : int32_t { NoSuchProperty = 0, Changed = 1, Unchanged = 2 };

class ScriptBASE {
public:
    static constexpr ClassCode kClassCode = ClassCode::Base;

    ScriptBASE() = default;
    ScriptBASE(ScriptBASE&&) = default;
    ScriptBASE& operator=(ScriptBASE&&) = default;
    virtual ~ScriptBASE() = default;

    // The object factory: a default object, or null for a code that no installed class has.
    static std::unique_ptr<ScriptBASE> CreateObject(ClassCode code);

    // Adds a class to the factory. Each layer offers one Install...Classes() for its own.
    using Maker = std::unique_ptr<ScriptBASE> (*)();
    static void InstallClass(ClassCode code, Maker make);
    template <class Class>
    static void InstallClass(ClassCode code = Class::kClassCode) {
        InstallClass(code, []() -> std::unique_ptr<ScriptBASE> { return std::make_unique<Class>(); });
    }
    // The factory is one for the process. While a scope lives, what is installed lasts only until its
    // end, which gives the factory back as the scope found it; so one part of a program cannot change
    // what another finds. Scopes nest.
    class ClassScope {
    public:
        ClassScope();
        ~ClassScope();
        ClassScope(const ClassScope&) = delete;
        ClassScope& operator=(const ClassScope&) = delete;

    private:
        std::vector<std::pair<ClassCode, Maker>> found_;
    };

    // Makes an object of class `code` and loads it. Throws DamagedData for an unknown code.
    static std::unique_ptr<ScriptBASE> LoadUpgradedObject(ScriptARCHIVE& archive, ClassCode code);

    virtual const PropertyTable& GetPropTable() const;

    // The first row of that name: its English one in any case, or exactly its localized one.
    static const PropertyROW* FindPropInTable(const PropertyTable& table, std::string_view name);
    const PropertyROW* FindProp(std::string_view name) const { return FindPropInTable(GetPropTable(), name); }

    template <class Visit>
    void ForEachProp(Visit visit) const {
        for (const PropertyROW& row : GetPropTable()) visit(row);
    }

    // Loads or stores every row that the archive's version knows.
    virtual void Serialize(ScriptARCHIVE& archive);

    // A deep copy of every row. The source is of this object's class, or of one derived from it.
    virtual void Copy(const ScriptBASE& source);

    // Integers and reals convert into each other. Rows whose names begin with '_' are seen in pixels.
    // Getters give nothing where there is no such row of a fitting type.
    SetResult SetPropInt(std::string_view name, int32_t value);
    SetResult SetPropDouble(std::string_view name, double value);
    SetResult SetPropString(std::string_view name, std::string_view value);
    std::optional<int32_t> GetPropInt(std::string_view name) const;
    std::optional<double> GetPropDouble(std::string_view name) const;
    std::optional<std::string> GetPropString(std::string_view name) const;

    // Setters keep a copy, and null makes the value absent. Getters lend the value, null when absent.
    SetResult SetPropIntList(std::string_view name, const std::vector<int32_t>* list);
    SetResult SetPropStringList(std::string_view name, const std::vector<std::string>* list);
    SetResult SetPropObject(std::string_view name, const ScriptBASE* object, ClassCode code);
    std::optional<IntList*> GetPropIntList(std::string_view name);
    std::optional<StringList*> GetPropStringList(std::string_view name);
    std::optional<ScriptBASE*> GetPropObject(std::string_view name, ClassCode code);

private:
    void SerializeProp(const PropertyROW& row, ScriptARCHIVE& archive);
    void CopyProp(const PropertyROW& row, const ScriptBASE& source);

    // Files mark whether an object has a set of user properties. The set is always empty.
    bool hasUserProps_ = false;
};

// A new object with the properties of `source`.
template <class Class>
std::unique_ptr<Class> CopyOfObject(const Class& source) {
    auto copy = std::make_unique<Class>();
    copy->Copy(source);
    return copy;
}
