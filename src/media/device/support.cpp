/*
 * Keeps the process-wide answer to whether sounds and animations go through the movie library.
 */
#include "media/media.h"

#include <utility>

namespace {

MediaSupport support;

}  // namespace

std::shared_future<bool> mediaAnswered(bool answer) {
    std::promise<bool> known;
    known.set_value(answer);
    return known.get_future().share();
}

void mediaSetSupport(MediaSupport found) {
    support = std::move(found);
}

bool mediaSoundUsesActiveMovie() {
    // An unset future counts as no; a set one makes get() wait for its answer.
    return support.movieLibrary.valid() && support.movieLibrary.get();
}

bool mediaAnimUsesActiveMovie() {
    return mediaSoundUsesActiveMovie() && support.rendererRegistered;
}
