// code_page_maker DRIVER_FILE

#include <cstdio>
#include <map>

#include "driver_writer/driver_writer.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/text/gbk.h"
#include "raster/codes/code_page_format.h"

namespace {

std::vector<uint8_t> ToCodesTable() {
    ByteWriter table;
    for (size_t index = 0; index < kDoubleByteValues; ++index) {
        const auto pair = static_cast<uint16_t>(kFirstDoubleByte + index);
        table.U16(static_cast<uint16_t>(platform::GbkToUnicode(pair).value_or(0)));
    }
    return table.Take();
}

std::vector<uint8_t> FromCodesTable() {
    ByteWriter table;
    for (char32_t code = 0; code < kTextCodes; ++code) {
        const uint16_t value = platform::UnicodeToGbk(code).value_or(0);
        table.U16(value >= kFirstDoubleByte ? value : 0);
    }
    return table.Take();
}

std::vector<uint8_t> LeadLengthsTable() {
    ByteWriter table;
    for (size_t byte = 256 - kLeadBytes; byte < 256; ++byte) {
        table.U8(platform::IsLeadByte(static_cast<char>(byte)) ? 2 : 1);
    }
    return table.Take();
}

std::vector<uint8_t> MakeDriver() {
    DriverWriter driver(DriverKind::CodePage);
    const std::map<CodePageSlot, DriverWriter::Offset> tables = {
        {CodePageSlot::ToCodes, driver.Append(ToCodesTable())},
        {CodePageSlot::FromCodes, driver.Append(FromCodesTable())},
        {CodePageSlot::LeadLengths, driver.Append(LeadLengthsTable())},
    };
    driver.BeginInterfaceRecord();
    for (int slot = 0; slot < static_cast<int>(CodePageSlot::Count); ++slot) {
        if (const auto table = tables.find(static_cast<CodePageSlot>(slot)); table != tables.end()) {
            driver.WriteAddress(table->second);
        } else {
            driver.Image().U32(0);
        }
    }
    return driver.Finish();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: code_page_maker DRIVER_FILE\n", stderr);
        return 2;
    }
    if (!platform::WriteWholeFile(platform::SystemPath(argv[1]), MakeDriver())) {
        std::fprintf(stderr, "code_page_maker: cannot write %s\n", argv[1]);
        return 1;
    }
}
