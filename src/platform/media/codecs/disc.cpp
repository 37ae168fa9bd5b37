// Audio CDs and their cue/bin images, read digitally through libcdio.
#include <cdio/cdio.h>
#include <cdio/logging.h>

#include "platform/media/codecs/module.h"

namespace platform::codecs {
namespace {

// Positions in this class count samples while libcdio counts sectors; this converts between them.
constexpr int64_t kSectorSamples = CDIO_CD_FRAMESIZE_RAW / sizeof(StereoSample);
constexpr int64_t kSectorsAtOnce = 8;

// Reads through a block of a few sectors kept between calls, so that small reads need not each go
// to the disc. ReadContents must succeed before anything is read.
class CdioDisc final : public DiscSource {
public:
    explicit CdioDisc(CdIo_t* disc) : disc_(disc) {}

    // False for an empty drive or a table of contents that is out of order.
    bool ReadContents() {
        const track_t first = cdio_get_first_track_num(disc_.get());
        const track_t count = cdio_get_num_tracks(disc_.get());
        if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0) return false;
        for (track_t track = first; track < first + count; ++track) {
            starts_.push_back(cdio_get_track_lsn(disc_.get(), track) * kSectorSamples);
            audible_.push_back(cdio_get_track_format(disc_.get(), track) == TRACK_FORMAT_AUDIO);
        }
        end_ = cdio_get_track_lsn(disc_.get(), CDIO_CDROM_LEADOUT_TRACK) * kSectorSamples;
        // ReadBlock searches the starts by bisection and so needs them sorted. A negative sector
        // number for any track or for the lead-out fails one of these tests.
        return starts_.front() >= 0 && std::ranges::is_sorted(starts_) && starts_.back() <= end_;
    }

    const std::vector<int64_t>& TrackStarts() const override { return starts_; }
    MediaTime Length() const override { return kSampleCadence.TimeOf(end_); }
    // Only notes the position; the disc is not touched until the next Read falls outside the
    // block.
    void Seek(int64_t sample) override { wanted_ = sample; }

    // Gives fewer samples than asked for only at the end of the disc, and none from there on.
    size_t Read(std::span<StereoSample> samples) override {
        size_t done = 0;
        while (done < samples.size() && wanted_ < end_) {
            // The block is empty at first, so the first read always loads one.
            if (wanted_ < blockStart_ || wanted_ >= blockStart_ + std::ssize(block_)) ReadBlock();
            const size_t offset = wanted_ - blockStart_;
            const size_t count = std::min(samples.size() - done, block_.size() - offset);
            std::copy_n(block_.begin() + offset, count, samples.begin() + done);
            done += count;
            wanted_ += static_cast<int64_t>(count);
        }
        return done;
    }

private:
    // A block never runs into the next track, which may hold data.
    void ReadBlock() {
        // The first track that starts after the wanted sample; the one before it holds the sample.
        const auto next = std::ranges::upper_bound(starts_, wanted_);
        const int64_t trackEnd = next == starts_.end() ? end_ : *next;
        const int64_t sector = wanted_ / kSectorSamples;
        // With the next track at sector 100 and the wanted sample in sector 97, three sectors are
        // read instead of eight.
        const int64_t sectors = std::min(kSectorsAtOnce, trackEnd / kSectorSamples - sector);
        blockStart_ = sector * kSectorSamples;
        // Blank samples come first, so a data track plays as silence without being read.
        block_.assign(sectors * kSectorSamples, {});
        // A position before the first track has no entry in audible_.
        if (next != starts_.begin() && audible_[next - starts_.begin() - 1]) {
            cdio_read_audio_sectors(disc_.get(), block_.data(), static_cast<lsn_t>(sector), sectors);
        }
    }

    Owned<CdIo_t, cdio_destroy> disc_;
    // Both lists have one entry for each track, in the same order.
    std::vector<int64_t> starts_;
    std::vector<bool> audible_;
    int64_t end_ = 0;

    std::vector<StereoSample> block_;
    int64_t blockStart_ = 0;
    int64_t wanted_ = 0;
};

}  // namespace

std::unique_ptr<DiscSource> OpenDisc(const std::string& hostPath) {
    // The library's own handler ends the process on an error.
    cdio_log_set_handler([](cdio_log_level_t, const char*) {});
    CdIo_t* opened =
        hostPath.empty() ? cdio_open(nullptr, DRIVER_DEVICE) : cdio_open(hostPath.c_str(), DRIVER_UNKNOWN);
    if (!opened) return nullptr;
    auto disc = std::make_unique<CdioDisc>(opened);
    // When the contents are refused, the disc object is destroyed on return.
    return disc->ReadContents() ? std::move(disc) : nullptr;
}

}  // namespace platform::codecs
