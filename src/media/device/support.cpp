#include "media/media.h"

namespace {

MediaSupport support;

}  // namespace

void mediaSetSupport(MediaSupport found) {
    support = found;
}

bool mediaSoundUsesActiveMovie() {
    return support.movieLibrary;
}

bool mediaAnimUsesActiveMovie() {
    return support.movieLibrary && support.rendererRegistered;
}
