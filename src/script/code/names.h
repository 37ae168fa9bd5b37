// Names in scripts are compared without regard to case.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/gbk.h"

// Items with a `name`, numbered in the order of their coming. Of two with one name, the first is found.
template <class Item>
class ScriptNameTable {
public:
    int32_t Add(Item item) {
        indexes_.emplace(platform::ToUpper(item.name), Count());
        items_.push_back(std::move(item));
        return Count() - 1;
    }

    std::optional<int32_t> Find(std::string_view name) const {
        const auto found = indexes_.find(platform::ToUpper(name));
        if (found == indexes_.end()) return std::nullopt;
        return found->second;
    }

    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    Item& operator[](int32_t index) { return items_[index]; }
    const Item& operator[](int32_t index) const { return items_[index]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Item> items_;
    std::unordered_map<std::string, int32_t> indexes_;
};
