/*
 * Opens an FLC or FLI animation, plays it or seeks in it, and offers the same to callers in C.
 * Frames are read in ReadFrame, which takes a whole frame from the file, has ReadChunk pass chunks
 * to the picture and notes the frame's offset in the index. Seeking uses that index to start at a
 * key frame instead of the beginning. Bytes from Take last only until the next Take, so a header
 * is read out before the body is fetched.
 */
#include "media/flc/flc_file.h"

#include <algorithm>
#include <set>

#include "platform/ui/dialogs.h"

namespace {

constexpr size_t kHeaderSize = 128;
constexpr size_t kTypeOffset = 4;
constexpr size_t kSpeedOffset = 16;
constexpr uint16_t kFliType = 0xAF11;
constexpr uint16_t kFlcType = 0xAF12;
constexpr int64_t kFliTicksInSecond = 70;

constexpr size_t kFrameHeaderSize = 16;
constexpr uint16_t kPrefixType = 0xF100;
constexpr size_t kChunkHeaderSize = 6;

// Real frames have a handful, and each may cost as much as the whole picture.
constexpr int kMostChunks = 256;

// Milliseconds. A file that gives no delay plays at the rate of the screens that it was made for.
constexpr int32_t kDefaultDelay = 1000 / kFliTicksInSecond;
constexpr int64_t kLongestDelay = 10 * 60 * 1000;

int32_t BoundedDelay(int64_t delay) {
    return static_cast<int32_t>(std::clamp<int64_t>(delay, 1, kLongestDelay));
}

// Hands the changed rectangle of a reading to a caller in C.
template <class Read>
int32_t ReadInto(Rect* out, Read read) {
    Rect changed;
    const FlcResult result = read(changed);
    // Handed over after a failure too, since chunks before the damage have already altered the
    // picture.
    if (out) *out = changed;
    return result;
}

}  // namespace

std::unique_ptr<flcFILE> flcFILE::Open(const std::string& name, size_t bufferSize,
                                       std::optional<platform::Color> transparent) {
    // Each step runs only if the one before gave a value, so testing the frame alone covers a
    // missing file, a bad header and an unusable size.
    std::optional<BufferedFile> file = BufferedFile::Open(name, bufferSize);
    const std::optional<Header> header = file ? ReadHeader(*file) : std::nullopt;
    std::optional<IndexedFrame> frame =
        header ? IndexedFrame::Create(header->size, transparent.has_value()) : std::nullopt;
    if (!frame) return nullptr;
    return std::unique_ptr<flcFILE>(
        new flcFILE(name, std::move(*file), *header, FlcPicture(std::move(*frame), transparent)));
}

flcFILE::flcFILE(std::string name, BufferedFile file, Header header, FlcPicture picture)
    : name_(std::move(name)),
      file_(std::move(file)),
      header_(header),
      picture_(std::move(picture)),
      index_(header.frames),
      delay_(header.delay) {}

std::optional<flcFILE::Header> flcFILE::ReadHeader(BufferedFile& file) {
    ByteReader bytes(file.Take(kHeaderSize));
    if (bytes.Size() < kHeaderSize) return std::nullopt;
    bytes.Seek(kTypeOffset);
    const uint16_t type = bytes.U16();
    if (type != kFliType && type != kFlcType) return std::nullopt;

    Header header;
    header.frames = bytes.U16() + 1;  // with the ring frame
    // Braces make the reads happen from left to right; arguments in parentheses would have no
    // fixed order.
    header.size = {bytes.U16(), bytes.U16()};
    // An FLI counts in 70ths of a second, an FLC in milliseconds: an FLI speed of 5 gives 5 * 1000
    // / 70 = 71.
    const int64_t speed = bytes.At(kSpeedOffset).U32();
    header.delay = speed == 0 ? kDefaultDelay
                              : BoundedDelay(type == kFliType ? speed * 1000 / kFliTicksInSecond : speed);
    return header;
}

// Starts from the header's delay, so that calls do not compound: 70 ms at 200 percent gives 35,
// then 50 percent gives 140.
void flcFILE::ScaleSpeed(int32_t percent) {
    delay_ = percent > 0 ? BoundedDelay(int64_t{header_.delay} * 100 / percent) : header_.delay;
}

FlcResult flcFILE::NextFrame(int32_t lateness, Rect& changed) {
    // Comes before the reading, so that the time spent decoding is part of the frame's delay.
    clock_.StartFrame(lateness);
    return ReadFrame(Reading::Decode, changed);
}

FlcResult flcFILE::FirstFrame(Rect& changed) {
    MoveTo(0, kHeaderSize);
    return NextFrame(0, changed);
}

FlcResult flcFILE::SeekToFrame(int32_t frame) {
    if (frame < 0) return kFlcFailed;
    if (frame == counter_) return kFlcOk;
    // Goes back to the nearest noted key frame, or to the first, and decodes forward: with a key
    // at 7, frame 10 means reading 7 to 10 and leaves the counter at 11.
    int32_t start = std::min(frame, FrameCount() - 1);
    while (start > 0 && !index_[start].key) --start;
    // The first frame may have no entry yet, but its place is known: right after the header.
    MoveTo(start, start > 0 ? index_[start].offset : kHeaderSize);

    Rect changed;
    FlcResult result = kFlcOk;
    while (result == kFlcOk && counter_ <= frame) result = NextFrame(0, changed);
    return result;
}

