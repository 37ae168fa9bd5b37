// What each file of the codec module contributes to platform::Codecs.
#pragma once

#include "platform/media/codecs.h"

namespace platform::codecs {

std::unique_ptr<SoundSource> OpenSound(const std::string& hostPath);
std::unique_ptr<VideoSource> OpenVideo(const std::string& hostPath);
std::unique_ptr<Synthesizer> OpenSynthesizer();
std::unique_ptr<DiscSource> OpenDisc(const std::string& hostPath);
std::unique_ptr<Speaker> OpenSpeaker(Speaker::Feed feed);

// Owns an object of a C library, whose `Free` takes either the pointer or the pointer's address.
template <auto Free>
struct FreeWith {
    template <class Object>
    void operator()(Object* object) const {
        if constexpr (requires { Free(object); }) {
            Free(object);
        } else {
            Free(&object);
        }
    }
};
template <class Object, auto Free>
using Owned = std::unique_ptr<Object, FreeWith<Free>>;

}  // namespace platform::codecs
