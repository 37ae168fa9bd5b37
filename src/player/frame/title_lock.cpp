/*
 * Keeps one process-wide multiset of normalized paths, to which a lock adds its key when built and
 * from which it takes one copy when destroyed.
 */
#include "player/frame/title_lock.h"

#include <set>

#include "platform/files/path.h"
#include "platform/text/gbk.h"

namespace {

std::multiset<std::string>& PlayingTitles() {
    static std::multiset<std::string> keys;
    return keys;
}

std::string KeyOf(std::string_view path) {
    return platform::ToLower(platform::FullPath(path));
}

}  // namespace

TitleLock::TitleLock(std::string_view path)
    : key_(KeyOf(path)), file_(platform::File::Open(path, platform::OpenMode::ReadDenyWrite)) {
    PlayingTitles().insert(key_);
}

TitleLock::~TitleLock() {
    // Takes out one copy, where erase by key would also drop those of other locks on the title.
    PlayingTitles().extract(key_);
}

bool TitleLock::IsPlaying(std::string_view path) {
    return PlayingTitles().contains(KeyOf(path));
}
