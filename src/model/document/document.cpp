/*
 * Opens a title from a content and index pair or from one runtime file, and resolves page and
 * media paths in it. Both ways of opening end in ReadTitle, which reads the title's own data, then
 * the page tree, and only then sets the current page and the path. Failures on the way travel as
 * exceptions to ReportingRefusal, which turns them into a message and a false result.
 */
#include "model/document/document.h"

#include "core/object/archive.h"
#include "core/util/paths.h"
#include "model/classes.h"
#include "model/document/messages.h"
#include "model/document/tree_reader.h"
#include "platform/files/file.h"
#include "platform/files/path.h"

namespace {

constexpr FormatVersion kFirstWithGlobalScript = MakeFormatVersion(1, 12);
constexpr std::string_view kIndexExtension = ".idx";

// Ends the opening of a title.
struct Refusal {
    TitleMessage reason;
};

platform::MappedFile OpenOrRefuse(std::string_view path, platform::OpenMode mode, TitleMessage reason) {
    std::optional<platform::MappedFile> file = platform::MappedFile::Open(path, mode);
    if (!file) throw Refusal{reason};
    return std::move(*file);
}

TitleFileHEADER HeaderOrRefuse(ByteSpan file) {
    const std::optional<TitleFileHEADER> header = TitleFileHEADER::Read(file);
    if (!header) throw Refusal{TitleMessage::NotATitle};
    return *header;
}

// Exceptions other than these two pass through to the caller.
template <class Open>
bool ReportingRefusal(Open open) {
    try {
        open();
        return true;
    } catch (const Refusal& refusal) {
        ShowTitleMessage(refusal.reason);
    } catch (const DamagedData&) {
        ShowTitleMessage(TitleMessage::CannotRead);
    }
    return false;
}

}  // namespace

VelmoraDoc::VelmoraDoc() {
    InstallModelClasses();
}

bool VelmoraDoc::OpenContentFile(std::string_view path, const TitleProgress& progress) {
    return ReportingRefusal([&] {
        constexpr auto kMode = platform::OpenMode::ReadDenyWrite;
        // For t.kxl this opens t.idx. The index comes first, so if both files are missing the user
        // is told CannotOpen, not CannotRead.
        const auto index =
            OpenOrRefuse(utilChangeExt(path, kIndexExtension), kMode, TitleMessage::CannotOpen);
        const auto content = OpenOrRefuse(path, kMode, TitleMessage::CannotRead);

        const FormatVersion version = HeaderOrRefuse(content.Bytes()).version;
        TitleFileHEADER header = HeaderOrRefuse(index.Bytes());
        if (version > kCurrentFormat) throw Refusal{TitleMessage::TooNew};
        // Positions and the node total come from the index file, but the content file's version
        // decides how both are parsed.
        header.version = version;
        ReadTitle(path, {content.Bytes(), index.Bytes(), header}, progress);
    });
}

// Unlike a content file, a runtime file is read whatever its version.
bool VelmoraDoc::OpenRuntimeFile(std::string_view path) {
    return ReportingRefusal([&] {
        const auto file = OpenOrRefuse(path, platform::OpenMode::Read, TitleMessage::CannotOpen);
        const TitleFileHEADER header = HeaderOrRefuse(file.Bytes());
        // Content positions count from the start of the file, index positions from indexBase. With
        // indexBase 1000 and pageTablePosition 300, the page list starts at byte 1300.
        ReadTitle(path, {file.Bytes(), ByteReader(file.Bytes()).At(header.indexBase).Rest(), header}, {});
    });
}

void VelmoraDoc::SerializeTitle(ScriptARCHIVE& archive) {
    archive.Transfer(titleText);
    archive.TransferObject(titleScript);
    // Titles before 1.12 do not hold these two strings; reading them would take bytes that belong
    // to something else.
    if (archive.Version() < kFirstWithGlobalScript) return;
    archive.Transfer(globalScript);
    archive.Transfer(furtherText);
}

void VelmoraDoc::ReadTitle(std::string_view path, const TitleSource& source, const TitleProgress& progress) {
    versionRead_ = source.header.version;
    // The title's data follows the index header directly. ReadTree finds its lists by position, so
    // it does not depend on where this reader stops.
    ByteReader reader = ByteReader(source.index).At(TitleFileHEADER::kSize);
    ScriptARCHIVE archive(reader, versionRead_);
    SerializeTitle(archive);
    // In full, since the current folder does not stay what it is.
    titleScript.mainDir = utilFolderOf(platform::FullPath(path));

    TitleLoadCONTEXT(source, progress).ReadTree(pages);
    // Points into the tree just read, so it has to follow ReadTree. Null when no page was read.
    currentPage_ = GetFirstPage();
    titlePath_ = path;
}

PageNODE* VelmoraDoc::FindPageByPath(const PageNODE* start, std::string_view path) const {
    if (path.starts_with('\\')) return FindPageAtPath(pages, path.substr(1));
    return start ? start->FindSubPageByPath(path) : FindPage(path);
}

const std::string& VelmoraDoc::SubFolder(MediaFolder kind) const {
    // In the order of MediaFolder, whose value is the index: Animation is 2 and gives animDir.
    static constexpr std::array kFolders = {&TitleSCRIPT::imageDir, &TitleSCRIPT::soundDir,
                                            &TitleSCRIPT::animDir, &TitleSCRIPT::videoDir};
    return titleScript.*kFolders.at(static_cast<size_t>(kind));
}

std::string VelmoraDoc::GetMediaFolder(MediaFolder kind) const {
    return utilJoinPath(titleScript.mainDir, SubFolder(kind));
}

std::string VelmoraDoc::GetFallbackMediaFolder(MediaFolder kind) const {
    return utilJoinPath(fallbackMediaFolder, SubFolder(kind));
}

std::string VelmoraDoc::ResolveMediaPath(MediaFolder kind, std::string_view name) const {
    if (name.starts_with('\\') || (name.size() > 1 && name[1] == ':')) return std::string(name);
    std::string path = utilJoinPath(GetMediaFolder(kind), name);
    // Existence is checked only when there is a fallback folder. A file missing from both yields
    // the fallback path, so a result does not prove that the file exists.
    if (fallbackMediaFolder.empty() || utilFileExists(path)) return path;
    return utilJoinPath(GetFallbackMediaFolder(kind), name);
}
