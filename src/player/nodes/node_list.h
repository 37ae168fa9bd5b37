// Play nodes in order, bottom first, with at most one for each object of the document. Finding, adding
// and removing take the same time however many there are.
#pragma once

#include <list>
#include <unordered_map>
#include <vector>

#include "player/nodes/mci_node.h"

template <class Node>
class NodeList {
public:
    using Share = std::shared_ptr<Node>;

    size_t Count() const { return nodes_.size(); }
    auto begin() const { return nodes_.begin(); }
    auto end() const { return nodes_.end(); }
    Share Top() const { return nodes_.empty() ? nullptr : nodes_.back(); }

    Share Find(const ObjectNODE* source) const {
        const auto found = places_.find(source);
        return found == places_.end() ? nullptr : *found->second;
    }
    bool Contains(const PlayNODE& node) const { return Find(node.source).get() == &node; }

    // The neighbours of a node; null at the ends, and for a node that is not here.
    Share Below(const PlayNODE& node) const {
        if (!Contains(node) || PlaceOf(node) == nodes_.begin()) return nullptr;
        return *std::prev(PlaceOf(node));
    }
    Share Above(const PlayNODE& node) const {
        if (!Contains(node) || std::next(PlaceOf(node)) == nodes_.end()) return nullptr;
        return *std::next(PlaceOf(node));
    }

    // A copy to loop over while the list may change.
    template <class Predicate>
    std::vector<Share> Select(Predicate matches) const {
        std::vector<Share> selected;
        for (const Share& node : nodes_) {
            if (matches(*node)) selected.push_back(node);
        }
        return selected;
    }
    std::vector<Share> All() const { return {nodes_.begin(), nodes_.end()}; }

    // Adds the node, or raises it if it is here.
    void PutOnTop(Share node) {
        const ObjectNODE* source = node->source;
        Take(source);
        places_[source] = nodes_.insert(nodes_.end(), std::move(node));
    }
    // Adds the node unless it is here.
    void Add(Share node) {
        if (!Contains(*node)) PutOnTop(std::move(node));
    }

    Share Take(const ObjectNODE* source) {
        const auto found = places_.extract(source);
        if (!found) return nullptr;
        Share node = std::move(*found.mapped());
        nodes_.erase(found.mapped());
        return node;
    }
    // False when it was not here.
    bool Remove(const PlayNODE& node) { return Contains(node) && Take(node.source); }

private:
    using Place = typename std::list<Share>::iterator;

    Place PlaceOf(const PlayNODE& node) const { return places_.at(node.source); }

    std::list<Share> nodes_;
    std::unordered_map<const ObjectNODE*, Place> places_;
};

using PlayLIST = NodeList<PlayNODE>;
using MciLIST = NodeList<MciNODE>;
