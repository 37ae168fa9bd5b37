// Colour separation: what a colour, or a row of 24-bit pixels, looks like on one printing plate.
// A plate is grey: white where it has no ink.
#pragma once

#include <cstdint>

#include "draw/color/pixel.h"

enum class SeparationMode { Composite, Yellow, Magenta, Cyan, Black };

// How much of a dark colour goes to the black plate, from 0 (none) to 255. It starts at 128.
void clrSetBlackGeneration(uint8_t amount);
void clrInitBlackGeneration();

uint32_t sepColorNone(uint32_t color);
uint32_t sepColorFromBlue(uint32_t color);
uint32_t sepColorFromGreen(uint32_t color);
uint32_t sepColorFromRed(uint32_t color);
uint32_t sepColorBlack(uint32_t color);

// One grey level for each 24-bit pixel. The rows may begin at the same place.
void sepRowsFromRed(TargetRow target, SourceRow source);
void sepRowsFromGreen(TargetRow target, SourceRow source);
void sepRowsFromBlue(TargetRow target, SourceRow source);
void sepRowsBlack(TargetRow target, SourceRow source);

using GrayRowFunction = void (*)(TargetRow target, SourceRow source);

struct SeparationFunctions {
    uint32_t (*color)(uint32_t color);
    GrayRowFunction row;  // Null for composite output.
};

SeparationFunctions sepFunctionsOf(SeparationMode mode);
