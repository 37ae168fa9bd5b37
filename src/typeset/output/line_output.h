// Draws laid-out lines. A line is drawn in passes: its list mark and its elements, then over them the
// annotations, each kind of decoration, and the emphasis marks.
#pragma once

#include "typeset/output/line_walk.h"
#include "typeset/output/output_context.h"

// All lines that reach into the context's clip.
void txtDrawFrame(TxtOutputCONTEXT& context, const LineBlock& lines, const StringINFO& text);

void txtDrawTextLine(TxtOutputCONTEXT& context, const LineText& text);

// The passes.
void txtDrawAnnotations(TxtOutputCONTEXT& context, const LineText& text);
void txtDrawDecoration(TxtOutputCONTEXT& context, const LineText& text, int styleBit);
void txtDrawEmphasisMarks(TxtOutputCONTEXT& context, const LineText& text);
