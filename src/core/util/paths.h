// The program's folders, and joining and splitting of paths. Paths are GBK with drive letters and
// backslashes; the second byte of a double-byte character is never taken for a separator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// With a backslash between the two, unless the folder ends with one.
[[nodiscard]] std::string utilJoinPath(std::string_view folder, std::string_view name);
void utilAppendPath(std::string& path, std::string_view name);

// The drive and folder, with the closing separator; empty for a bare name.
[[nodiscard]] std::string utilFolderOf(std::string_view path);

// The extension may come with or without its dot.
[[nodiscard]] std::string utilChangeExt(std::string_view path, std::string_view extension);

// From the last dot on; empty when there is none, or when it is the first character.
std::string utilFileExt(std::string_view name);

// The program folder is that of the running executable, until another is named here.
void utilSetProgramFolder(std::string_view folder);

// A name in the program folder, or in its "driver" or "font" folder.
std::string utilProgramPath(std::string_view name);
std::string utilDriverPath(std::string_view name);
std::string utilFontPath(std::string_view name);

// Names may hold wildcards. The size is that of the first file found, 0 when there is none.
bool utilFileExists(std::string_view name);
int64_t utilFileSize(std::string_view name);
