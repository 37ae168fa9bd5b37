/*
 * Checks inserting, detaching, deleting and copying in MyLIST0 with nodes that hold one letter
 * each. Make turns a string into a list and Text turns it back, so every expected result is a
 * plain string. Text also compares both directions and the count, which makes each use of it a
 * check of the links.
 */
#include "core/list/list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Letter : ListNODE {
    explicit Letter(char value) : value(value) {}
    // Only capitals are copied.
    std::unique_ptr<ListNODE> Clone() const override {
        // In ASCII the capitals come before 'a'; any letter from 'a' on gives null, and CopyFrom
        // leaves such a node out.
        return value < 'a' ? std::make_unique<Letter>(*this) : nullptr;
    }

    char value;
    std::shared_ptr<int> witness;
};
using Letters = MyLIST0<Letter>;

Letters Make(std::string_view text) {
    Letters list;
    for (const char letter : text) list.AddNew(letter);
    return list;
}

// Reads the list both ways, so that every link is checked.
std::string Text(const Letters& list) {
    std::string forwards;
    std::string backwards;
    for (const Letter& letter : list) forwards += letter.value;
    // Each letter goes to the front, so a sound list gives the same string as the forward pass.
    for (const Letter& letter : list.Reversed()) backwards.insert(0, 1, letter.value);
    EXPECT_EQ(forwards, backwards);
    EXPECT_EQ(list.Count(), std::ssize(forwards));
    return forwards;
}

TEST(List, InsertsBeforeAnIndexAndAppendsOtherwise) {
    // An index past the end or below zero appends.
    const std::pair<int, std::string> cases[] = {{0, "xab"}, {1, "axb"}, {2, "abx"}, {9, "abx"}, {-1, "abx"}};
    for (const auto& [index, expected] : cases) {
        Letters list = Make("ab");
        list.InsertAt(index, Letters::NewNode('x'));
        // Adding null must change nothing.
        list.AddTail(nullptr);
        EXPECT_EQ(Text(list), expected);
    }
}

TEST(List, DetachesAnywhereAndIgnoresIndexesOutside) {
    const std::pair<int, std::string> cases[] = {{0, "bc"}, {1, "ac"}, {2, "ab"}, {3, "abc"}, {-1, "abc"}};
    for (const auto& [index, expected] : cases) {
        Letters list = Make("abc");
        const Letter* node = list.GetAt(index);
        EXPECT_EQ(list.IndexOf(node), node ? index : -1);
        const auto detached = list.DetachAt(index);
        EXPECT_EQ(detached.get(), node);
        // The detached pointer still owns the node here, so its address can't belong to another
        // one.
        EXPECT_EQ(list.IndexOf(node), -1);
        EXPECT_EQ(Text(list), expected);
    }
}

TEST(List, DeletesItsNodes) {
    const auto witness = std::make_shared<int>();
    {
        Letters list = Make("aabca");
        for (Letter& letter : list) letter.witness = witness;
        // The returned owner is dropped at once, which deletes the node: four letters and the
        // local pointer make the count of 5 below.
        list.DetachAt(1);
        EXPECT_EQ(Text(list), "abca");
        EXPECT_EQ(witness.use_count(), 5);
    }
    EXPECT_EQ(witness.use_count(), 1);
}

TEST(List, CopiesTheNodesThatClone) {
    const Letters source = Make("AbC");
    // The z must be gone afterwards, since copying replaces what the list held.
    Letters copy = Make("z");
    copy.CopyFrom(source);
    EXPECT_EQ(Text(copy), "AC");
    EXPECT_EQ(Text(source), "AbC");
}

}  // namespace
