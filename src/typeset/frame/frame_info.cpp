/*
 * Keeps the optional text record of a frame and moves it to and from an archive. GetFrameTxtINFO
 * creates the record on first use and sets HasText with it. Serialize consults that flag without
 * transferring it, so the flags must be in place before loading.
 */
#include "typeset/frame/frame_info.h"

void FrameTxtINFO::Serialize(ScriptARCHIVE& archive) {
    // The order of transfers is the stored format, shared by loading and saving.
    for (TextPosition* position : {&start, &end}) {
        for (int32_t* field :
             {&position->section, &position->paragraph, &position->offset, &position->inGroup}) {
            archive.Transfer(*field);
        }
    }
    for (int32_t& value : layoutValues) archive.Transfer(value);
    uint32_t lineHandle = 0;  // Means nothing outside the process that wrote it.
    archive.Transfer(lineHandle);

    if (!archive.TransferPresence(text.has_value())) return;
    if (archive.IsLoading()) text.emplace();
    text->Serialize(archive);
}

void FrameINFO::Serialize(ScriptARCHIVE& archive) {
    // Drops the old record, so none survives when the archive holds none.
    if (archive.IsLoading()) attached_.reset();
    if (frameFlag.Has(FrameFlag::HasText) && archive.TransferPresence(attached_ != nullptr)) {
        GetFrameTxtINFO().Serialize(archive);
    }
}

void FrameINFO::Clear() {
    attached_.reset();
    frameFlag = frameFlag & Flags<FrameFlag>{FrameFlag::OwnsItself, FrameFlag::Persistent};
}

StringINFO* FrameINFO::Text() const {
    FrameTxtINFO* info = Attached();
    return info && info->text ? &*info->text : nullptr;
}

FrameTxtINFO& FrameINFO::GetFrameTxtINFO(int32_t startSection) {
    if (!Attached()) {
        attached_ = std::make_unique<FrameTxtINFO>();
        // Applies only on creation; an existing record keeps its start.
        attached_->start.section = startSection;
        frameFlag.Set(FrameFlag::HasText);
    }
    return *attached_;
}
