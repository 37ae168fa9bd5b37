// The reader of all eight raster formats. It decodes the whole picture when it opens a file.
#pragma once

#include "draw/picture/image_reader.h"
#include "drivers/still_codecs/still_decoder.h"
#include "platform/process/module.h"

class StillReader : public IdrDRIVER {
public:
    // `type` is taken for files whose first bytes do not say what they are. Null without the codecs.
    static std::unique_ptr<StillReader> Load(PictureType type);
    StillReader(PictureType type, platform::Module codecs) : type_(type), codecs_(std::move(codecs)) {}

    PictureStatus Open(ByteSpan file) override;
    void Close() override { pixels_ = {}; }

protected:
    ByteSpan Row(int32_t y) const override { return pixels_.Row(y); }

private:
    std::optional<platform::Bitmap> Decode(ByteSpan file) const;

    PictureType type_;
    platform::Module codecs_;
    platform::Bitmap pixels_;
};
