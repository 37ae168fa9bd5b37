// Preview files: a reduced copy of an image, unpacked, that lies beside it and is quicker to draw.
//
//   0  header of 64 bytes      256  palette, for 8 bits      then rows, top first and not aligned
#pragma once

#include "draw/picture/image_reader.h"

class PreviewReader : public IdrDRIVER {
public:
    PictureStatus Open(ByteSpan file) override;
    void Close() override;
    PointPath ReadOutline(Size target) const override;

protected:
    ByteSpan Row(int32_t y) const override;

private:
    ByteSpan rows_;
    size_t rowStride_ = 0;
    ByteSpan outlineFlags_;
    ByteSpan outlinePoints_;
};

// Whether the file may stand in for its image: it is sound, and has no outline.
bool prvIsUsable(ByteSpan file);
