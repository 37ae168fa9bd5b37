/*
 * Links, unlinks, finds and clones nodes without knowing their class. Single nodes come in through
 * InsertBefore, which releases them from their owning pointer, and leave through Detach, which
 * makes them owned again; deletion is a Detach whose result is dropped.
 */
#include "core/list/list.h"

VirLIST& VirLIST::operator=(VirLIST&& other) noexcept {
    if (this == &other) return *this;
    DeleteAll();
    // Emptying the source keeps its destructor from deleting the nodes taken over here.
    count_ = std::exchange(other.count_, 0);
    head_ = std::exchange(other.head_, nullptr);
    tail_ = std::exchange(other.tail_, nullptr);
    return *this;
}

int VirLIST::IndexOf(const ListNODE* node) const {
    int index = 0;
    for (const ListNODE* each = head_; each; each = each->next_, ++index) {
        if (each == node) return index;
    }
    return -1;
}

ListNODE* VirLIST::GetAt(int index) const {
    if (index < 0 || index >= count_) return nullptr;
    ListNODE* node = head_;
    while (index-- > 0) node = node->next_;
    return node;
}

ListNODE* VirLIST::InsertBefore(ListNODE* successor, std::unique_ptr<ListNODE> node) {
    if (!node) return nullptr;
    ListNODE* linked = node.release();
    linked->next_ = successor;
    // A null successor means the end: appending C to A, B makes B its predecessor and C the tail.
    linked->prev_ = std::exchange(successor ? successor->prev_ : tail_, linked);
    (linked->prev_ ? linked->prev_->next_ : head_) = linked;
    ++count_;
    return linked;
}

// The node must be in this list, whose ends and count are adjusted.
std::unique_ptr<ListNODE> VirLIST::Detach(ListNODE* node) {
    if (!node) return nullptr;
    (node == head_ ? head_ : node->prev_->next_) = node->next_;
    (node == tail_ ? tail_ : node->next_->prev_) = node->prev_;
    node->prev_ = node->next_ = nullptr;
    --count_;
    return std::unique_ptr<ListNODE>(node);
}

void VirLIST::DeleteAt(int index) {
    Detach(GetAt(index));
}

void VirLIST::DeleteAll() {
    while (head_) Detach(head_);
}

void VirLIST::CopyFrom(const VirLIST& source) {
    if (this == &source) return;
    DeleteAll();
    // A node whose Clone gives null is left out, since InsertBefore ignores it.
    for (const ListNODE* node = source.head_; node; node = node->next_) InsertBefore(nullptr, node->Clone());
}
