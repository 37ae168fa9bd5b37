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
std::unique_ptr<Node> TitleLoadCONTEXT::ReadNode(OpenList& list) {
    auto node = std::make_unique<Node>();
    ReadCounted(list.records, [&](ScriptARCHIVE& archive) { node->SerializeIndexRecord(archive); });
    ByteReader block = ByteReader(source_.content).At(node->contentPosition);
    ReadCounted(block, [&](ScriptARCHIVE& archive) { node->SerializeContent(archive); });
    Report({.stage = TitleLoadStep::Stage::Node, .node = node.get()});
    return node;
}

// Catches nothing: the page that the objects are on is what gets given up.
void TitleLoadCONTEXT::ReadObjects(LayoutOBJECT& owner, int depth) {
    OpenList list = Open(owner.childListPosition, depth);
    for (uint32_t i = 0; i < list.count; ++i) owner.AddChild(ReadNode<ObjectNODE>(list));
    for (ObjectNODE& object : owner.Children()) ReadObjects(object, depth + 1);
}

// Throws only when there is no such list. If it breaks off, the pages before the break are kept.
PageLIST TitleLoadCONTEXT::ReadPages(uint32_t position, int depth) {
    OpenList list = Open(position, depth);
    PageLIST pages;
    const bool whole = Succeeds([&] {
        for (uint32_t i = 0; i < list.count; ++i) pages.AddTail(ReadNode<PageNODE>(list));
    });
    if (!whole) ShowTitleMessage(TitleMessage::PageListDamaged);

    int damagedPages = 0;
    for (PageNODE& page : pages) ReadBelowPage(page, depth + 1, damagedPages);
    return pages;
}

void TitleLoadCONTEXT::ReadBelowPage(PageNODE& page, int depth, int& damagedPages) {
    const uint32_t subPagesAt = page.subPageListPosition;
    const auto giveUp = [&](TitleMessage message) {
        if (damagedPages < kMaxMessagesOfAList) ShowTitleMessage(message, page.name);
        if (message == TitleMessage::ObjectsDamaged) ++damagedPages;
        page.Reset();
    };

    if (!Succeeds([&] { ReadObjects(page, depth); })) giveUp(TitleMessage::ObjectsDamaged);

    PageLIST subPages;
    if (!Succeeds([&] { subPages = ReadPages(subPagesAt, depth); })) giveUp(TitleMessage::SubPagesDamaged);
    while (!subPages.Empty()) page.AddSubPage(subPages.DetachAt(0));
}
