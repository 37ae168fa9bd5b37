/*
 * Draws a node from one of three sources: the current frame of an open medium, the shape's own
 * drawing code, or a picture with its mask. DrawNode layers the object, its highlight and its
 * sparkles, in that order. DrawObject compares the piece with WholeNode to pick the source, and
 * NodePicture may refresh the node's cache before it answers.
 */
#include "player/paint/node_painter.h"

#include "draw/device/win_dc.h"
#include "player/nodes/mci_node.h"

using namespace platform;

namespace {

BlitSource SourceOf(const SharedImage& image, bool transparent) {
    if (!image) return {};
    return {image->bitmap, transparent ? image->mask.View() : ImageView{}};
}

void DrawDirectly(Canvas& canvas, DrawOBJ& shape, Point offset) {
    WinDC device(canvas);
    DrawOBJ::SetMinPenWidth(1);
    // The shape itself is moved for the drawing and has to be moved back, or the node would stay
    // displaced.
    if (offset != Point{}) shape.Offset(offset);
    shape.Draw(device, DrawPass::Color, EditMarks::Hidden);
    if (offset != Point{}) shape.Offset(-offset);
}

void DrawObject(Canvas& canvas, PlayNODE& node, const NodePiece& piece) {
    if (const SharedMedia media = node.Media();
        media && media->state == NodeState::Holding && media->IsOpen()) {
        return media->DrawFrame(canvas, piece.area);
    }
    const NodePiece whole = WholeNode(node);
    // A piece that is merely moved still counts as plain. A tint, a part of the picture, or a
    // stretched or mirrored size needs the picture.
    const bool plain = !piece.tint && piece.from == whole.from && piece.area.Extent() == whole.area.Extent();
    if (plain && node.flags.Has(NodeFlag::DrawnDirectly)) {
        return DrawDirectly(canvas, node.GetDrawOBJ(), piece.area.TopLeft() - whole.area.TopLeft());
    }
    BlitSource source = NodePicture(node);
    source.tint = piece.tint;
    if (!source.image.Empty()) imgBlit(canvas, piece.area, source, piece.from, Stretching::Allowed);
}

void Highlight(Canvas& canvas, PlayNODE& node, const NodePiece& piece) {
    const ImageView mask = NodePicture(node).mask;
    if (mask.Empty()) return canvas.InvertRect(piece.area.Normalized());
    // Xnor inverts the canvas where the mask is black and leaves it as it is where the mask is
    // white.
    imgStretchBlt(canvas, piece.area, mask, piece.from, Stretching::Allowed, RasterOp::SrcXnor);
}

}  // namespace

Rect NodePictureArea(const PlayNODE& node) {
    const Rect area = node.GetDrawOBJ().GetInvalidRect();
    const auto* picture = node.object->ItemAs<ShapeIMAGE>();
    // An object of 100 by 80 with an image of 60 by 90 gives 60 by 80.
    return picture && picture->image ? area.Intersected(Rect::At(area.TopLeft(), picture->image->size))
                                     : area;
}

BlitSource NodePicture(PlayNODE& node) {
    if (const auto* picture = node.object->ItemAs<ShapeIMAGE>()) {
        return SourceOf(picture->image, picture->transparent);
    }
    if (const auto* animation = node.object->ItemAs<ObjectANIMATE>()) {
        return SourceOf(animation->image, animation->transparent);
    }
    node.RefreshNodeImage(CachedImages::Keep);
    const MaskedImage& cached = node.GetDrawOBJ().CachedBitmaps();
    return {cached.image, cached.mask};
}

NodePiece WholeNode(const PlayNODE& node) {
    const Rect area = NodePictureArea(node);
    return {area, Rect::Of(area.Extent())};
}

void DrawNode(Canvas& canvas, PlayNODE& node, const NodePiece& piece) {
    if (node.flags.Has(NodeFlag::BlinkedOff)) return;
    canvas.textColor = kBlack;
    canvas.backgroundColor = kWhite;
    if (!node.flags.Has(NodeFlag::Hidden)) {
        DrawObject(canvas, node, piece);
        if (node.flags.Has(NodeFlag::Highlighted)) Highlight(canvas, node, piece);
    }
    // This stands outside the test for Hidden, so a hidden node still sparkles.
    if (node.sparkles) node.sparkles->Draw(canvas, node.GetDrawOBJ().GetInvalidRect());
}
