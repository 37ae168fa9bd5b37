// The effects through which pages and objects appear and disappear. They keep no state: each paint asks
// for the picture at its own time. All drawing stays within the canvas's clip, and leaves it as it was.
#pragma once

#include "platform/graphics/canvas.h"
#include "player/nodes/play_node.h"
#include "player/pages/enter_page.h"

// Makes the orders in which dissolves uncover their cells, and the seven fade brushes from the UI resource
// library. Called when the first title opens, and undone at exit.
void effMakeShuffleTables();
void effFreeShuffleTables();

// Whether the effect with that id shows the whole picture from its first moment.
bool effShowsAtOnce(int32_t effect);

// Draws the picture of a whole-page transition as far as it has come; for a leaving page, backwards.
void DrawEffectStep(platform::Canvas& canvas, const EnterPAGE& transition, Passage passage, PlayTime now);

// Draws a node that appears or leaves as far as it has come, and any other node whole.
void DrawNodeEffectStep(platform::Canvas& canvas, PlayNODE& node, PlayTime now);
