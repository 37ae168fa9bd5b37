// The text block of a text frame: its margins and direction, its text, and the lines made of that text.
#pragma once

#include <memory>

#include "typeset/layout/frame_layout.h"

enum class FrameFlag : uint32_t {
    OwnsItself = 0x1,  // These two are only stored.
    Persistent = 0x2,
    HasText = 0x100,  // A FrameTxtINFO is attached, and is stored with the frame.
    Vertical = 0x10000,
};

struct FrameTxtINFO {
    void Serialize(ScriptARCHIVE& archive);

    std::optional<StringINFO> text;
    TextPosition start;  // Of the frame's part of the text.
    TextPosition end;    // As far as the last layout came.
    std::array<int32_t, 2> layoutValues{};

    // Dropped whenever they no longer hold; they are made again when next needed.
    std::optional<LineBlock> lines;
    FrameGeometry linesGeometry;
};

class FrameINFO {
public:
    // Of the text block alone: the flags and the margins are properties of the frame.
    void Serialize(ScriptARCHIVE& archive);
    // Leaves no text.
    void Clear();

    bool Vertical() const { return frameFlag.Has(FrameFlag::Vertical); }
    // Null without one.
    FrameTxtINFO* Attached() const { return frameFlag.Has(FrameFlag::HasText) ? attached_.get() : nullptr; }
    StringINFO* Text() const;
    // Attaches an empty record if there is none.
    FrameTxtINFO& GetFrameTxtINFO(int32_t startSection = 0);

    Flags<FrameFlag> frameFlag = {FrameFlag::OwnsItself, FrameFlag::Persistent};
    int32_t marginLeft = 0;
    int32_t marginTop = 0;
    int32_t marginRight = 0;
    int32_t marginBottom = 0;

private:
    std::unique_ptr<FrameTxtINFO> attached_;
};
