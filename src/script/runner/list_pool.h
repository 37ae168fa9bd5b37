// Lends out vectors and keeps their memory, so that a call allocates nothing for its arguments and locals.
#pragma once

#include <memory>
#include <vector>

template <class Item>
class ScriptListPool {
public:
    // An empty list, until the end of the scope.
    class Loan {
    public:
        explicit Loan(ScriptListPool& pool) : pool_(pool), list_(pool.Lend()) {}
        Loan(const Loan&) = delete;
        Loan& operator=(const Loan&) = delete;
        ~Loan() {
            list_.clear();
            --pool_.lent_;
        }

        std::vector<Item>& operator*() const { return list_; }
        std::vector<Item>* operator->() const { return &list_; }

    private:
        ScriptListPool& pool_;
        std::vector<Item>& list_;
    };

private:
    std::vector<Item>& Lend() {
        if (lent_ == lists_.size()) lists_.push_back(std::make_unique<std::vector<Item>>());
        return *lists_[lent_++];
    }

    std::vector<std::unique_ptr<std::vector<Item>>> lists_;
    size_t lent_ = 0;
};
