// The code-page driver, as its reader and its maker both see it. Its interface record is a table of slots,
// each the address of a table or 0. The routines that work on the tables are linked into the program.
#pragma once

#include <cstddef>

enum class CodePageSlot {
    ToCodes,     // The code of every two-byte value from kFirstDoubleByte, as u16; 0 for none.
    FromCodes,   // The two-byte value of every code, likewise.
    Placement,   // Punctuation rules of the code page's own; without them the kernel's apply.
    SingleRuns,  // Both kinds of run are found from the lead bytes.
    DoubleRuns,
    LeadLengths,  // For each of the bytes 128-255, the length of the characters that it leads.
    StartUp,
    HostToCodes,  // The host's converter, for a driver without tables.
    HostFromCodes,
    Count,
};

inline constexpr size_t kFirstDoubleByte = 0x8000;
inline constexpr size_t kDoubleByteValues = 0x10000 - kFirstDoubleByte;
inline constexpr size_t kTextCodes = 0x10000;
inline constexpr size_t kLeadBytes = 128;
