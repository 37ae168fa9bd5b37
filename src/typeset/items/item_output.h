// Draws embedded items and inline objects. The device's text state is left changed.
#pragma once

#include "typeset/items/embedded_item.h"
#include "typeset/layout/line_records.h"
#include "typeset/output/output_context.h"

// The element at `at`. `corner` is that of a character cell in its place, in the text plane.
void txtDrawInlineItem(TxtOutputCONTEXT& context, const ParaGRAPH& paragraph, size_t at,
                       const TypesetSTATUS& state, Point corner);

// `state` is that at the object.
void txtDrawObjectItem(TxtOutputCONTEXT& context, const ParaGRAPH& paragraph, const ObjectLine& line,
                       const TypesetSTATUS& state);

// Into a box of the device. On a screen, a file that cannot be drawn leaves a grey box.
void txtDrawPictureFile(TxtOutputCONTEXT& context, const Rect& box, const PictureItem& picture);
