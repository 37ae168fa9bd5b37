// Marks a title as playing for as long as it lives: its file cannot be written, and no other window
// opens it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file.h"

class TitleLock {
public:
    explicit TitleLock(std::string_view path);
    ~TitleLock();
    TitleLock(const TitleLock&) = delete;
    TitleLock& operator=(const TitleLock&) = delete;

    // However the path is spelled.
    static bool IsPlaying(std::string_view path);

private:
    std::string key_;
    std::optional<platform::File> file_;
};
