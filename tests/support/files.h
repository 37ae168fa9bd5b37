// Host files for tests: fixtures, scratch folders, and whole files as bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

// A file or folder below tests/fixtures/.
std::filesystem::path FixturePath(std::string_view name);

std::vector<uint8_t> ReadHostFile(const std::filesystem::path& path);

// Makes the folders on the way.
void WriteHostFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);
void WriteHostFile(const std::filesystem::path& path, std::string_view text);

// An empty folder that goes away with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
