// Values as plain bytes, for libraries and binary files. Only here is a BYTE one byte, a SHORT two and a
// SINGLE a 4-byte float.
#pragma once

#include <span>

#include "platform/base/bytes.h"
#include "platform/process/module.h"
#include "script/value/value.h"

// Infinite when it is too large.
float scriptNarrowToSingle(double number);

// These three are for numbers and STRING * n. Files and libraries each have their own form of a STRING.
size_t scriptPackedSize(const VALUE& value);
void scriptPack(ByteWriter& out, const VALUE& value);
// The value keeps its type. BYTE and SHORT are read as unsigned.
void scriptUnpack(ByteReader& in, VALUE& value);

// The flat form, in which libraries see a TYPE value or an array: field after field without padding, a
// STRING as the address of its text. Each TYPE value, and the whole, is filled up to a multiple of 4 bytes.
size_t GetStructSize(const VALUE& value);
size_t GetVarSize(std::span<const VALUE> elements);
std::vector<uint8_t> LoadVarValue(std::span<VALUE> elements);
// A STRING keeps its own text, as the library may have changed it in place.
void RestoreVarValue(ByteSpan flat, std::span<VALUE> elements);
// What lies in the flat form of the value, member by member and padding byte by byte.
std::vector<platform::ForeignField> GetFlatFields(const VALUE& value);
