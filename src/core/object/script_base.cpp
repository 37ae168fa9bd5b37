// Loading, storing and copying by the property table.
#include "core/object/script_base.h"

#include "core/object/archive.h"

namespace {

// std::visit picks the overload for the kind of slot. Lists and objects can be absent, so a
// presence mark goes ahead of their content; the other kinds are written bare. LoadSlot must read
// the same sequence, so change the two together.
struct StoreSlot {
    ScriptARCHIVE& archive;

    void operator()(IntegerSlot integer) const { archive.StoreLong(integer.Get()); }
    void operator()(double* real) const { archive.StoreDouble(*real); }
    void operator()(std::string* text) const { archive.StoreString(*text); }
    void operator()(IntList* list) const {
        if (archive.TransferPresence(list->IsPresent())) archive.StoreIntList(*list);
    }
    void operator()(StringList* list) const {
        if (archive.TransferPresence(list->IsPresent())) archive.StoreStringList(*list);
    }
    void operator()(ScriptARRAY* list) const {
        if (archive.TransferPresence(list->IsPresent())) archive.StoreObjectList(*list);
    }
    void operator()(ScriptSWITCH* held) const { archive.StoreSwitch(*held); }
    void operator()(const ObjectSlot& object) const {
        if (archive.TransferPresence(object.held != nullptr)) archive.TransferObject(*object.held);
    }
};

struct LoadSlot {
    ScriptARCHIVE& archive;

    // Takes the mark off the archive, so it must be called exactly once for each value that has
    // one, before its content.
    bool Present() const { return archive.LoadWord() != 0; }

    void operator()(IntegerSlot integer) const { integer.Set(archive.LoadLong()); }
    void operator()(double* real) const { *real = archive.LoadDouble(); }
    void operator()(std::string* text) const { *text = archive.LoadString(); }
    void operator()(IntList* list) const { *list = Present() ? IntList(archive.LoadIntList()) : IntList(); }
    void operator()(StringList* list) const {
        *list = Present() ? StringList(archive.LoadStringList()) : StringList();
    }
    void operator()(ScriptARRAY* list) const {
        // Cleared before the mark is read, so that an absent list does not keep its old entries.
        list->Clear();
        if (Present()) archive.LoadObjectList(*list);
    }
    void operator()(ScriptSWITCH* held) const { archive.LoadSwitch(*held); }
    void operator()(const ObjectSlot& object) const {
        const bool present = Present();
        // Runs for an absent object too, so that the slot lets go of what it held before.
        ScriptBASE* fresh = object.reset(present);
        if (present) archive.TransferObject(*fresh);
    }
};

// Serves the kinds that plain assignment copies. For arrays and switches the overloads below win,
// since a non-template is preferred on an equal match.
template <class Value>
void CopySlot(Value* to, Value* from) {
    *to = *from;
}
void CopySlot(IntegerSlot to, IntegerSlot from) {
    to.Set(from.Get());
}
void CopySlot(ScriptARRAY* to, ScriptARRAY* from) {
    to->CopyFrom(*from);
}
void CopySlot(ScriptSWITCH* to, ScriptSWITCH* from) {
    to->CopyFrom(*from);
}
// The target gets an object of its own, filled through Copy, so the two sides do not share one.
void CopySlot(const ObjectSlot& to, const ObjectSlot& from) {
    ScriptBASE* fresh = to.reset(from.held != nullptr);
    if (from.held) fresh->Copy(*from.held);
}

}  // namespace

const PropertyTable& ScriptBASE::GetPropTable() const {
    static const PropertyTable none;
    return none;
}

void ScriptBASE::SerializeProp(const PropertyROW& row, ScriptARCHIVE& archive) {
    // Skipped in both directions, so on loading from an older archive the member keeps the value
    // it had.
    if (row.Since() > archive.Version()) return;
    if (archive.IsStoring()) {
        std::visit(StoreSlot{archive}, row.In(*this));
    } else {
        std::visit(LoadSlot{archive}, row.In(*this));
    }
}

void ScriptBASE::Serialize(ScriptARCHIVE& archive) {
    ForEachProp([&](const PropertyROW& row) { SerializeProp(row, archive); });
    // The mark follows the rows, and one call serves both directions, so its place is the same in
    // loading and storing.
    hasUserProps_ = archive.TransferPresence(hasUserProps_);
}

void ScriptBASE::CopyProp(const PropertyROW& row, const ScriptBASE& source) {
    const PropertySlot from = row.In(source);
    // std::get relies on the row giving the same kind of slot for both objects; it throws
    // std::bad_variant_access otherwise.
    std::visit([&]<class Slot>(const Slot& to) { CopySlot(to, std::get<Slot>(from)); }, row.In(*this));
}

void ScriptBASE::Copy(const ScriptBASE& source) {
    // Without this, an object slot would be reset before its content had been copied.
    if (this == &source) return;
    // Goes by this object's table, so rows that only a derived source has are left out.
    ForEachProp([&](const PropertyROW& row) { CopyProp(row, source); });
    hasUserProps_ = source.hasUserProps_;
}
