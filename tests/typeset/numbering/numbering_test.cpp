/*
 * Checks the written form of numbers in each style, at the edges of its range and beyond.
 */
#include "typeset/numbering/numbering.h"

#include <gtest/gtest.h>

TEST(Numbering, WritesEachStyleAndFallsBackOutsideItsRange) {
    // Style 4 has a single character for 12 but spells 13 in letters, and Roman numbers end at
    // 3999. Past 99, styles 15 and 16 write digits with their own mark after them. Unknown styles
    // give plain digits.
    const struct {
        int32_t number;
        int32_t style;
        CodeView text;
    } cases[] = {
        {INT32_MIN, 0, u"-2147483648"},
        {-20, 1, u"-２０"},
        {105, 2, u"一〇五"},
        {236, 3, u"贰叁陆"},
        {236, 8, u"贰叁陆"},
        {236, 9, u"貳參陸"},
        {12, 4, u"Ⅻ"},
        {13, 4, u"XIII"},
        {1, 5, u"ⅰ"},
        {0, 5, u"0"},
        {3999, 6, u"MMMCMXCIX"},
        {4000, 6, u"4000"},
        {1458, 7, u"mcdlviii"},
        {0, 10, u"\uEE00"},
        {7, 16, u"\uF0A7"},
        {99, 21, u"\uF333"},
        {-1, 14, u"-1"},
        {100, 15, u"100."},
        {100, 16, u"100、"},
        {100, 19, u"一〇〇"},
        {100, 20, u"一〇〇、"},
        {100, 21, u"一〇〇"},
        {7, 22, u"7"},
        {7, -1, u"7"},
    };
    for (const auto& [number, style, text] : cases)
        EXPECT_EQ(txtNumberText(number, NumberStyle{style}), text) << number << " in style " << style;
}
