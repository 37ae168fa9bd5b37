// A packed syllable (pinyin.h) in zhuyin letters, set close together in a row or a column.
#pragma once

#include <cstdint>
#include <vector>

struct ZhuyinLetter {
    char16_t code = 0;
    int32_t offset = 0;   // Along the row or column, from the first letter.
    bool beside = false;  // A tone mark that stands above the row, or right of the column.
};

struct ZhuyinSyllable {
    std::vector<ZhuyinLetter> letters;  // The tone mark comes last.
    int32_t length = 0;                 // Of the letters without it.
};

ZhuyinSyllable txtZhuyinLayout(char16_t reading, bool column, int32_t letterSize);
