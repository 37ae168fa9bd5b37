/*
 * Keeps the table that pairs each fuzz target's name with its entry function, finds targets in it
 * by name, and sets up the confinement and environment they run in.
 */
#include "fuzz_targets.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/process/confinement.h"

namespace fuzz {
namespace {

constexpr FuzzTarget kTargets[] = {
    {"title", FuzzTitle},     {"script", FuzzScript}, {"rich_text", FuzzRichText}, {"flc", FuzzFlc},
    {"gif", FuzzGif},         {"font", FuzzFont},     {"driver", FuzzDriver},      {"image", FuzzImage},
    {"preview", FuzzPreview}, {"table", FuzzTable},   {"vector", FuzzVector},
};

}  // namespace

std::span<const FuzzTarget> Targets() {
    return kTargets;
}

const FuzzTarget* FindTarget(std::string_view name) {
    const auto found = std::ranges::find(kTargets, name, &FuzzTarget::name);
    // The pointer goes into the static table, so it stays valid for the whole run.
    return found == std::end(kTargets) ? nullptr : &*found;
}

void PrepareFuzzing() {
    platform::SetConfined(true);
    // Drive C: of the inputs is a folder of their own, never the user's.
    if (!std::getenv("XDG_DATA_HOME")) {
        const std::filesystem::path home = std::filesystem::temp_directory_path() / "stagerun-fuzz-home";
        std::filesystem::create_directories(home);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
    }
    // Replaces whatever was set, so that a locale taken from the environment is the same on every
    // machine.
    setenv("LC_ALL", "C", 1);
}

}  // namespace fuzz
