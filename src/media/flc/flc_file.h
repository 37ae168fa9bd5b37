// An open FLC or FLI animation, read frame by frame.
//
// The counter is the number of frames read, so the frame shown is the one before it. The ring frame that
// leads back to the first is a frame like any other, and so is a prefix chunk.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "media/flc/flc_chunks.h"
#include "media/frames/buffered_file.h"
#include "media/frames/frame_clock.h"

enum FlcResult : int32_t { kFlcOk = 0, kFlcFailed = -1, kFlcEndOfData = -4 };

class flcFILE {
public:
    // Null when the file does not open or is no animation.
    static std::unique_ptr<flcFILE> Open(const std::string& name, size_t bufferSize,
                                         std::optional<platform::Color> transparent);

    int32_t FrameCount() const { return header_.frames; }
    int32_t Counter() const { return counter_; }
    FlcPicture& Picture() { return picture_; }

    // These add what they change to `changed`. A damaged frame is reported in a message box, once for a file.
    FlcResult NextFrame(int32_t lateness, Rect& changed);
    FlcResult FirstFrame(Rect& changed);

    // Shows that frame, unless the counter stands at its number.
    FlcResult SeekToFrame(int32_t frame);
    // These step over a frame, of which they apply only a chunk that replaces the whole picture.
    FlcResult SeekNextFrame();
    FlcResult SeekFirstFrame();

    // In percent; 0 is the file's own speed.
    void ScaleSpeed(int32_t percent);
    // Milliseconds since the next frame was due.
    int32_t FrameTimeOut() const { return clock_.Overdue(delay_); }
    void RestartFrameTime() { clock_.StartFrame(); }

private:
    struct Header {
        int32_t frames = 0;
        Size size;
        int32_t delay = 0;  // milliseconds
    };
    struct IndexEntry {
        uint64_t offset = 0;
        bool key = false;  // decoding can start here
    };
    enum class Reading { Decode, StepOver };

    flcFILE(std::string name, BufferedFile file, Header header, FlcPicture picture);

    static std::optional<Header> ReadHeader(BufferedFile& file);
    void MoveTo(int32_t frame, uint64_t offset);
    FlcResult ReadFrame(Reading reading, Rect& changed);
    bool ReadChunk(ByteReader& frame, Reading reading, Rect& changed);
    void ReportDamage(int chunk, size_t position) const;

    std::string name_;
    BufferedFile file_;
    Header header_;
    FlcPicture picture_;
    std::vector<IndexEntry> index_;
    int32_t counter_ = 0;
    int32_t delay_;
    FrameClock clock_;
};

// The same by name, for other libraries. Colours are 0x00BBGGRR; `changed` may be null.
extern "C" {
flcFILE* flcOpen(const char* name, int32_t bufferSize, int32_t wantMask, int32_t transparent);
void flcClose(flcFILE* file);
int32_t flcNextFrame(flcFILE* file, int32_t lateness, Rect* changed);
int32_t flcFirstFrame(flcFILE* file, Rect* changed);
int32_t flcSeekToFrame(flcFILE* file, int32_t frame);
int32_t flcSeekPrevFrame(flcFILE* file);
int32_t flcSeekNextFrame(flcFILE* file);
int32_t flcSeekFirstFrame(flcFILE* file);
int32_t flcFrameTimeOut(flcFILE* file);
int32_t flcMostPopulorColor(flcFILE* file);
}
