// Thrown when a block of bytes could not be read or written whole.
#pragma once

#include "platform/base/bytes.h"

class ShortTransfer : public DamagedData {
public:
    enum Error { kRead = 0x8010, kWrite = 0x8011 };

    explicit ShortTransfer(Error error)
        : DamagedData(error == kRead ? "the data end too early" : "the data could not be written"),
          error_(error) {}

    Error Number() const { return error_; }

private:
    Error error_;
};
