// A file that a script has open: text fields and lines, or binary values, at a current position.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/files/file.h"
#include "script/value/value.h"

// The OM_ constants.
enum class ScriptFileMode : int32_t { Append = 1, Input = 2, Output = 3, Binary = 4, Random = 5 };

// The OA_ constants. Only binary and random files heed them.
enum class ScriptFileAccess : int32_t { Read = 1, Write = 2, ReadWrite = 3 };

class ScriptFILE {
public:
    // No mode cuts off what the file holds. The record length counts for a random file only.
    static std::optional<ScriptFILE> Open(std::string_view path, ScriptFileMode mode, ScriptFileAccess access,
                                          int32_t recordLength);

    ScriptFileMode Mode() const { return mode_; }
    bool Writable() const { return writable_; }

    // False when there is nothing to read, and for a variable of a type that text cannot fill.
    bool ReadField(VALUE& variable);
    bool ReadLine(VALUE& variable);

    // One value in the binary layout. In a random file each takes a whole number of records.
    bool ReadValue(VALUE& variable);
    bool WriteValue(const VALUE& value);

    // All of the bytes, or none when the disk is full.
    bool sysFileWrite(ByteSpan bytes);

    // Counts from 1, and may name the record just past the end.
    bool SeekRecord(int32_t record);
    int32_t RecordsPassed() const;

private:
    explicit ScriptFILE(platform::File file) : file_(std::move(file)) {}

    uint64_t PaddingAfter(uint64_t size) const;

    platform::File file_;
    ScriptFileMode mode_ = ScriptFileMode::Input;
    bool writable_ = false;
    int32_t recordLength_ = 1;
};
