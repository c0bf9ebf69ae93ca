#pragma once

// A TrueType text's glyph outlines as drawing geometry: laid out as the
// measuring mode lays the text out, each glyph contour flattened into a
// closed polyline of one new polyhatch, in world coordinates.

#include "annotation/textlayout/TextDraw.h"
#include "core/object/ObjectRef.h"

class CKxPolyHatch;

namespace KxDraw {

// box: the text's last measured box, whose first edge gives the laid-out
// width. Each boundary's loop flag is 0 for a clockwise contour and 16 for
// the others. None when the font cannot be made or no glyph has an outline
// (a text of blanks).
KxObjectRef<CKxPolyHatch> ExplodeText(const KxTextDrawArgs& args, const KxTextBox& box);

}  // namespace KxDraw
