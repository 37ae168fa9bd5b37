// Readings of ideographs: the tables that hold them, and their spelling in pinyin.
//
// A reading is a packed syllable:
//
//   bit 15            bits 8-14            bit 7             bit 6     bits 4-5   bits 0-3
//   one of several    initial * 5 + tone   by context rule   capital   medial     final
#pragma once

#include "typeset/annotation/annotation.h"

constexpr char16_t kFirstReadIdeograph = 0x4E00;
constexpr char16_t kLastReadIdeograph = 0x9FA5;

constexpr bool phonHasReading(char16_t code) {
    return code >= kFirstReadIdeograph && code <= kLastReadIdeograph;
}

struct Syllable {
    static constexpr int kTones = 5;
    static constexpr int kNeutralTone = 1;  // The first tone is 0; the others have their numbers.
    static constexpr char16_t kCapital = 0x40;
    static constexpr char16_t kByContext = 0x80;
    static constexpr char16_t kOneOfSeveral = 0x8000;
    static constexpr char16_t kSoundBits = 0x7F3F;

    static constexpr Syllable Of(char16_t reading) {
        const int start = reading >> 8 & 0x7F;
        return {start / kTones, reading >> 4 & 3, reading & 0xF, start % kTones};
    }
    constexpr char16_t Packed() const {
        return char16_t((initial * kTones + tone) << 8 | medial << 4 | final);
    }

    // 0 is none.
    int initial = 0;
    int medial = 0;  // i, u, ü
    int final = 0;
    int tone = 0;
};

// "autophon.tbl" begins with a word for each ideograph: two readings, or with this bit set, the place of
// an extended record. That holds readings, each with or without a context rule:
//
//   reading | kByContext,  after << 4 | before,  the codes before (nearest first),  the codes after
//
// The last has kOneOfSeveral set.
constexpr uint32_t kExtendedReadings = 0x80000000;
constexpr int kReadingBlocksShift = 24;  // The record's length, in blocks; below it, its offset.
constexpr size_t kReadingBlockBytes = 512;

// From "autophon.tbl": the reading of the character at `at`, as the characters around it select it.
// 0 for a character that has none, or without the table.
char16_t phonReadingInContext(CodeView text, size_t at);
// All of its readings, the usual one first.
CodeString phonReadingsOf(char16_t code);

// From "AutoPh.tbl" or, for the kinds that show one character, from "AutoHg.tbl". 0 likewise.
char16_t phonReadingFromTable(char16_t code, AnnotationKind kind);

// With its tone mark. Any 16 bits may be given.
CodeString pinyinToText(char16_t reading);
// The reverse; nothing for a text that is no syllable.
std::optional<char16_t> pinyinParse(CodeView text);
