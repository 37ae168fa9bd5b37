// Saves a document in the current format. The player never does; tests and the sample title are made so.
#pragma once

#include <vector>

#include "model/document/document.h"
#include "platform/base/bytes.h"

struct TitleFiles {
    std::vector<uint8_t> content;  // .kxl
    std::vector<uint8_t> index;    // .idx

    // The two joined: .kxr.
    std::vector<uint8_t> AsRuntimeFile() const;
};

// Given the content file that the document was last read from or saved to, only the changed nodes are
// added to it. Otherwise, and when that file is of another format, all are written afresh.
TitleFiles SaveTitle(VelmoraDoc& document, ByteSpan earlierContent = {});
