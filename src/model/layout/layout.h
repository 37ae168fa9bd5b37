// The layout tree. A document holds pages; a page holds objects and sub-pages; a group holds objects.
// Every node owns what hangs below it.
#pragma once

#include <string>
#include <string_view>

#include "core/list/list.h"
#include "model/shapes/draw_object.h"
#include "model/title/page_script.h"
#include "platform/base/flags.h"

class LayoutOBJECT;
class ObjectNODE;
class PageNODE;

using LayoutLIST = MyLIST0<LayoutOBJECT>;
using ObjectLIST = MyLIST0<ObjectNODE>;
using PageLIST = MyLIST0<PageNODE>;

enum class LayoutFlag : uint32_t {
    FromOldFile = 1 << 0,  // one whose records have no flags
    Selected = 1 << 1,     // never stored
    Changed = 1 << 3,      // its content block has to be written; never stored
};

class LayoutOBJECT : public ListNODE {
public:
    LayoutOBJECT(const LayoutOBJECT&) = delete;

    ClassCode Kind() const { return kind_; }
    // The page or group that holds the node; null for a top-level page.
    LayoutOBJECT* Parent() const { return parent_; }
    // A backslash and a name for each node from the top-level page down to this one.
    std::string GetPathName() const;

    // The objects of a page or group. Null, or -1, where there is no such child; names match exactly.
    const ObjectLIST& Children() const { return children_; }
    int GetChildCount() const { return children_.Count(); }
    ObjectNODE* GetChild(int index) const;
    ObjectNODE* GetFirstChild() const;
    ObjectNODE* FindChild(std::string_view childName) const;
    int IndexOfChild(const LayoutOBJECT* child) const { return children_.IndexOf(child); }
    ObjectNODE& AddChild(std::unique_ptr<ObjectNODE> child);

    // Null for a page.
    virtual DrawOBJ* GetDrawOBJ() const { return nullptr; }
    virtual ObjectSCRIPT* GetScript() { return nullptr; }
    FrameINFO* GetFrameINFO() const { return GetDrawOBJ() ? GetDrawOBJ()->GetFrameINFO() : nullptr; }

    // The node's entry in its list in the index file, and its block in the content file.
    void SerializeIndexRecord(ScriptARCHIVE& archive);
    virtual void SerializeContent(ScriptARCHIVE& archive) = 0;

    std::string name = "Empty";
    Flags<LayoutFlag> flags;
    uint32_t contentPosition = 0;    // of its block
    uint32_t childListPosition = 0;  // in the index part

protected:
    explicit LayoutOBJECT(ClassCode kind) : kind_(kind) {}

    // The one word of the index record whose meaning depends on the class.
    virtual uint32_t& RecordWord() = 0;
    void CopyBaseFrom(const LayoutOBJECT& source);
    void Adopt(LayoutOBJECT& child) { child.parent_ = this; }

    ClassCode kind_;
    ObjectLIST children_;

private:
    LayoutOBJECT* parent_ = nullptr;
};

class ObjectNODE final : public LayoutOBJECT {
public:
    // Without a drawing object, until one is set or loaded.
    ObjectNODE();

    // With its drawing object, script and children, but without a parent.
    std::unique_ptr<ObjectNODE> CloneObject() const;
    std::unique_ptr<ListNODE> Clone() const override { return CloneObject(); }

    // Never null in an opened title, and always of the class that Kind() names.
    DrawOBJ* GetDrawOBJ() const override { return item_.get(); }
    void SetItem(ClassCode kind, std::unique_ptr<DrawOBJ> item);

    // The drawing object, if it is of that class.
    template <class Shape>
    Shape* ItemAs() const {
        return dynamic_cast<Shape*>(GetDrawOBJ());
    }

    ObjectSCRIPT* GetScript() override { return &script; }
    void SerializeContent(ScriptARCHIVE& archive) override;

    ObjectSCRIPT script;
    uint32_t stateMask = 0;  // bit n shows the object in goto state n

private:
    uint32_t& RecordWord() override { return stateMask; }

    std::unique_ptr<DrawOBJ> item_;
};

class PageNODE final : public LayoutOBJECT {
public:
    PageNODE() : LayoutOBJECT(ClassCode::PageScript) {}

    // With its script, objects and sub-pages, but without a parent.
    std::unique_ptr<PageNODE> ClonePage() const;
    std::unique_ptr<ListNODE> Clone() const override { return ClonePage(); }

    PageSCRIPT& GetItem() { return item_; }
    const PageSCRIPT& GetItem() const { return item_; }
    void SetItem(PageSCRIPT item);

    // Null where there is none. Neighbours are those in the same list.
    PageNODE* ParentPage() const { return static_cast<PageNODE*>(Parent()); }
    PageNODE* NextPage() const { return PageLIST::Next(*this); }
    PageNODE* PreviousPage() const { return PageLIST::Prev(*this); }

    const PageLIST& SubPages() const { return subPages_; }
    PageNODE* GetFirstSubPage() const { return subPages_.Head(); }
    PageNODE* GetLastSubPage() const { return subPages_.Tail(); }
    PageNODE* FindSubPage(std::string_view pageName) const;
    // Names of ever deeper sub-pages, with backslashes between them.
    PageNODE* FindSubPageByPath(std::string_view path) const;
    PageNODE& AddSubPage(std::unique_ptr<PageNODE> page);

    // Gives the page a new page's script, in place of one that could not be read; keeps all else.
    void ResetScript();

    void SerializeContent(ScriptARCHIVE& archive) override;

    uint32_t subPageListPosition = 0;  // in the index part

private:
    uint32_t& RecordWord() override { return subPageListPosition; }

    PageSCRIPT item_;
    PageLIST subPages_;
};

// The first page of exactly that name; null if there is none.
PageNODE* FindPageNamed(const PageLIST& pages, std::string_view name);
// The same for a path, whose first name is one of `pages`.
PageNODE* FindPageAtPath(const PageLIST& pages, std::string_view path);
