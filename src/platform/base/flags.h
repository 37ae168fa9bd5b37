// A set of named bits. The enumerators of `Flag` are the masks themselves, as files store them.
#pragma once

#include <initializer_list>
#include <type_traits>

namespace platform {

template <class Flag>
class Flags {
public:
    using Word = std::underlying_type_t<Flag>;

    constexpr Flags() = default;
    // Implicit on purpose of use: a single enumerator can be passed wherever a set is expected, as
    // Has does with HasAny.
    constexpr Flags(Flag flag) : bits_(static_cast<Word>(flag)) {}
    constexpr Flags(std::initializer_list<Flag> flags) {
        for (Flag flag : flags) Set(flag);
    }
    // Bits that no enumerator names are kept, so a stored word comes back unchanged from Bits().
    static constexpr Flags FromBits(Word bits) { return static_cast<Flag>(bits); }

    constexpr Word Bits() const { return bits_; }
    constexpr bool Empty() const { return bits_ == 0; }
    // For an enumerator of several bits, one common bit is enough.
    constexpr bool Has(Flag flag) const { return HasAny(flag); }
    constexpr bool HasAny(Flags other) const { return (bits_ & other.bits_) != 0; }
    // An empty `other` gives true here but false in HasAny.
    constexpr bool HasAll(Flags other) const { return (bits_ & other.bits_) == other.bits_; }

    constexpr void Set(Flags other, bool on = true) {
        // Narrow words are widened to int by these operators, hence the cast back. Clearing 0x10
        // from 0x30 leaves 0x20.
        bits_ = static_cast<Word>(on ? bits_ | other.bits_ : bits_ & ~other.bits_);
    }
    constexpr void Clear(Flags other) { Set(other, false); }

    constexpr Flags operator|(Flags other) const { return FromBits(bits_ | other.bits_); }
    constexpr Flags operator&(Flags other) const { return FromBits(bits_ & other.bits_); }
    constexpr bool operator==(const Flags&) const = default;

private:
    Word bits_ = 0;
};

}  // namespace platform

using platform::Flags;
