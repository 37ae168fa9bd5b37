/*
 * Implements the nodes of the page tree: lookup by name and path, deep copies, and transfer to and
 * from a title. A node is stored in two parts, an index record and a content block. When loading,
 * the record comes first, since it gives the kind and the position that the content needs; when
 * saving, the content comes first, since the record holds its position. SerializeContent clears
 * Changed in both directions, and that flag decides which blocks the next save writes.
 */
#include "model/layout/layout.h"

#include "core/object/archive.h"
#include "model/shapes/group.h"
#include "platform/text/gbk.h"

namespace {

constexpr FormatVersion kFirstWithRecordFlags = MakeFormatVersion(1, 3);

template <class Node>
Node* FindNamed(const MyLIST0<Node>& nodes, std::string_view name) {
    return nodes.FindIf([&](const Node& node) { return node.name == name; });
}

}  // namespace

std::string LayoutOBJECT::GetPathName() const {
    // A node "b" under a parentless page "a" gives "\a\b".
    return (parent_ ? parent_->GetPathName() : std::string()) + '\\' + name;
}

ObjectNODE* LayoutOBJECT::GetChild(int index) const {
    return children_.GetAt(index);
}

ObjectNODE* LayoutOBJECT::GetFirstChild() const {
    return children_.Head();
}

ObjectNODE* LayoutOBJECT::FindChild(std::string_view childName) const {
    return FindNamed(children_, childName);
}

ObjectNODE& LayoutOBJECT::AddChild(std::unique_ptr<ObjectNODE> child) {
    Adopt(*child);
    return *children_.AddTail(std::move(child));
}

void LayoutOBJECT::SerializeIndexRecord(ScriptARCHIVE& archive) {
    archive.Transfer(kind_);
    archive.Transfer(name);
    archive.Transfer(contentPosition);
    archive.Transfer(childListPosition);
    archive.Transfer(RecordWord());
    if (archive.IsStoring()) {
        // These two describe the open document, not the title, so they are cleared in a copy and
        // the node keeps its own.
        Flags<LayoutFlag> stored = flags;
        stored.Clear({LayoutFlag::Selected, LayoutFlag::Changed});
        archive.StoreUInt(stored.Bits());
    } else if (archive.Version() >= kFirstWithRecordFlags) {
        flags = Flags<LayoutFlag>::FromBits(archive.LoadUInt());
    } else {
        flags.Set(LayoutFlag::FromOldFile);
    }
}

// Copies no file positions, so a copy counts as never saved and gets a block of its own. Children
// are cloned through CloneObject, which calls this again, down to the leaves.
void LayoutOBJECT::CopyBaseFrom(const LayoutOBJECT& source) {
    kind_ = source.kind_;
    name = source.name;
    flags = source.flags | LayoutFlag::Changed;
    flags.Clear(LayoutFlag::Selected);
    for (const ObjectNODE& child : source.children_) AddChild(child.CloneObject());
}

ObjectNODE::ObjectNODE() : LayoutOBJECT(ClassCode::Base) {
    flags = LayoutFlag::Changed;
}

void ObjectNODE::SetItem(ClassCode kind, std::unique_ptr<DrawOBJ> item) {
    kind_ = kind;
    item_ = std::move(item);
    // A group works on its node's child list. While a title loads, that list is still empty here;
    // the children are added later.
    if (auto* group = ItemAs<ShapeGROUP>()) group->SetMembers(children_);
}

std::unique_ptr<ObjectNODE> ObjectNODE::CloneObject() const {
    auto copy = std::make_unique<ObjectNODE>();
    copy->CopyBaseFrom(*this);
    copy->stateMask = stateMask;
    copy->script.Copy(script);
    // The factory makes an empty item of the same class, which Copy then fills. A node without an
    // item gives a copy without one.
    if (item_) copy->SetItem(kind_, StaticCastOwned<DrawOBJ>(ScriptBASE::CreateObject(kind_)));
    if (copy->item_) copy->item_->Copy(*item_);
    return copy;
}

void ObjectNODE::SerializeContent(ScriptARCHIVE& archive) {
    if (archive.IsStoring()) {
        // Storing needs an item, so SetItem must have been called on a new node.
        archive.TransferObject(*item_);
    } else {
        // The kind was read from the file, so it is checked before the factory makes an object
        // that is then cast to DrawOBJ.
        if (!IsDrawingClass(kind_)) throw DamagedData("an object is no drawing object");
        SetItem(kind_, StaticCastOwned<DrawOBJ>(ScriptBASE::LoadUpgradedObject(archive, kind_)));
    }
    archive.TransferObject(script);
    flags.Clear(LayoutFlag::Changed);
}

std::unique_ptr<PageNODE> PageNODE::ClonePage() const {
    auto copy = std::make_unique<PageNODE>();
    copy->CopyBaseFrom(*this);
    copy->item_.Copy(item_);
    for (const PageNODE& page : subPages_) copy->AddSubPage(page.ClonePage());
    return copy;
}

void PageNODE::SetItem(PageSCRIPT item) {
    item_ = std::move(item);
    flags.Set(LayoutFlag::Changed);
}

PageNODE* PageNODE::FindSubPage(std::string_view pageName) const {
    return FindPageNamed(subPages_, pageName);
}

PageNODE* PageNODE::FindSubPageByPath(std::string_view path) const {
    return FindPageAtPath(subPages_, path);
}

PageNODE& PageNODE::AddSubPage(std::unique_ptr<PageNODE> page) {
    Adopt(*page);
    return *subPages_.AddTail(std::move(page));
}

// For a page whose block could not be read. SetItem marks it as changed, so the next save writes a
// new block instead of naming the damaged one.
void PageNODE::ResetScript() {
    kind_ = ClassCode::PageScript;  // a record that said otherwise was no page's
    SetItem({});
}

void PageNODE::SerializeContent(ScriptARCHIVE& archive) {
    if (kind_ != ClassCode::PageScript) throw DamagedData("a page list holds something else");
    archive.TransferObject(item_);
    flags.Clear(LayoutFlag::Changed);
}

PageNODE* FindPageNamed(const PageLIST& pages, std::string_view name) {
    return FindNamed(pages, name);
}

PageNODE* FindPageAtPath(const PageLIST& pages, std::string_view path) {
    // In GBK the second byte of a character can equal a backslash, so a plain byte search could
    // cut a name in two.
    const size_t separator = platform::FindFirstOf(path, "\\");
    PageNODE* page = FindPageNamed(pages, path.substr(0, separator));
    // For "a\b\c" this finds "a" here and passes "b\c" on to its sub-pages. The first name not
    // found ends the search with null.
    return page && separator != path.npos ? page->FindSubPageByPath(path.substr(separator + 1)) : page;
}
