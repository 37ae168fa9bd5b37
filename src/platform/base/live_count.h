// How many objects of a kind are alive: a member of that kind counts its owner. A long run reads the
// counts to show that surfaces, media and windows are let go of.
//
//     class Bitmap { ... LiveCount<Bitmap> counted_; };
//     LiveCount<Bitmap>::Alive()
#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

template <class Kind>
class LiveCount {
public:
    LiveCount() noexcept { alive_.fetch_add(1, std::memory_order_relaxed); }
    LiveCount(const LiveCount&) noexcept : LiveCount() {}
    LiveCount& operator=(const LiveCount&) noexcept { return *this; }
    ~LiveCount() { alive_.fetch_sub(1, std::memory_order_relaxed); }

    // Counting is no part of the owner's value.
    bool operator==(const LiveCount&) const { return true; }

    static int64_t Alive() { return alive_.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<int64_t> alive_ = 0;
};

}  // namespace platform