FlcResult flcFILE::SeekNextFrame() {
    Rect changed;
    clock_.StartFrame();
    return ReadFrame(Reading::StepOver, changed);
}

FlcResult flcFILE::SeekFirstFrame() {
    MoveTo(0, kHeaderSize);
    return SeekNextFrame();
}

void flcFILE::MoveTo(int32_t frame, uint64_t offset) {
    counter_ = frame;
    file_.Seek(offset);
}

// frame = u32 size, u16 type, u16 chunks, 8 unused bytes, chunks
FlcResult flcFILE::ReadFrame(Reading reading, Rect& changed) {
    IndexEntry entry{.offset = file_.Position()};
    ByteReader header(file_.Take(kFrameHeaderSize));
    if (header.Size() < kFrameHeaderSize) return kFlcEndOfData;
    const size_t size = header.U32();
    const int chunks = header.U16() == kPrefixType ? 0 : header.U16();

    int chunk = 0;
    ByteReader body;
    try {
        // Tested first, as a size below 16 would wrap around to a huge one in the subtraction.
        if (size < kFrameHeaderSize || chunks > kMostChunks) throw DamagedData("impossible FLC frame");
        // Taking the whole body puts the file at the next frame, whatever the chunks leave unread.
        body = ByteReader(file_.Take(size - kFrameHeaderSize));
        for (; chunk < chunks; ++chunk) entry.key |= ReadChunk(body, reading, changed);
    } catch (const DamagedData&) {
        // The counter and the index stay as they were, but chunks already applied remain in the
        // picture.
        ReportDamage(chunk, body.Position());
        return kFlcFailed;
    }
    if (counter_ < FrameCount()) index_[counter_] = entry;
    ++counter_;
    return kFlcOk;
}

// chunk = u32 size, u16 type, data. True for a chunk that marks a key frame.
bool flcFILE::ReadChunk(ByteReader& frame, Reading reading, Rect& changed) {
    const size_t start = frame.Position();
    const size_t size = frame.U32();
    const auto type = static_cast<FlcChunk>(frame.U16());
    const bool key = reading == Reading::StepOver && (type == FlcChunk::Black || type == FlcChunk::Copy);
    if (reading == Reading::Decode || key) changed = changed.United(picture_.Apply(type, frame));

    // Some writers get the size of a frame's last chunk wrong, so it counts only when something follows.
    if (!frame.AtEnd()) {
        // The size includes these 6 bytes; with 0 the same chunk would be read again.
        if (size < kChunkHeaderSize) throw DamagedData("impossible FLC chunk");
        frame.Seek(std::min(start + size, frame.Size()));
    }
    return key;
}

void flcFILE::ReportDamage(int chunk, size_t position) const {
    // Shared by all animations until the program ends, so reopening a damaged file by the same
    // name brings no second box.
    static std::set<std::string> reported;
    if (!reported.insert(name_).second) return;
    platform::ShowMessageBox({.text = "CurFrame = " + std::to_string(counter_) +
                                      "\nCurChunk = " + std::to_string(chunk) +
                                      "\nCurToken = " + std::to_string(position) + "\n",
                              .caption = "Title",
                              .icon = platform::MessageBox::Icon::None});
}

flcFILE* flcOpen(const char* name, int32_t bufferSize, int32_t wantMask, int32_t transparent) {
    const auto color = wantMask ? std::optional(platform::Color::FromBgr(transparent)) : std::nullopt;
    // The caller owns the object now and must hand it to flcClose. A buffer size of 0 reads just
    // the bytes asked for.
    return flcFILE::Open(name, std::max(bufferSize, 0), color).release();
}

void flcClose(flcFILE* file) {
    delete file;
}

int32_t flcNextFrame(flcFILE* file, int32_t lateness, Rect* changed) {
    return ReadInto(changed, [&](Rect& area) { return file->NextFrame(lateness, area); });
}

int32_t flcFirstFrame(flcFILE* file, Rect* changed) {
    return ReadInto(changed, [&](Rect& area) { return file->FirstFrame(area); });
}

int32_t flcSeekToFrame(flcFILE* file, int32_t frame) {
    return file->SeekToFrame(frame);
}

int32_t flcSeekPrevFrame(flcFILE* file) {
    return file->SeekToFrame(file->Counter() - 1);
}

int32_t flcSeekNextFrame(flcFILE* file) {
    return file->SeekNextFrame();
}

int32_t flcSeekFirstFrame(flcFILE* file) {
    return file->SeekFirstFrame();
}

int32_t flcFrameTimeOut(flcFILE* file) {
    return file->FrameTimeOut();
}

int32_t flcMostPopulorColor(flcFILE* file) {
    return static_cast<int32_t>(file->Picture().Frame().MostFrequentColor().Bgr());
}
