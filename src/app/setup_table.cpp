/*
 * Turns the start-up table into a SetupSTRUCT through two nested callbacks of tblParseFile: one
 * chooses the section, the other stores its keys. Both write to the local in Read, which outlives
 * the parse.
 */
#include "app/setup_table.h"

#include <cstdlib>

#include "draw/table/table_file.h"
#include "platform/base/arithmetic.h"
#include "platform/text/gbk.h"

using platform::EqualsNoCase;

namespace {

constexpr std::pair<std::string_view, std::string SetupSTRUCT::*> kTextKeys[] = {
    {"SetupTitleFile", &SetupSTRUCT::titleFile},
    {"SetupImageFile", &SetupSTRUCT::imageFile},
    {"SetupSoundFile", &SetupSTRUCT::soundFile},
    {"SourceInstallPath", &SetupSTRUCT::sourceInstallPath},
};

void setupOnKey(SetupSTRUCT& setup, std::string_view key, const std::string& value) {
    // Names match in any case, and a repeated key overwrites the earlier value.
    for (const auto& [name, member] : kTextKeys) {
        if (EqualsNoCase(key, name)) setup.*member = value;
    }
    // Other values, such as "yes", switch it off.
    if (EqualsNoCase(key, "NeedSetupImage"))
        setup.needSetupImage = value == "1" || EqualsNoCase(value, "TRUE");
    // "30s" gives 30, text without a number 0, and huge values are clamped to 32 bits.
    if (EqualsNoCase(key, "SetupPauseTime"))
        setup.pauseTime = Saturate32(std::strtoll(value.c_str(), nullptr, 10));
}

TableKeyHandler setupOnSection(SetupSTRUCT& setup, std::string_view section) {
    if (!EqualsNoCase(section, "COMMON")) return {};
    return [&setup](std::string_view key, std::optional<std::string_view> value) {
        if (value) setupOnKey(setup, key, std::string(*value));
        return true;
    };
}

}  // namespace

SetupSTRUCT SetupSTRUCT::Read(std::string_view path) {
    SetupSTRUCT setup;
    tblParseFile(path, [&](std::string_view section) { return setupOnSection(setup, section); });
    return setup;
}
