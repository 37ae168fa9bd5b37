// Objects that stand in a text and draw themselves, and the element that marks their place:
//
//   18 n  type placement ratio(2) address(2) ...  n 18
#pragma once

#include <memory>

#include "platform/base/geometry.h"
#include "typeset/codes/code_stream.h"

class ScriptARCHIVE;
struct TxtOutputCONTEXT;

// The word by which an object or an embedded item says where it goes.
struct ItemPlacement {
    static constexpr char16_t kInLine = 32;
    static constexpr char16_t kAlone = 0x1000;    // Floats with no text beside it.
    static constexpr char16_t kWrapped = 0x6000;  // Floats with text beside it.

    // `position` is a fraction of the room that the item leaves: 0 is left, 1 right.
    static constexpr ItemPlacement Alone(int32_t position) { return {char16_t(kAlone + position)}; }
    static constexpr ItemPlacement Wrapped(int32_t position) { return {char16_t(kWrapped + position)}; }

    constexpr bool Floats() const { return word >= kAlone; }
    constexpr bool IsWrapped() const { return word >= kWrapped; }
    constexpr int32_t Position() const { return word - (IsWrapped() ? kWrapped : kAlone); }

    char16_t word = kInLine;
};

// An external object has its room in the text, but is not drawn with it.
enum class InlineObjectType : char16_t { Drawing = 0, External = 1 };

struct InlineObjectTag {
    InlineObjectTag() = default;
    explicit InlineObjectTag(CodeView element);
    CodeString Encode() const;

    InlineObjectType type = InlineObjectType::Drawing;
    ItemPlacement placement;
    int32_t baselineRatio = 0;  // 0 hangs the object from the characters' top, 1 stands it on their bottom.
};

// Along and across the line.
struct InlineExtent {
    Size size;
    int32_t marginAbove = 0;
    int32_t marginBelow = 0;
};

class TxtInlineOBJ {
public:
    virtual ~TxtInlineOBJ() = default;

    virtual void Load(ScriptARCHIVE& archive) = 0;
    virtual void Store(ScriptARCHIVE& archive) const = 0;
    virtual InlineExtent GetExtent(bool vertical) const = 0;
    // `corner` is the top left of the object with its margins, on the device.
    virtual void Draw(TxtOutputCONTEXT& context, Point corner, bool vertical) const = 0;
    virtual std::unique_ptr<TxtInlineOBJ> Clone() const = 0;
};

// A drawing, scaled from its own coordinates to its size in the text.
class TxtInlineGMF : public TxtInlineOBJ {
public:
    void Load(ScriptARCHIVE& archive) override;
    void Store(ScriptARCHIVE& archive) const override;
    InlineExtent GetExtent(bool vertical) const override;
    void Draw(TxtOutputCONTEXT& context, Point corner, bool vertical) const override;
    std::unique_ptr<TxtInlineOBJ> Clone() const override;

    uint32_t flags = 0;
    Size size = {40000, 40000};
    Rect margins;
    Rect source;

private:
    void Transfer(ScriptARCHIVE& archive);
};

// A box of `size` within `margins`, as a line sees it.
InlineExtent txtExtentInLine(Size size, const Rect& margins, bool vertical);
