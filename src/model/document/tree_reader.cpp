#include "model/document/tree_reader.h"

#include "core/object/archive.h"
#include "model/document/messages.h"

namespace {

constexpr int kMaxTreeDepth = 100;
constexpr int kMaxMessagesOfAList = 10;

// An honest file has each byte read once. The rest is for what damaged pages read in vain.
constexpr size_t kMaxTimesRead = 4;

template <class Read>
bool Succeeds(Read read) {
    try {
        read();
        return true;
    } catch (const DamagedData&) {
        return false;
    }
}

}  // namespace

TitleLoadCONTEXT::TitleLoadCONTEXT(const TitleSource& source, const TitleProgress& progress)
    : source_(source), progress_(progress) {}

void TitleLoadCONTEXT::ReadTree(PageLIST& pages) {
    Report({.stage = TitleLoadStep::Stage::Start, .nodeTotal = source_.header.nodeTotal});
    if (!Succeeds([&] { pages = ReadPages(source_.header.pageTablePosition, 0); })) {
        ShowTitleMessage(TitleMessage::PageListDamaged);
    }
    Report({.stage = TitleLoadStep::Stage::End});
}

void TitleLoadCONTEXT::Report(const TitleLoadStep& step) const {
    if (progress_) progress_(step);
}

TitleLoadCONTEXT::OpenList TitleLoadCONTEXT::Open(uint32_t position, int depth) {
    ByteReader records = ByteReader(source_.index).At(position);
    const uint32_t count = records.U32();
    if (count > 0 && depth >= kMaxTreeDepth) throw DamagedData("the tree is too deep");
    if (count > 0 && !listsRead_.insert(position).second) throw DamagedData("a list is used twice");
    return {records, count};
}

template <class Read>
void TitleLoadCONTEXT::ReadCounted(ByteReader& reader, Read read) {
    if (bytesRead_ > kMaxTimesRead * (source_.content.size() + source_.index.size())) {
        throw DamagedData("the same bytes are read over and over");
    }
    const size_t start = reader.Position();
    ScriptARCHIVE archive(reader, source_.header.version);
    try {
        read(archive);
    } catch (const DamagedData&) {
        bytesRead_ += reader.Position() - start;
        throw;
    }
    bytesRead_ += reader.Position() - start;
}

template <class Node>
std::unique_ptr<Node> TitleLoadCONTEXT::ReadRecord(OpenList& list) {
    auto node = std::make_unique<Node>();
    ReadCounted(list.records, [&](ScriptARCHIVE& archive) { node->SerializeIndexRecord(archive); });
    return node;
}

// False when the block is damaged. What it had read of it is then the caller's to drop.
bool TitleLoadCONTEXT::ReadContent(LayoutOBJECT& node) {
    const bool read = Succeeds([&] {
        ByteReader block = ByteReader(source_.content).At(node.contentPosition);
        ReadCounted(block, [&](ScriptARCHIVE& archive) { node.SerializeContent(archive); });
    });
    if (!read) return false;
    Report({.stage = TitleLoadStep::Stage::Node, .node = &node});
    return true;
}

void TitleLoadCONTEXT::ListMessages::Show(TitleMessage message, const PageNODE& page) {
    if (shown_ < kMaxMessagesOfAList) ShowTitleMessage(message, page.name);
    // What is said of a page's sub-pages does not count towards the ten.
    if (message != TitleMessage::SubPagesDamaged) ++shown_;
}

// Gives the number of objects left out, with all that they held. Throws only when the list cannot be
// opened, which the owner has to answer for.
int TitleLoadCONTEXT::ReadObjects(LayoutOBJECT& owner, int depth) {
    OpenList list = Open(owner.childListPosition, depth);
    std::vector<std::unique_ptr<ObjectNODE>> objects;
    int leftOut = 0;
    const bool whole = Succeeds([&] {
        for (uint32_t i = 0; i < list.count; ++i) {
            std::unique_ptr<ObjectNODE> object = ReadRecord<ObjectNODE>(list);
            if (ReadContent(*object)) {
                objects.push_back(std::move(object));
            } else {
                ++leftOut;
            }
        }
    });
    if (!whole) ++leftOut;  // and those after it, which nothing can find

    for (std::unique_ptr<ObjectNODE>& object : objects) {
        if (Succeeds([&] { leftOut += ReadObjects(*object, depth + 1); })) {
            owner.AddChild(std::move(object));
        } else {
            ++leftOut;
        }
    }
    return leftOut;
}

// Throws only when there is no such list. If it breaks off, the pages before the break are kept.
PageLIST TitleLoadCONTEXT::ReadPages(uint32_t position, int depth) {
    OpenList list = Open(position, depth);
    PageLIST pages;
    ListMessages messages;
    const bool whole = Succeeds([&] {
        for (uint32_t i = 0; i < list.count; ++i) {
            PageNODE& page = *pages.AddTail(ReadRecord<PageNODE>(list));
            if (!ReadContent(page)) {
                page.ResetScript();
                messages.Show(TitleMessage::PageDamaged, page);
            }
        }
    });
    if (!whole) ShowTitleMessage(TitleMessage::PageListDamaged);

    for (PageNODE& page : pages) ReadBelowPage(page, depth + 1, messages);
    return pages;
}

// A list that cannot be opened costs what it holds, and nothing else of the page.
void TitleLoadCONTEXT::ReadBelowPage(PageNODE& page, int depth, ListMessages& messages) {
    int leftOut = 0;
    if (!Succeeds([&] { leftOut = ReadObjects(page, depth); })) {
        messages.Show(TitleMessage::ObjectsDamaged, page);
    } else if (leftOut > 0) {
        messages.Show(TitleMessage::ObjectsLeftOut, page);
    }

    PageLIST subPages;
    if (!Succeeds([&] { subPages = ReadPages(page.subPageListPosition, depth); })) {
        messages.Show(TitleMessage::SubPagesDamaged, page);
    }
    while (!subPages.Empty()) page.AddSubPage(subPages.DetachAt(0));
}
