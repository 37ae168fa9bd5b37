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

// From "autophon.tbl": the reading of the character at `at`, as the characters around it select it.
// 0 for a character that has none, or without the table.
char16_t phonReadingInContext(CodeView text, size_t at);

// From "AutoPh.tbl" or, for the kinds that show one character, from "AutoHg.tbl". 0 likewise.
char16_t phonReadingFromTable(char16_t code, AnnotationKind kind);

// With its tone mark. Any 16 bits may be given.
CodeString pinyinToText(char16_t reading);
