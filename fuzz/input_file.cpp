/*
 * Puts each fuzz input into a file on disk, and for targets with several kinds of file lets the
 * first byte pick the function that gets the rest.
 */
#include "input_file.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fuzz {
namespace {

const std::filesystem::path& InputFolder() {
    static const std::filesystem::path folder = [] {
        // The process id keeps fuzzers that run side by side out of each other's files.
        auto path = std::filesystem::temp_directory_path() / ("stagerun-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

}  // namespace

std::string WriteInputFile(std::string_view name, ByteSpan input) {
    const std::filesystem::path path = InputFolder() / name;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    return path.string();
}

ChosenInput SplitChoice(ByteSpan input) {
    // An empty input becomes choice 0 with an empty file, so the first use still runs.
    if (input.empty()) return {};
    return {input[0], input.subspan(1)};
}

void UseChosen(ByteSpan input, std::span<const FileUse> uses) {
    const auto [choice, file] = SplitChoice(input);
    // With two uses, byte 5 picks index 1. The table must not be empty.
    uses[choice % uses.size()](file);
}

}  // namespace fuzz
