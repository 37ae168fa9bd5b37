// Reads the tree of pages and objects. Lists and blocks lie wherever the records say, so a damaged file
// can make them loop or multiply; the reader takes neither more depth nor more bytes than an honest
// file would need.
//
// A record tells where the next one lies only once it has been read whole, but a content block and a
// list of children are found by the record that names them. So a damaged block costs its own node and
// nothing beside it: a page keeps its name and its children, and an object is left out. A list that
// cannot be opened costs what it holds, and its page keeps the rest.
#pragma once

#include <unordered_set>

#include "model/document/document.h"
#include "model/document/messages.h"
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

    // What one list of pages tells of its pages. After ten, the user has understood.
    class ListMessages {
    public:
        void Show(TitleMessage message, const PageNODE& page);

    private:
        int shown_ = 0;
    };

    void Report(const TitleLoadStep& step) const;
    OpenList Open(uint32_t position, int depth);
    template <class Node>
    std::unique_ptr<Node> ReadRecord(OpenList& list);
    bool ReadContent(LayoutOBJECT& node);
    template <class Read>
    void ReadCounted(ByteReader& reader, Read read);

    int ReadObjects(LayoutOBJECT& owner, int depth);
    PageLIST ReadPages(uint32_t position, int depth);
    void ReadBelowPage(PageNODE& page, int depth, ListMessages& messages);

    const TitleSource& source_;
    const TitleProgress& progress_;
    std::unordered_set<uint32_t> listsRead_;
    size_t bytesRead_ = 0;
};
