// The system's doubly linked list. The links live in the nodes, so a node keeps its address for life
// and knows its neighbours. A list owns its nodes.
//
//     struct PlayPAGE : ListNODE { ... };
//     MyLIST0<PlayPAGE> pages;
//     PlayPAGE& page = pages.AddNew();
//     for (PlayPAGE& each : pages.Reversed()) ...
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

class ListNODE {
public:
    ListNODE() = default;
    virtual ~ListNODE() = default;

    // Links are no part of a node's value: a copy belongs to no list.
    ListNODE(const ListNODE&) {}
    ListNODE& operator=(const ListNODE&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

    // A copy of the node's own class, or null for nodes that are not copied with their list.
    virtual std::unique_ptr<ListNODE> Clone() const { return nullptr; }

private:
    friend class VirLIST;

    ListNODE* prev_ = nullptr;
    ListNODE* next_ = nullptr;
};

// The linking, whatever the class of the nodes. MyLIST0 is its typed face.
class VirLIST {
public:
    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }

    // -1 for a node that is not in this list.
    int IndexOf(const ListNODE* node) const;

    // An index outside the list does nothing.
    void DeleteAt(int index);
    void DeleteAll();

protected:
    VirLIST() = default;
    VirLIST(VirLIST&& other) noexcept { *this = std::move(other); }
    VirLIST& operator=(VirLIST&& other) noexcept;
    ~VirLIST() { DeleteAll(); }

    ListNODE* Head() const { return head_; }
    ListNODE* Tail() const { return tail_; }
    static ListNODE* Next(const ListNODE& node) { return node.next_; }
    static ListNODE* Prev(const ListNODE& node) { return node.prev_; }

    ListNODE* GetAt(int index) const;
    ListNODE* InsertBefore(ListNODE* successor, std::unique_ptr<ListNODE> node);
    std::unique_ptr<ListNODE> Detach(ListNODE* node);
    void CopyFrom(const VirLIST& source);

private:
    int count_ = 0;
    ListNODE* head_ = nullptr;
    ListNODE* tail_ = nullptr;
};

// Gives an owning pointer the class that its object is known to have.
template <class Derived, class Base>
std::unique_ptr<Derived> StaticCastOwned(std::unique_ptr<Base> object) {
    return std::unique_ptr<Derived>(static_cast<Derived*>(object.release()));
}

template <class Node>
class MyLIST0 : public VirLIST {
public:
    // Null where there is no such node.
    Node* Head() const { return Typed(VirLIST::Head()); }
    Node* Tail() const { return Typed(VirLIST::Tail()); }
    Node* GetAt(int index) const { return Typed(VirLIST::GetAt(index)); }
    static Node* Next(const Node& node) { return Typed(VirLIST::Next(node)); }
    static Node* Prev(const Node& node) { return Typed(VirLIST::Prev(node)); }

    template <class Predicate>
    Node* FindIf(Predicate matches) const {
        for (Node& node : *this) {
            if (matches(node)) return &node;
        }
        return nullptr;
    }

    template <class... Arguments>
    static std::unique_ptr<Node> NewNode(Arguments&&... arguments) {
        return std::make_unique<Node>(std::forward<Arguments>(arguments)...);
    }

    // Makes a node and appends it.
    template <class... Arguments>
    Node& AddNew(Arguments&&... arguments) {
        return *AddTail(NewNode(std::forward<Arguments>(arguments)...));
    }

    // These give the node back. A null node is ignored; a null successor, like an index outside the
    // list, appends.
    Node* AddTail(std::unique_ptr<Node> node) { return InsertBefore(nullptr, std::move(node)); }
    Node* InsertAt(int index, std::unique_ptr<Node> node) {
        return InsertBefore(GetAt(index), std::move(node));
    }
    Node* InsertBefore(Node* successor, std::unique_ptr<Node> node) {
        return Typed(VirLIST::InsertBefore(successor, std::move(node)));
    }

    // Takes a node out of this list. Dropping the result deletes it.
    std::unique_ptr<Node> Detach(Node& node) { return StaticCastOwned<Node>(VirLIST::Detach(&node)); }
    std::unique_ptr<Node> DetachAt(int index) { return StaticCastOwned<Node>(VirLIST::Detach(GetAt(index))); }

    // Replaces the nodes by clones of the source's.
    void CopyFrom(const MyLIST0& source) { VirLIST::CopyFrom(source); }

    // A loop may add nodes, and remove any but the one it stands on.
    template <bool kForwards>
    struct Walk {
        using value_type = Node;
        using difference_type = std::ptrdiff_t;

        Node* node = nullptr;

        Node& operator*() const { return *node; }
        Walk& operator++() { return *this = {kForwards ? Next(*node) : Prev(*node)}; }
        Walk operator++(int) { return std::exchange(*this, ++Walk(*this)); }
        bool operator==(const Walk&) const = default;
        Walk begin() const { return *this; }
        Walk end() const { return {}; }
    };
    Walk<true> begin() const { return {Head()}; }
    Walk<true> end() const { return {}; }
    Walk<false> Reversed() const { return {Tail()}; }

private:
    static Node* Typed(ListNODE* node) { return static_cast<Node*>(node); }
};
