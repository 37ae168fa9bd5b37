// Reads the tree of pages and objects. Lists and blocks lie wherever the records say, so a damaged file
// can make them loop or multiply; the reader takes neither more depth nor more bytes than an honest
// file would need.
#pragma once

#include <unordered_set>

#include "model/document/document.h"
#include "model/document/title_header.h"

// The two halves of a title, which in a runtime file are the whole file and its end.
struct TitleSource {
    ByteSpan content;
    ByteSpan index;
    TitleFileHEADER header;
};

class TitleLoadCONTEXT {
public:
    TitleLoadCONTEXT(const TitleSource& source, const TitleProgress& progress);

    // Reports what is damaged, and goes on with the rest.
    void ReadTree(PageLIST& pages);

private:
    // A cursor on the records of a list.
    struct OpenList {
        ByteReader records;
        uint32_t count;
    };

    void Report(const TitleLoadStep& step) const;
    OpenList Open(uint32_t position, int depth);
    template <class Node>
    std::unique_ptr<Node> ReadNode(OpenList& list);
    template <class Read>
    void ReadCounted(ByteReader& reader, Read read);

    void ReadObjects(LayoutOBJECT& owner, int depth);
    PageLIST ReadPages(uint32_t position, int depth);
    void ReadBelowPage(PageNODE& page, int depth, int& damagedPages);

    const TitleSource& source_;
    const TitleProgress& progress_;
    std::unordered_set<uint32_t> listsRead_;
    size_t bytesRead_ = 0;
};
