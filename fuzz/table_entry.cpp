// Table files, read entry by entry and as the start-up table.
#include "app/setup_table.h"
#include "draw/table/table_file.h"
#include "fuzz_targets.h"
#include "input_file.h"

namespace fuzz {

void FuzzTable(ByteSpan input) {
    const std::string path = WriteInputFile("input.tbl", input);
    TableKeyHandler takeAll = [](std::string_view, std::optional<std::string_view>) { return true; };
    tblParseFile(
        path, [&](std::string_view) { return takeAll; }, takeAll);
    SetupSTRUCT::Read(path);
}

}  // namespace fuzz
