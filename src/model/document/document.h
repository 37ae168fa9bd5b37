// An open title: its properties, its global script and its tree of pages.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/layout/layout.h"
#include "model/title/title_script.h"

// Which of a title's folders a media file lies in.
enum class MediaFolder { Image, Sound, Animation, Video };

// Reading the tree reports its start, each node as it is read, and its end.
struct TitleLoadStep {
    enum class Stage { Start, Node, End };

    Stage stage;
    uint32_t nodeTotal = 0;              // at the start: as the header claims
    const LayoutOBJECT* node = nullptr;  // not yet in the tree
};
using TitleProgress = std::function<void(const TitleLoadStep&)>;

struct TitleSource;

class VelmoraDoc {
public:
    // Installs the classes of this layer; text frames must have been installed before a title is opened.
    VelmoraDoc();

    // A refused title has been reported in a message box. So has damage among its pages and objects,
    // which costs what it reaches without failing the title.
    bool OpenContentFile(std::string_view path, const TitleProgress& progress = {});
    bool OpenRuntimeFile(std::string_view path);

    // Null where there is no such page. Names match exactly.
    PageNODE* GetFirstPage() const { return pages.Head(); }
    PageNODE* FindPage(std::string_view name) const { return FindPageNamed(pages, name); }
    // A path that begins with a backslash starts at the top-level pages. Any other leads through the
    // sub-pages of `start` or, without one, is the name of a top-level page.
    PageNODE* FindPageByPath(const PageNODE* start, std::string_view path) const;

    PageNODE* GetCurrentPage() const { return currentPage_; }
    void SetCurrentPage(PageNODE* page) { currentPage_ = page; }

    // A name with a drive or a leading backslash stands as it is. Any other lies in the title's folder
    // of that kind or, if it is not there and there is a fallback folder, in that one's.
    std::string ResolveMediaPath(MediaFolder kind, std::string_view name) const;
    std::string GetMediaFolder(MediaFolder kind) const;
    std::string GetFallbackMediaFolder(MediaFolder kind) const;

    // As it was given for opening.
    const std::string& TitlePath() const { return titlePath_; }
    FormatVersion VersionRead() const { return versionRead_; }

    // What the index part holds before its lists.
    void SerializeTitle(ScriptARCHIVE& archive);

    std::string titleText;  // kept, but not used
    TitleSCRIPT titleScript;
    std::string globalScript;
    std::string furtherText;  // kept, but not used
    PageLIST pages;
    std::string fallbackMediaFolder;

private:
    void ReadTitle(std::string_view path, const TitleSource& source, const TitleProgress& progress);
    const std::string& SubFolder(MediaFolder kind) const;

    PageNODE* currentPage_ = nullptr;
    std::string titlePath_;
    FormatVersion versionRead_ = kCurrentFormat;
};
