// Draws one play node as it looks at the moment: whole, or piece by piece for a transition.
#pragma once

#include <optional>

#include "draw/cache/blit.h"
#include "player/nodes/play_node.h"

// The rectangle that the node's picture covers: the object's invalid rectangle, and of an image no more
// than the picture fills.
Rect NodePictureArea(const PlayNODE& node);

// The node's picture and mask, which lie at the top left of that area. They are made if the node keeps
// none, and are good until it changes. The image is empty for a node that has nothing to show.
BlitSource NodePicture(PlayNODE& node);

struct NodePiece {
    Rect area;  // on the canvas; a negative width or height mirrors
    Rect from;  // in the node's picture; stretched when the sizes differ
    std::optional<platform::Brush> tint;
};

// All of the node, at its own place.
NodePiece WholeNode(const PlayNODE& node);

// With its highlight and its sparkles; nothing while it is blinked off. Only the canvas's clip applies.
void DrawNode(platform::Canvas& canvas, PlayNODE& node, const NodePiece& piece);
