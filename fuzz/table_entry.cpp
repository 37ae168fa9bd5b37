// Table files, read as the start-up table and the other settings are.
#include "app/setup_table.h"
#include "draw/table/table_file.h"
#include "fuzz_targets.h"
#include "input_file.h"

namespace fuzz {

void FuzzTable(ByteSpan input) {
    const std::string path = WriteInputFile("input.tbl", input);
    size_t entries = 0;
    const auto count = [&](std::string_view key, std::optional<std::string_view> value) {
        entries += key.size() + (value ? value->size() : 0);
        return true;
    };
    tblParseFile(path, [&](std::string_view) { return count; }, count);
    SetupSTRUCT::Read(path);
}

}  // namespace fuzz
