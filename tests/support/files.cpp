/*
 * Gives tests whole-file reading and writing, paths to fixtures, and a scratch folder tied to an
 * object's life. Failures throw, so a test stops at the missing file, except in the folder's
 * destructor.
 */
#include "support/files.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/base/bytes.h"

namespace fs = std::filesystem;

fs::path FixturePath(std::string_view name) {
    return fs::path(FIXTURE_DIR) / name;
}

std::vector<uint8_t> ReadHostFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteHostFile(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // Flushing first brings out errors that would otherwise arise when the stream closes, where
    // nobody would see them.
    if (!(out << text).flush()) throw std::runtime_error("cannot write " + path.string());
}

void WriteHostFile(const fs::path& path, std::span<const uint8_t> bytes) {
    WriteHostFile(path, platform::AsText(bytes));
}

TempFolder::TempFolder() {
    std::string name = fs::temp_directory_path() / "stagerun-XXXXXX";
    // mkdtemp overwrites the six X's in place, so the name is final only after this call.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure instead of throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
