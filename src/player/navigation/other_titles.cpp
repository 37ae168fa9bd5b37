// Titles that a title opens, in its own window or in a new one.
#include "core/util/paths.h"
#include "model/document/document.h"
#include "platform/text/gbk.h"
#include "player/frame/play_frame.h"

namespace {

constexpr std::string_view kContentExtension = ".kxl";
constexpr std::string_view kRuntimeExtension = ".kxr";

struct TitleFile {
    std::string path;
    bool isContentFile = false;
};

bool HasDrive(std::string_view name) {
    constexpr size_t kShortestFullPath = 4;
    return name.size() >= kShortestFullPath && name[1] == ':';
}

// The file that the path names, which without a title's extension is the runtime file; then the other kind.
std::vector<TitleFile> FilesToTry(const std::string& path) {
    const auto mentions = [lower = platform::ToLower(path)](std::string_view extension) {
        return lower.find(extension) != std::string::npos;
    };
    const TitleFile content{mentions(kContentExtension) ? path : utilChangeExt(path, kContentExtension),
                            true};
    const TitleFile runtime{utilChangeExt(path, kRuntimeExtension)};
    std::vector files = content.path == path
                            ? std::vector{content, runtime}
                            : std::vector{mentions(kRuntimeExtension) ? TitleFile{path} : runtime, content};
    // A missing file is reported only when there is no other, and then once.
    if (!utilFileExists(files.back().path)) {
        files.pop_back();
    } else if (!utilFileExists(files.front().path)) {
        files.erase(files.begin());
    }
    return files;
}

// Null when the title is playing already, and when it cannot be read, which the document has reported.
SharedTitle OpenOtherTitle(const std::string& path) {
    for (const TitleFile& file : FilesToTry(path)) {
        if (TitleLock::IsPlaying(file.path)) return nullptr;
        auto title = std::make_shared<VelmoraDoc>();
        if (file.isContentFile ? title->OpenContentFile(file.path) : title->OpenRuntimeFile(file.path))
            return title;
    }
    return nullptr;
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
