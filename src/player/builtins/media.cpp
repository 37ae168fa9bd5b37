// Built-ins for sounds, which are measured in seconds, and for animations and videos, measured in frames.
#include "core/util/paths.h"
#include "model/document/document.h"
#include "player/builtins/families.h"

namespace {

constexpr double kTenthsInSecond = 10;
constexpr double kSecondsInTenth = 0.1;

SharedMedia FindMedia(BuiltinHost& host, const VALUE& object) {
    const SharedNode node = sysFindObject(host, object);
    return node ? node->Media() : nullptr;
}

// Gives zero when the media layer fails.
template <class Work>
auto OrZero(Work work) -> decltype(work()) {
    try {
        return work();
    } catch (const MciEXPECTION&) {
        return {};
    }
}

SharedMedia FindOpenMedia(BuiltinHost& host, const VALUE& object) {
    const SharedMedia media = FindMedia(host, object);
    return media && media->IsOpen() ? media : nullptr;
}

int32_t ChangeMediaFile(BuiltinHost& host, const VALUE& object, std::string_view file) {
    const SharedMedia media = FindMedia(host, object);
    if (!media) return 0;
    return static_cast<int32_t>(
        media->GetDrawOBJ().SetPropString(media->Sound() ? "SoundFile" : "FileName", file));
}

// Here an object goes by its name or by an INTEGER number only; a BYTE, SHORT or DOUBLE finds nothing.
bool StartPlayMedia(BuiltinHost& host, const VALUE& object) {
    if (!object.IsString() && object.Type() != ScriptType::Integer) return false;
    const SharedMedia media = FindMedia(host, object);
    if (!media) return false;
    PlayFRAME& window = BindingOf(host)->window;
    const PlayTime now = GetPlayTime();
    if (media->PlaysOffPage()) return window.StartAtOnce(media, now);

    media->playStopNodeMedia();
    media->EnterState(NodeState::Holding, now, FromTenths(media->Script().holdScript.holdTime));
    media->flags.Set(NodeFlag::Shown);
    return window.StartNodeMedia(media, now);
}

void EndPlayMedia(BuiltinHost& host, const VALUE& object) {
    if (FindMedia(host, object)) sysEraseAndWait(host, object);
}

double LengthOfAnimationFile(const std::string& file) {
    const AnimKind kind = mediaGetAnimType(utilFileExt(file));
    const OpenAnim anim{mediaOpenAnim(file, kind), kind};
    const int32_t frames = OrZero([&] { return mediaGetAnimLength(anim); });
    mediaCloseAnim(anim);
    return frames;
}

// The file's name as it stands, or else in the title's folder for such media.
std::string FileToMeasure(const MciNODE& media) {
    // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): a medium is either a sound or an animation.
    const std::string& name = media.Sound() ? media.Sound()->soundFile : media.Animation()->fileName;
    return utilFileExists(name) ? name : media.FilePath();
}

double GetMediaLength(BuiltinHost& host, const VALUE& object) {
    const SharedMedia media = FindMedia(host, object);
    if (!media) return 0;
    return OrZero([&]() -> double {
        if (!media->Sound())
            return media->IsOpen() ? mediaGetAnimLength(media->Anim())
                                   : LengthOfAnimationFile(FileToMeasure(*media));
        return (media->IsOpen() ? mediaGetSoundIdLength(media->device)
                                : mediaGetSoundLength(FileToMeasure(*media))) *
               kSecondsInTenth;
    });
}

double GetMediaPos(BuiltinHost& host, const VALUE& object) {
    const SharedMedia media = FindOpenMedia(host, object);
    if (!media) return 0;
    return OrZero([&]() -> double {
        return media->Sound() ? mediaGetSoundPos(media->device) * kSecondsInTenth
                              : mediaGetAnimCurPos(media->Anim());
    });
}

bool SeekMedia(BuiltinHost& host, const VALUE& object, double position) {
    const SharedMedia media = FindOpenMedia(host, object);
    return media && OrZero([&] {
               if (media->Sound()) {
                   mediaSeekSound(media->device, Truncate32(position * kTenthsInSecond));
               } else {
                   mediaSeekAnim(media->Anim(), Truncate32(position));
               }
               return true;
           });
}

bool PauseMedia(BuiltinHost& host, const VALUE& object) {
    const SharedMedia media = FindMedia(host, object);
    return media && media->Pause();
}

bool ContinueMedia(BuiltinHost& host, const VALUE& object) {
    const SharedMedia media = FindMedia(host, object);
    return media && media->Resume();
}

// The script waits while it plays.
bool PlaySimpleSound(BuiltinHost& host, const std::string& file) {
    const PlayerBinding* binding = BindingOf(host);
    if (!binding) return false;
    const VelmoraDoc& title = binding->window.Title();
    const std::string places[] = {file, title.ResolveMediaPath(MediaFolder::Sound, file),
                                  utilFolderOf(title.TitlePath()) + file};
    const auto path = std::ranges::find_if(places, utilFileExists);
    return path != std::end(places) && OrZero([&] {
               mediaCloseSound(mediaPlaySoundFile(*path, {.wait = true}));
               return true;
           });
}

}  // namespace

BuiltinRows MediaBuiltins() {
    return {
        BuiltinRow<ChangeMediaFile>(100, "ChangeMediaFile"),
        BuiltinRow<StartPlayMedia>(101, "StartPlayMedia"),
        BuiltinRow<EndPlayMedia>(102, "EndPlayMedia"),
        BuiltinRow<GetMediaLength>(103, "GetMediaLength"),
        BuiltinRow<GetMediaPos>(104, "GetMediaPos"),
        BuiltinRow<SeekMedia>(105, "SeekMedia"),
        BuiltinRow<PauseMedia>(106, "PauseMedia"),
        BuiltinRow<ContinueMedia>(107, "ContinueMedia"),
        BuiltinRow<PlaySimpleSound>(108, "PlaySimpleSound"),
    };
}
