// What follows from an object's class and style for the way it is played.
#pragma once

#include "player/nodes/play_node.h"

// A video that plays in a window of its own, above the page.
bool playCannotOverlay(const ObjectNODE& object);

// Hidden, DrawnDirectly, PassThrough and Interactive.
Flags<NodeFlag> playFlagsOfObject(const ObjectNODE& object);
