// Titles that a title opens, in its own window or in a new one.
#include "core/util/paths.h"
#include "model/document/document.h"
#include "platform/text/gbk.h"
#include "player/frame/play_frame.h"

namespace {

constexpr std::string_view kContentExtension = ".kxl";
constexpr std::string_view kRuntimeExtension = ".kxr";

// Null when the file cannot be read, which the document has reported.
SharedTitle OpenContentTitle(const std::string& path) {
    auto title = std::make_shared<VelmoraDoc>();
    return title->OpenContentFile(path) ? title : nullptr;
}

SharedTitle OpenRuntimeTitle(const std::string& path) {
    auto title = std::make_shared<VelmoraDoc>();
    return title->OpenRuntimeFile(path) ? title : nullptr;
}

struct TitleFile {
    std::string path;
    SharedTitle (*open)(const std::string&);
};

bool HasDrive(std::string_view name) {
    constexpr size_t kShortestFullPath = 4;
    return name.size() >= kShortestFullPath && name[1] == ':';
}

// The file that the path names, which without a title's extension is the runtime file; then the other kind.
std::array<TitleFile, 2> FilesOf(const std::string& path) {
    const std::string lower = platform::ToLower(path);
    const TitleFile content{utilChangeExt(path, kContentExtension), OpenContentTitle};
    const TitleFile runtime{utilChangeExt(path, kRuntimeExtension), OpenRuntimeTitle};
    if (lower.find(kContentExtension) != lower.npos) return {TitleFile{path, OpenContentTitle}, runtime};
    if (lower.find(kRuntimeExtension) != lower.npos) return {TitleFile{path, OpenRuntimeTitle}, content};
    return {runtime, content};
}

// Null when the title is playing already or cannot be read. A missing file is reported only when the other
// is missing too, and then once.
SharedTitle OpenOtherTitle(const std::string& path) {
    const auto [first, second] = FilesOf(path);
    if (TitleLock::IsPlaying(first.path)) return nullptr;
    const bool hasSecond = utilFileExists(second.path);
    if (utilFileExists(first.path) || !hasSecond) {
        if (SharedTitle title = first.open(first.path)) return title;
    }
    return hasSecond && !TitleLock::IsPlaying(second.path) ? second.open(second.path) : nullptr;
}

}  // namespace

void PlayFRAME::PlayOtherTitle(std::string_view name, bool newWindow, std::string_view pageName,
                               int32_t gotoState) {
    if (guards_.pagesFrozen) return;
    const SharedTitle title =
        OpenOtherTitle(HasDrive(name) ? std::string(name) : utilJoinPath(title_->titleScript.mainDir, name));
    if (!title) return;
    PageNODE* page = title->FindPage(pageName);

    if (!newWindow) {
        CloseTitle();
        TakeTitle(title);
        return EnterFirstPage(page, gotoState);
    }
    std::erase_if(ownedWindows_, [](const auto& window) { return !window->Exists(); });
    auto window = std::make_unique<PlayFRAME>(host_);
    if (!window->SetupPlayWindow(title, Handle())) return;
    ownedWindows_.emplace_back(std::move(window))->StartPlaying(page, page ? gotoState : 0);
}
