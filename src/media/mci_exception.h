// How every function of the media layer fails.
#pragma once

#include <exception>

#include "media/messages.h"

class MciEXPECTION : public std::exception {
public:
    // Closes the MCI device, if one is named, so that a device whose command failed is not left open.
    // MCI ids are not soon reused: closing it again merely fails.
    explicit MciEXPECTION(int32_t number, MediaHandle device = kNoMedia);

    // A platform::MciError.
    int32_t Number() const { return number_; }

    // A message box with the number's text.
    void Report() const;

    const char* what() const noexcept override { return "media error"; }

private:
    int32_t number_;
};
