/*
 * Turns a document into a content part, with a block for each node, and an index part, with the
 * title's data and the lists of node records. Records hold positions, so whatever a record points
 * to is written before it, and the index header goes in last. Saving also updates the nodes'
 * positions and flags, so afterwards the document matches the files returned.
 */
#include "model/document/title_writer.h"

#include <algorithm>

#include "core/object/archive.h"
#include "model/document/title_header.h"

namespace {

void OverwriteHeader(std::vector<uint8_t>& file, TitleFileKind kind, const TitleFileHEADER& header) {
    ByteWriter bytes;
    header.Write(kind, bytes);
    std::ranges::copy(bytes.View(), file.begin());
}

uint32_t EndOf(const ByteWriter& file) {
    return static_cast<uint32_t>(file.Size());
}

class TitleWriter {
public:
    explicit TitleWriter(ByteSpan earlierContent) {
        const auto earlier = TitleFileHEADER::Read(earlierContent);
        // An empty span has no signature, so it leads to a full save.
        saveAll_ = !earlier || earlier->version != kCurrentFormat;
        if (saveAll_) {
            header_.Write(TitleFileKind::Content, content_);
        } else {
            content_.Bytes(earlierContent);
        }
        // Holds the place of the header, whose positions and node total are known only at the end.
        index_.Zeros(TitleFileHEADER::kSize);
    }

    TitleFiles Write(VelmoraDoc& document) {
        document.SerializeTitle(indexArchive_);
        header_.pageTablePosition = WriteList(document.pages);
        TitleFiles files{content_.Take(), index_.Take()};
        OverwriteHeader(files.index, TitleFileKind::Index, header_);
        return files;
    }

private:
    // What hangs below the nodes goes first, so that their records can say where it is.
    template <class Node>
    uint32_t WriteList(const MyLIST0<Node>& nodes) {
        for (Node& node : nodes) {
            node.childListPosition = WriteList(node.Children());
            if constexpr (std::is_same_v<Node, PageNODE>)
                node.subPageListPosition = WriteList(node.SubPages());
        }
        // An empty list is written too, as a count of 0, so each position leads to a list. The
        // records follow the count without a gap, since a reader finds the next one only by
        // finishing the last.
        const uint32_t position = EndOf(index_);
        indexArchive_.StoreLong(nodes.Count());
        for (Node& node : nodes) WriteNode(node);
        return position;
    }

    void WriteNode(LayoutOBJECT& node) {
        // Position 0 lies within the header, where no block can start, so it can stand for
        // unsaved.
        const bool neverSaved = node.contentPosition == 0;
        if (saveAll_ || neverSaved || node.flags.Has(LayoutFlag::Changed)) {
            // A changed node gets a new block at the end; its old one stays in the file, but no
            // record names it.
            node.contentPosition = EndOf(content_);
            node.SerializeContent(contentArchive_);
        }
        node.SerializeIndexRecord(indexArchive_);
        ++header_.nodeTotal;
    }

    // Members are built in this order, and the archives take the writers, so the writers have to
    // come first.
    ByteWriter content_;
    ByteWriter index_;
    ScriptARCHIVE contentArchive_{content_};
    ScriptARCHIVE indexArchive_{index_};
    TitleFileHEADER header_;
    bool saveAll_;
};

}  // namespace

std::vector<uint8_t> TitleFiles::AsRuntimeFile() const {
    TitleFileHEADER header = TitleFileHEADER::Read(index).value();
    header.indexBase = static_cast<uint32_t>(content.size());
    std::vector<uint8_t> joined = ByteWriter().Bytes(content).Bytes(index).Take();
    OverwriteHeader(joined, TitleFileKind::Runtime, header);
    return joined;
}

TitleFiles SaveTitle(VelmoraDoc& document, ByteSpan earlierContent) {
    return TitleWriter(earlierContent).Write(document);
}
