// A white bitmap in the screen's format, with a WinDC that draws on it.
#pragma once

#include <string>
#include <vector>

#include "draw/device/win_dc.h"
#include "support/png.h"

class Surface {
public:
    explicit Surface(Size size, SurfaceKind kind = SurfaceKind::Screen)
        : bitmap(platform::Bitmap::CreateForScreen(size).value()), device(platform::Canvas(bitmap), kind) {
        Clear(kDeviceWhite);
    }

    void Clear(DeviceColor color) {
        device.GetCanvas().FillRect(bitmap.Bounds(), platform::Color::FromRgb(color));
    }
    DeviceColor At(int32_t x, int32_t y) const { return bitmap.Pixel({x, y}).Rgb(); }

    // Rows of text: '.' for white, '#' for black, 'o' for any other colour.
    std::vector<std::string> Picture() const {
        std::vector<std::string> rows(bitmap.Height());
        for (int32_t y = 0; y < bitmap.Height(); ++y) {
            for (int32_t x = 0; x < bitmap.Width(); ++x) {
                rows[y] += At(x, y) == kDeviceWhite ? '.' : At(x, y) == kDeviceBlack ? '#' : 'o';
            }
        }
        return rows;
    }

    void Save(std::string_view name) const {
        std::vector<uint32_t> pixels;
        for (int32_t y = 0; y < bitmap.Height(); ++y) {
            for (int32_t x = 0; x < bitmap.Width(); ++x) pixels.push_back(At(x, y));
        }
        SaveSheet(name, bitmap.Width(), bitmap.Height(), pixels);
    }

    platform::Bitmap bitmap;
    WinDC device;
};

using TextPicture = std::vector<std::string>;

// The largest difference in any channel.
inline int ColorDistance(DeviceColor a, DeviceColor b) {
    const auto apart = [&](int shift) { return std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)); };
    return std::max({apart(0), apart(8), apart(16)});
}
