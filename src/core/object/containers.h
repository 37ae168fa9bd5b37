// What a property can hold besides numbers, texts and single objects: lists, and the switch.
//
// Files tell a list that is absent from one that is empty. To the program both are empty, so there is
// never a pointer to test; the difference is only remembered for writing the list back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/object/class_code.h"

class ScriptBASE;

template <class Item>
class ValueList : public std::vector<Item> {
public:
    ValueList() = default;
    ValueList(std::vector<Item> items) : std::vector<Item>(std::move(items)), given_(true) {}
    ValueList(std::initializer_list<Item> items) : std::vector<Item>(items), given_(true) {}

    bool IsPresent() const { return given_ || !this->empty(); }

private:
    bool given_ = false;
};

using IntList = ValueList<int32_t>;
using StringList = ValueList<std::string>;

// Owned objects, all of one class. Where that class is known beforehand, use ScriptArrayOf.
class ScriptARRAY {
public:
    ScriptARRAY();
    ScriptARRAY(ScriptARRAY&&) noexcept;
    ScriptARRAY& operator=(ScriptARRAY&&) noexcept;
    virtual ~ScriptARRAY();

    bool IsPresent() const { return present_; }
    ClassCode ElementClass() const { return elementClass_; }
    size_t size() const { return elements_.size(); }
    bool empty() const { return elements_.empty(); }
    ScriptBASE& operator[](size_t index) const { return *elements_[index]; }

    // Leaves an absent list.
    void Clear();
    // Leaves an empty list for objects of that class.
    void Reset(ClassCode elementClass);
    // Appends a default object of the element class; null if this list cannot hold one.
    ScriptBASE* AddElement();
    void RemoveAt(size_t index);
    void CopyFrom(const ScriptARRAY& source);

protected:
    using Elements = std::vector<std::unique_ptr<ScriptBASE>>;

    virtual std::unique_ptr<ScriptBASE> NewElement() const;
    ScriptBASE& Append(ClassCode elementClass, std::unique_ptr<ScriptBASE> element);

    Elements elements_;

private:
    ClassCode elementClass_ = ClassCode::None;
    bool present_ = false;
};

// A list that only ever holds objects of class `Element`: a file that says otherwise is damaged.
template <class Element>
class ScriptArrayOf : public ScriptARRAY {
public:
    Element& operator[](size_t index) const { return static_cast<Element&>(*elements_[index]); }

    Element& Add(std::unique_ptr<Element> element = std::make_unique<Element>()) {
        return static_cast<Element&>(Append(Element::kClassCode, std::move(element)));
    }

    struct Iterator {
        using value_type = Element;
        using difference_type = std::ptrdiff_t;

        Elements::const_iterator at;

        Element& operator*() const { return static_cast<Element&>(**at); }
        Iterator& operator++() { return *this = {at + 1}; }
        Iterator operator++(int) { return {at++}; }
        bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {elements_.begin()}; }
    Iterator end() const { return {elements_.end()}; }

private:
    std::unique_ptr<ScriptBASE> NewElement() const override {
        return ElementClass() == Element::kClassCode ? std::make_unique<Element>() : nullptr;
    }
};

// At most one owned object, of a class that varies.
class ScriptSWITCH {
public:
    explicit ScriptSWITCH(ClassCode defaultCode = ClassCode::None);
    ScriptSWITCH(ScriptSWITCH&&) noexcept;
    ScriptSWITCH& operator=(ScriptSWITCH&&) noexcept;
    ~ScriptSWITCH();

    // A new switch has its default code and no object yet.
    ClassCode Code() const { return code_; }
    ScriptBASE* Object() const { return object_.get(); }

    // The object, if there is one of that class.
    template <class Class>
    Class* As() const {
        return dynamic_cast<Class*>(Object());
    }

    // Holds a new default object of that class.
    template <class Class>
    Class& Emplace() {
        return static_cast<Class&>(*Hold(Class::kClassCode, std::make_unique<Class>()));
    }
    ScriptBASE* Hold(ClassCode code, std::unique_ptr<ScriptBASE> object);
    void CopyFrom(const ScriptSWITCH& source);

private:
    ClassCode code_;
    std::unique_ptr<ScriptBASE> object_;
};
