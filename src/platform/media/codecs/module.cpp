/*
 * Gives the process one shared, stateless object that implements Codecs by passing each call on to
 * the function of the same name in platform::codecs.
 */
#include "platform/media/codecs/module.h"

namespace platform {
namespace {

class Module final : public Codecs {
public:
    std::unique_ptr<SoundSource> OpenSound(const std::string& hostPath) const override {
        // The qualifier is needed: a bare OpenSound would name this member and recurse without
        // end.
        return codecs::OpenSound(hostPath);
    }
    std::unique_ptr<VideoSource> OpenVideo(const std::string& hostPath) const override {
        return codecs::OpenVideo(hostPath);
    }
    std::unique_ptr<Synthesizer> OpenSynthesizer() const override { return codecs::OpenSynthesizer(); }
    std::unique_ptr<DiscSource> OpenDisc(const std::string& hostPath) const override {
        return codecs::OpenDisc(hostPath);
    }
    std::unique_ptr<Speaker> OpenSpeaker(Speaker::Feed feed) const override {
        return codecs::OpenSpeaker(std::move(feed));
    }
};

}  // namespace
}  // namespace platform

const platform::Codecs* PlatformCodecs() {
    // Built on the first call; the caller must not delete it.
    static const platform::Module module;
    return &module;
}
