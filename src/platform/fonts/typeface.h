// An open face of the host: its design, which is the same at every size.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/fonts/face_list.h"

struct FT_FaceRec_;

namespace platform {

// From the origin on the baseline, y upwards.
struct OutlineStep {
    enum class Kind { Move, Line, Quadratic, Cubic };

    Kind kind;
    std::array<Point, 3> points;  // the control points, then the end
};

class Typeface {
public:
    // Opens the file on first use; it then stays open. Null when it cannot be read.
    static Typeface* Of(const HostFace& face);
    ~Typeface();

    bool Has(char32_t character) const;

    // Unhinted, with `em` units to the em.
    int32_t Advance(char32_t character, int32_t em) const;
    int32_t Kerning(char32_t first, char32_t second, int32_t em) const;
    int32_t Ascent(int32_t em) const;
    int32_t Descent(int32_t em) const;
    // To be filled by the winding rule. Nothing when the face lacks the character.
    std::optional<std::vector<OutlineStep>> Outline(char32_t character, int32_t em) const;

private:
    friend class Font;
    explicit Typeface(FT_FaceRec_* face) : face_(face) {}

    int32_t Scale(long designUnits, int32_t em) const;

    FT_FaceRec_* face_;
};

}  // namespace platform
